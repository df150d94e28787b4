#pragma once
// coinReward: grants by event id, doubling offers while the day's doubling
// budget allows, slot wins and withdrawal rebates claimed once, and the
// settable human-check refusals.
//
// | event id             | grant |
// |----------------------|-------|
// | incentive_ad         | rewards.incentive_ad coins; with a doubling token, the doubled reward again |
// | newer_gift           | rewards.newer_gift coins, once (sets flag bit 3) |
// | withdraw_return_coin | the rebate of the withdrawal of goods `extraId`, once |
// | luck_slots           | the slot win behind the token |
// | durian_score         | rewards.durian_score coins per progress point (`amount`, at most the slot target); the target grows |
// | newer_durian, boom_durian | `amount` durians and rewards.durian coins each (newer_durian sets flag bit 4) |
// | unlock_fruit         | raises the unlock ladder to `amount`; rewards.unlock_fruit coins when it grew |
// | unlock_fruit_ad      | rewards.unlock_fruit_ad coins |
//
// Before any grant the event table (EventLimit, EventGrants) refuses an
// `amount` outside the event's range and a grant beyond the day's count.
#include "desktop_sdk/server/RequestArgs.h"
#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

[[nodiscard]] Reply CoinReward(const RequestContext& context, RequestArgs& args);

} // namespace lumora::desktop
