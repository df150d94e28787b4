#pragma once
// Event ids, the first argument of coinReward and UnlockFruit: what the
// reward is for.

namespace lumora::RewardEventId {

inline constexpr const char* incentive_ad = "incentive_ad";         // reward video, first or doubling; unlock popup
inline constexpr const char* newer_gift = "newer_gift";             // new-player gift
inline constexpr const char* withdraw_return_coin = "withdraw_return_coin"; // withdrawal rebate
inline constexpr const char* luck_slots = "luck_slots";             // slot win
inline constexpr const char* durian_score = "durian_score";         // slot progress
inline constexpr const char* newer_durian = "newer_durian";         // the guide's durian; amount = durians
inline constexpr const char* boom_durian = "boom_durian";           // any other durian; amount = durians
inline constexpr const char* unlock_fruit = "unlock_fruit";         // unlock report; amount = ladder value
inline constexpr const char* unlock_fruit_ad = "unlock_fruit_ad";   // free first unlock

} // namespace lumora::RewardEventId
