#pragma once
// Reward, lucky-slot and human-verification answers: "coinReward_Finish",
// "querySlots_Finish" and "verify_Finish".
#include <string>

#include "engine/json/JsonRecord.h"

namespace lumora {

struct PremData {
    static constexpr const char* kCoinRewardType = "rwd_coin";

    int coin = 0;
    int durian = 0;
    int score = 0;
    int amount = 0;          // coins granted by this reward
    std::string random;      // server token, sent back unchanged to double the reward
    std::string reward_type; // "rwd_coin"; any other value only refreshes the user record
    int interval_time = 0;   // seconds until the next merge-chest reward
    std::string reward_cash; // money value, decimal text
    std::string symbol;
    int has_next = 0;        // 1: may be doubled with another video
    int double_times = 0;
    // Not sent: set by the reward video popup for a withdrawal rebate.
    bool isWithdrawRebate = false;
    std::string bonus;       // extra-bonus rate as a fraction, such as "0.5"
    int bonus_countdown = 0; // seconds until the extra bonus becomes active
};
LUMORA_JSON_RECORD(PremData, coin, durian, score, amount, random, reward_type, interval_time, reward_cash, symbol,
                   has_next, double_times, bonus, bonus_countdown)
LUMORA_JSON_REQUIRED(PremData, "amount", "reward_type")

struct SlotsData {
    int id = 0;
    std::string reward; // name of the winning slot symbol
    std::string random; // server token, sent back with the slot's reward request
    int amount = 0;
    std::string name;
    int goods_id = 0;
};
LUMORA_JSON_RECORD(SlotsData, id, reward, random, amount, name, goods_id)
LUMORA_JSON_REQUIRED(SlotsData, "reward", "amount")

struct HumanMachineData {
    static constexpr int kFailedMayRetry = 0;
    static constexpr int kPassed = 1;
    static constexpr int kFailedForToday = 2;

    int pass = 0;
    std::string message;
};
LUMORA_JSON_RECORD(HumanMachineData, pass, message)
LUMORA_JSON_REQUIRED(HumanMachineData, "pass")

} // namespace lumora
