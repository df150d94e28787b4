/*
 * Chooses the outcome of a tap by testing rules in a fixed order, where the first match wins, and
 * changes no state. Disabled goods come first, then a countdown that ran out, then the balances:
 * durians before adverts for a gift card, coins otherwise.
 */
#include "game/ui/goods/CoinTileTap.h"

#include "engine/locale/Localization.h"

namespace lumora {
namespace {

// A shortfall widened to 64 bits: two ints from the server may be far apart.
long long Short(const int need, const int have) { return static_cast<long long>(need) - static_cast<long long>(have); }

} // namespace

CoinTileTap DecideCoinTileTap(const WithDrawalGoodsData& goods, const WithDrawGoodsType type, const int counttime,
                              const WithDrawalData& user) {
    using Kind = CoinTileTap::Kind;
    if (goods.disable == 1) return {Kind::ToastTomorrow, Localization::Get("Available tomorrow")};
    // Both tests are needed: goods without a countdown also have counttime at or below 0. With
    // countdown 30 and counttime 0 the goods are refreshed; with countdown 0 and counttime -1 the
    // balances decide.
    if (counttime <= 0 && goods.countdown > 0) return {Kind::RefreshGoods, {}};
    if (type == WithDrawGoodsType::draw_gift_card) {
        if (user.durian < goods.durian) {
            return {Kind::ShowShortfall, Localization::Format("Withdrawal/UnDurian", Short(goods.durian, user.durian))};
        }
        if (user.reward_ad >= goods.reward_ad) return {Kind::OpenGiftCardForm, {}};
        return {Kind::ShowShortfall, Localization::Format("Withdrawal/UnADs", Short(goods.reward_ad, user.reward_ad))};
    }
    if (user.coin >= goods.coin) return {Kind::OpenRequirement, {}};
    return {Kind::ShowShortfall, Localization::Format("Withdrawal/UnCoin", Short(goods.coin, user.coin))};
}

} // namespace lumora
