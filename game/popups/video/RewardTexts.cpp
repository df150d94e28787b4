/*
 * Turns reward figures into text and picks the reward request for a dialog position. Money values
 * are worked out in 128-bit integers, and each result is range checked before it goes back to 64
 * bits. Cases without a usable figure give a formatted zero or no text rather than an exception.
 */
#include "game/popups/video/RewardTexts.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/RewardEventIds.h"

namespace lumora {
namespace {

__extension__ typedef __int128 Wide; // products of two 64-bit figures

// 10^n for n in 0..38, or none beyond what the wide type holds.
std::optional<Wide> PowerOfTen(const int n) {
    // 10^38 is the largest power of ten that fits a signed 128-bit integer.
    if (n < 0 || n > 38) return std::nullopt;
    Wide value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return value;
}

} // namespace

std::string CashOfCoinsText(const std::int64_t coins, const DecimalText& rate, const CashFormat& format) {
    const DecimalText zero;
    if (rate.IsZero()) {
        Log::Error("[RewardTexts]: coin2cash is 0 or not a number; the money value shows 0");
        return zero.Format(format);
    }
    // coins / (units / 10^r) at d decimals = coins * 10^(r + d) / units.
    const std::optional<Wide> scale = PowerOfTen(rate.Decimals() + format.decimals);
    const Wide limit = Wide(1) << 100;
    // Dividing the limit tests the product before it is made, so the multiplication below stays
    // within 2^100. The coins are widened before negating because the lowest 64-bit value has no
    // positive counterpart.
    if (!scale || (coins != 0 && *scale > limit / (coins < 0 ? -Wide(coins) : Wide(coins)))) {
        Log::Error("[RewardTexts]: the money value of " + std::to_string(coins) + " coins is out of range");
        return zero.Format(format);
    }
    const Wide numerator = Wide(coins) * *scale;
    const Wide divisor = rate.Units();
    Wide quotient = numerator / divisor;
    const Wide remainder = numerator % divisor;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    // Division cuts towards zero, so a remainder of at least half the divisor moves the result one
    // away from zero. 12345 coins at rate 1000 with 2 decimals: 1234500 / 1000 is 1234, remainder
    // 500, which becomes 1235 and shows 12.35.
    if (twice >= (divisor < 0 ? -divisor : divisor)) quotient += ((numerator < 0) != (divisor < 0)) ? -1 : 1;
    if (quotient > INT64_MAX || quotient < INT64_MIN) {
        Log::Error("[RewardTexts]: the money value of " + std::to_string(coins) + " coins is out of range");
        return zero.Format(format);
    }
    const std::optional<DecimalText> value = DecimalText::FromUnits(static_cast<std::int64_t>(quotient), format.decimals);
    return value ? value->Format(format) : zero.Format(format);
}

std::optional<std::string> BonusValueText(const std::string_view bonus, const int bonusCountdown) {
    const DecimalText rate = DecimalText::ParseOrZero(bonus);
    // A bonus above 0 wins over the countdown; zero or unreadable text falls through to it.
    if (rate > DecimalText()) {
        // x 100 exactly: "0.5" is 50, "0.125" is 12.5.
        const int decimals = rate.Decimals();
        const std::optional<DecimalText> percent =
            decimals >= 2 ? DecimalText::FromUnits(rate.Units(), decimals - 2)
                          : DecimalText::FromUnits(rate.Units() * (decimals == 1 ? 10 : 100), 0);
        if (!percent) return std::nullopt;
        return " " + percent->ToString() + "%";
    }
    if (bonusCountdown <= 0) return std::nullopt;
    const int hours = bonusCountdown / 3600;
    // 5400 seconds give 1 hour and 90 - 60 = 30 minutes; leftover seconds are dropped.
    const int minutes = bonusCountdown / 60 - hours * 60;
    return " " + std::to_string(hours) + "h" + std::to_string(minutes) + "m";
}

std::string BonusLeadText(const std::string& pattern, const std::string& value) {
    std::string text = Localization::FormatText(pattern, {value});
    // The value from BonusValueText starts with a space, which goes out with it: "Extra bonus 50%"
    // becomes "Extra bonus". An empty value is left out because find would match it at 0.
    if (const std::size_t at = text.find(value); !value.empty() && at != std::string::npos) text.erase(at, value.size());
    return text;
}

RewardRequest RewardRequestFor(const std::string_view position, const int rebateGoodsId) {
    if (position == "newflag") {
        return {RewardEventId::newer_gift, 0, GameInterfaceSceneConst::interfaceSceneCoinRewardNewerGift, true};
    }
    if (position == "WithDrawRebates") {
        return {RewardEventId::withdraw_return_coin, rebateGoodsId,
                GameInterfaceSceneConst::interfaceSceneCoinRewardWithdrawReturnCoin, false};
    }
    // Any position not named above is treated as an ordinary rewarded video.
    return {RewardEventId::incentive_ad, 0, GameInterfaceSceneConst::interfaceSceneCoinRewardIncentiveAd, false};
}

} // namespace lumora
