#pragma once
// The online parameters that the operator sets from the reward server's own
// tables, so that an offer never shows more than its doubling chain pays and
// every cash figure uses the server's rate:
//
// | online parameter      | from the server's settings |
// |-----------------------|----------------------------|
// | coins_max_reward      | rewards.incentive_ad (one video reward) |
// | ad_max_double_times   | the doublings that reward's chain is offered on a fresh day |
// | ad_new_flag_coin      | the whole chain of rewards.newer_gift on a fresh day |
// | coin2cash             | coins_per_unit |
//
// The chain: a first reward of g coins, then while doublings remain
// (max_double_times) and the day's doubling spend stays within
// double_budget_per_day, g again per doubling.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {

// The doublings a first reward of `coins` is offered while the day's budget is untouched.
[[nodiscard]] std::int64_t ChainDoublings(const ServerSettings& settings, std::int64_t coins);
// The most a first reward of the event and all its doublings grant on a fresh day.
[[nodiscard]] std::int64_t ChainTotal(const ServerSettings& settings, std::string_view eventId);
// The value of one of the four parameters above as the SDK answers it; none for any other key.
[[nodiscard]] std::optional<std::string> OperatorOnlineParam(const ServerSettings& settings, std::string_view key);

} // namespace lumora::desktop
