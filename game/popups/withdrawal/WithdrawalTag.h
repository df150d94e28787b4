#pragma once
// What one coin goods asks of the player: coins, durians and active days,
// each row ticked or crossed against the balances, the goods' own remarks,
// and the countdown until it may be claimed. The claim opens the payout
// form when the goods is enabled, else says why not.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class Button;
class Image;
class Object;
class Text;

class WithdrawalTag : public PopUp, public PopUpClass<WithdrawalTag> {
public:
    static constexpr const char* kClassName = "WithdrawalTag";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalTag";
    static constexpr int kCountdownMark = 10;

    // Opened through the popup manager's ShowWithdrawalTag.
    static WithdrawalTag* Show(const WithDrawalGoodsData& goodsdata, int countt);
    static void RegisterKind();

    inline static std::shared_ptr<WithDrawalGoodsData> m_goodsdata;
    inline static int counttime = -1;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();

    bool coinALL = false;
    bool LiuLianALL = false;
    bool DayALL = false;
    std::string des2text;

private:
    void SetData();
    void SetTagImage();
    void SetImage();
    std::string TextDes();
    Routine Countdown();

    Ref<Text> DesText;
    Ref<Text> DesText2;
    Ref<Text> CoinText;
    Ref<Text> LiuLianText;
    Ref<Text> DayText;
    Ref<Image> CoinImage;
    Ref<Image> LiuLianImage;
    Ref<Image> DayImage;
    SpritePtr okImage;
    SpritePtr noImage;
    Ref<Object> m_CliamButton;
    Ref<Object> m_CloseButton;
    std::vector<Ref<Object>> m_Tagtoggle;
    Ref<Object> m_countsprite;
    Ref<Text> m_counttext;
};

} // namespace lumora
