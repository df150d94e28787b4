/*
 * Fills a card with the player's coins against the price of a goods. The enclosing dialog may call
 * the setters before Awake, so each path that writes to the widgets goes through Resolve first.
 * SetValue and UpdateDescribeText write the same describing label, so the later call wins.
 */
#include "game/popups/withdrawal/WithdrawalProgressCard.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/DecimalText.h"
#include "game/base/MoneyFormat.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora {

void WithdrawalProgressCard::Awake() { Resolve(); }

void WithdrawalProgressCard::Resolve() {
    // The dialog around the card fills it while it is built, before the
    // card itself has woken.
    if (m_Resolved) return;
    // Set before the lookups, so they run once even if a widget is not found.
    m_Resolved = true;
    Object& root = GetObject();
    m_DescribeText = view::Find<Text>(root, kClassName, "m_DescribeText");
    m_ProgressText = view::Find<Text>(root, kClassName, "m_ProgressText");
    m_CardText = view::Find<Text>(root, kClassName, "m_CardText");
    m_ProgressSlider = view::Find<Slider>(root, kClassName, "m_ProgressSlider");
}

void WithdrawalProgressCard::SetActive(const bool active) { GetObject().SetActive(active); }

int WithdrawalProgressCard::VideosToGo(const int userCoin, const int goodsCoin, const int maxCoin) {
    // With 100 of 1000 coins and 100 a video, 900 / 100 gives 9 rounds and the result is 4. A
    // maxCoin of zero, or a player already past the price, ends at 1.
    const int remaining = maxCoin == 0 ? 0 : (goodsCoin - userCoin) / maxCoin;
    return remaining > 3 ? remaining / 2 : 1;
}

void WithdrawalProgressCard::SetValue(const UseInfo& userInfo, const int maxCoin) {
    Resolve();
    const Goods goods = userInfo.goods.value_or(Goods{});
    view::SetLabel(m_ProgressText, MoneyFormat::Whole(userInfo.coin) + "/" + MoneyFormat::Whole(goods.coin));
    // A price of zero, also used for absent goods, counts as reached and avoids a division by
    // zero.
    const float progress = goods.coin == 0 ? 1.0f : static_cast<float>(userInfo.coin) / static_cast<float>(goods.coin);
    if (Slider* slider = m_ProgressSlider.Get()) slider->SetValueWithoutNotify(progress);
    Log::Info("WithdrawalProgressCard: " + std::to_string(userInfo.coin) + "/" + std::to_string(goods.coin));
    view::SetLabel(m_CardText, goods.name);
    view::SetLabel(m_DescribeText, Localization::Format("prem/PopUpSliderdes", VideosToGo(userInfo.coin, goods.coin, maxCoin)));
}

void WithdrawalProgressCard::UpdateDescribeText(const UseInfo& userInfo, const bool decimal) {
    Resolve();
    const Goods goods = userInfo.goods.value_or(Goods{});
    // A price text that does not parse is shown as 1.
    const DecimalText price = DecimalText::Parse(goods.cash).value_or(DecimalText::ParseOrZero("1"));
    view::SetLabel(m_DescribeText,
                   Localization::Format("prem/PopUpSliderdes 1", goods.symbol + MoneyFormat::Cash(price, decimal)));
}

} // namespace lumora
