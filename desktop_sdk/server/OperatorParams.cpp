/*
 * Derives the offer figures from the reward settings by working out how far a doubling chain can
 * run on an unused daily budget.
 */
#include "desktop_sdk/server/OperatorParams.h"

#include <algorithm>

namespace lumora::desktop {

// With 300 coins, a budget of 1000 and at most 5 doublings, the result is 3. The early return also
// keeps zero out of the division.
std::int64_t ChainDoublings(const ServerSettings& settings, const std::int64_t coins) {
    if (coins <= 0) return 0;
    return std::min(settings.maxDoubleTimes, settings.doubleBudgetPerDay / coins);
}

std::int64_t ChainTotal(const ServerSettings& settings, const std::string_view eventId) {
    const std::int64_t coins = settings.Reward(eventId);
    // The first reward counts once besides its doublings: 300 * (1 + 3) = 1200.
    return coins * (1 + ChainDoublings(settings, coins));
}

std::optional<std::string> OperatorOnlineParam(const ServerSettings& settings, const std::string_view key) {
    if (key == "coins_max_reward") return std::to_string(settings.Reward("incentive_ad"));
    if (key == "ad_max_double_times") return std::to_string(ChainDoublings(settings, settings.Reward("incentive_ad")));
    if (key == "ad_new_flag_coin") return std::to_string(ChainTotal(settings, "newer_gift"));
    if (key == "coin2cash") return std::to_string(settings.coinsPerUnit);
    return std::nullopt;
}

} // namespace lumora::desktop
