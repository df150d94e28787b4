#pragma once
// One goods tile of the withdrawal screen: name, price in coins (or the
// durian count of a gift card), the active-days badge and the countdown
// until the goods can be claimed; a tap opens the form or the requirement,
// or says what is missing.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/server/WithDrawGoodsType.h"
#include "game/server/WithdrawalRecords.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class Button;
class Image;
class Object;
class Text;

class CoinItemButton : public Component {
public:
    static constexpr int kDefaultMaxCoin = 1000000;
    // Tint of a tile whose goods is unavailable until tomorrow.
    static constexpr Color kDisabledTint{0.46666667F, 0.4862745F, 0.5176471F, 0.5019608F};

    Ref<Text> DesText;
    Ref<Text> topDesText1;
    Ref<Text> CoinDesText1;
    Ref<Button> m_Button;
    Ref<Image> m_goodsprite;
    Ref<Image> m_bgprite;
    SpritePtr m_liuliansprite;
    SpritePtr m_hariprite;
    SpritePtr m_niharisprite;
    Ref<Object> m_countsprite;
    Ref<Text> m_counttext;
    int maxcoin = kDefaultMaxCoin;
    TemplateLinks links;

    // The withdrawal screen's refresh, called when a tapped tile's countdown has run out.
    std::function<void()> m_OnBuyRefresh;
    // The user's balances the tap compares against (the user-info manager's
    // withdrawal record, handed over by the screen that lists the tiles).
    std::shared_ptr<const WithDrawalData> userData;

    void SetData(const WithDrawalGoodsData& goodsdata, WithDrawGoodsType withgoodsType);
    // A second tap listener that hides the tutorial element.
    void SetHideTutorial(Object* tutorial);
    void GetTaskShow();

    void Awake() override;
    void OnEnable() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    [[nodiscard]] int Counttime() const { return counttime; }
    [[nodiscard]] const WithDrawalGoodsData& Goods() const { return m_goodsdata; }
    // "HH:MM:SS" of a count of seconds.
    [[nodiscard]] static std::string CountText(int seconds);

private:
    void ApplyKindLayout();
    void StartCountdown();
    Routine Countdown();

    WithDrawalGoodsData m_goodsdata;
    WithDrawGoodsType m_withgoodsType = WithDrawGoodsType::draw_cash;
    int counttime = -1;
    RoutineHandle m_Countdown;
};

} // namespace lumora
