#pragma once
// The PIX purse: cash deposited from goods fills it up to its minimum, then
// it can be taken out. Opened from the withdrawal screen (no goods, no
// deposit) or from the payout form with goods and their form to deposit.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/OpenPixType.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class GaugeX;
class Object;
class Text;

class WithdrawalPIX : public PopUp, public PopUpClass<WithdrawalPIX> {
public:
    static constexpr const char* kClassName = "WithdrawalPIX";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalPIX";
    static constexpr const char* kOpenedMark = "openWithdrawalPIX";

    // Opened through the popup manager's ShowWithdrawalPIX.
    static WithdrawalPIX* Show(const std::string& json, OpenPixType type, std::shared_ptr<WithDrawalGoodsData> goodsData);
    static void RegisterKind();

    inline static std::shared_ptr<WithDrawalGoodsData> m_goodsdata;
    inline static OpenPixType m_type = OpenPixType::Main;
    inline static std::string m_goodsjsondata;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    // Deposit the goods into the purse.
    void OnAdd();
    // Take the purse out.
    void OnOK();

private:
    Ref<GaugeX> gaugeX;
    Ref<Text> m_DesText;
    Ref<Text> m_CardText;
    Ref<Text> m_gaugeText;
    Ref<Text> m_progresstext;
    Ref<Object> m_AddButton;
    Ref<Object> m_CliamButton;
    Ref<Object> m_CloseButton;
};

} // namespace lumora
