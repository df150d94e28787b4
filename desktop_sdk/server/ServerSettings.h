#pragma once
// The reward server's amounts, prices, odds and budgets: the "server" object
// of the stand-in's settings file. A missing key takes its default; a key of
// the wrong type or range keeps the default and writes one error line.
//
// | key                     | default  | meaning |
// |-------------------------|----------|---------|
// | app_id, user_id         | 5008, 1  | numbers echoed in the user record |
// | launch_country          | "BR"     | the account's country code |
// | symbol                  | "R$"     | currency symbol of every money text |
// | decimals                | 2        | digits after the point of money texts (0..3) |
// | coins_per_unit          | 10000    | coins worth one currency unit (coin2currency, reward_cash) |
// | initial_coin            | 0        | coins of a new account |
// | initial_cash            | "0"      | cash of a new account (decimal text) |
// | initial_flag            | 0        | flag bits of a new account (bit 3: new-player gift taken, bit 4: guide durian done) |
// | first_slots_score       | 20       | slot target of a new account |
// | slots_score_step        | 10       | added to the slot target by each slot-progress reward |
// | rewards                 | object   | coins by event id: incentive_ad 300, newer_gift 1000, unlock_fruit 200, unlock_fruit_ad 500, durian 100 (per durian), durian_score 10 (per progress point) |
// | interval_time           | 60       | seconds to the next merge chest, sent with every reward |
// | bonus, bonus_countdown  | "0", 0   | extra-bonus rate and its countdown, sent as they are |
// | max_double_times        | 3        | doublings one reward may have |
// | double_budget_per_day   | 20000    | coins all doublings of one day may grant |
// | max_request_amount      | 100000   | largest `amount` a request may carry |
// | event_limits            | object   | per reward event: the amounts a request may carry where the grant follows them (`min_amount`, `max_amount`) and the grants a day (`per_day`); see EventLimit |
// | coin_reward_refusal     | ""       | "1029": refuse rewards until a human check passes; "1030": refuse them for the day |
// | verify_pass             | 1        | verdict of a human check (0 failed, 1 passed, 2 no more tries) |
// | slot_weights            | object   | draw weights: rwd_seven 5, rwd_coin 55, rwd_withdraw 10, rwd_durian 30 |
// | slot_amounts            | object   | winnings: rwd_seven 5000 coins, rwd_coin 500 coins, rwd_durian 1 durian |
// | slot_withdraw_cash      | "0.10"   | cash won by rwd_withdraw |
// | withdraw_return_coin    | 500      | coins a withdrawal returns as a rebate (0: none) |
// | withdraw_status         | "Success"| history status text of a paid payout |
// | withdraw_pending_status | "Pending"| its status until it is paid |
// | withdraw_paid_after     | 0        | seconds after the order until it is paid |
// | pix_purse_on            | 1        | the PIX purse is offered |
// | pix_purse_min_cash      | "5.00"   | purse balance needed to take it out |
// | pix_channel_min_cash    | "0"      | smallest goods cash the PIX channel pays |
// | phone_channel_min_cash  | "0"      | smallest goods cash the phone top-up channel pays |
// | goods                   | list     | the catalogue (see GoodsSpec); replaces the built-in one whole |
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

// One withdrawal goods of the catalogue.
struct GoodsSpec {
    std::int64_t id = 0;
    std::string name;
    std::string category; // "draw_cash", "draw_countdown" or "draw_gift_card"
    std::int64_t coin = 0;
    std::int64_t durian = 0;
    std::int64_t activeDays = 0;
    std::int64_t rewardAd = 0;
    std::int64_t payMills = 0;
    std::int64_t countdown = 0; // seconds from registration (or the last claim) until claimable
};

// What the server accepts of one reward event. The amount range applies only
// to the events whose grant follows the request's amount (durians, unlocks,
// slot progress); every other event grants the server's own figure whatever
// the request says. Doublings do not count towards per_day (the doubling
// budget bounds them).
struct EventLimit {
    bool takesAmount = false;
    std::int64_t minAmount = 0;
    std::int64_t maxAmount = 0;
    std::int64_t perDay = 0;
};

[[nodiscard]] std::map<std::string, EventLimit, std::less<>> DefaultEventLimits();

struct ServerSettings {
    std::int64_t appId = 5008;
    std::int64_t userId = 1;
    std::string launchCountry = "BR";
    std::string symbol = "R$";
    std::int64_t decimals = 2;
    std::int64_t coinsPerUnit = 10000;
    std::int64_t initialCoin = 0;
    std::int64_t initialCashMills = 0;
    std::int64_t initialFlag = 0;
    std::int64_t firstSlotsScore = 20;
    std::int64_t slotsScoreStep = 10;
    std::map<std::string, std::int64_t, std::less<>> rewards{{"incentive_ad", 300}, {"newer_gift", 1000},
                                                             {"unlock_fruit", 200}, {"unlock_fruit_ad", 500},
                                                             {"durian", 100},       {"durian_score", 10}};
    std::int64_t intervalTime = 60;
    std::string bonus = "0";
    std::int64_t bonusCountdown = 0;
    std::int64_t maxDoubleTimes = 3;
    std::int64_t doubleBudgetPerDay = 20000;
    std::int64_t maxRequestAmount = 100000;
    std::map<std::string, EventLimit, std::less<>> eventLimits = DefaultEventLimits();
    std::string coinRewardRefusal;
    std::int64_t verifyPass = 1;
    std::map<std::string, std::int64_t, std::less<>> slotWeights{
        {"rwd_seven", 5}, {"rwd_coin", 55}, {"rwd_withdraw", 10}, {"rwd_durian", 30}};
    std::map<std::string, std::int64_t, std::less<>> slotAmounts{
        {"rwd_seven", 5000}, {"rwd_coin", 500}, {"rwd_durian", 1}};
    std::int64_t slotWithdrawMills = 100;
    std::int64_t withdrawReturnCoin = 500;
    std::string withdrawStatus = "Success";
    std::string withdrawPendingStatus = "Pending";
    std::int64_t withdrawPaidAfter = 0;
    std::int64_t pixPurseOn = 1;
    std::int64_t pixPurseMinMills = 5000;
    std::int64_t pixChannelMinMills = 0;
    std::int64_t phoneChannelMinMills = 0;
    std::vector<GoodsSpec> goods = DefaultGoods();

    [[nodiscard]] static std::vector<GoodsSpec> DefaultGoods();
    [[nodiscard]] std::int64_t Reward(std::string_view eventId) const;
};

// Reads the "server" object; errors gets one line per rejected key.
[[nodiscard]] ServerSettings ReadServerSettings(const nlohmann::json& json, std::vector<std::string>& errors);

} // namespace lumora::desktop
