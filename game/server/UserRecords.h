#pragma once
// The user record: the answer of queryUserInfo ("queryUserInfo_Finish").
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace lumora {

// The next withdrawal goods the user is working towards.
struct Goods {
    int coin = 0;       // coins that goods needs
    std::string name;   // display name, such as "Rp10"
    std::string cash;   // money value, decimal text
    std::string symbol; // currency symbol
};
LUMORA_JSON_RECORD(Goods, coin, name, cash, symbol)

// Not read by any flow; kept so that a record written back is whole.
struct Debris {
    int on = 0;
    int entrance = 0;
    int need_durian = 0;
    int collect_durian = 0;
    int star_entrance = 0;
    int star_countdown = 0;
};
LUMORA_JSON_RECORD(Debris, on, entrance, need_durian, collect_durian, star_entrance, star_countdown)

struct UseInfo {
    static constexpr int kNewFlagBit = 8;   // bit 3: the user-info manager's NewFlag
    static constexpr int kFlagBit = 128;    // bit 7: its Flag
    static constexpr int kNewPlayerMaxFlag = 10; // a whole flag up to this marks a new player for unlocks

    int app_id = 0;
    int user_id = 0;
    int flag = 0;
    int coin = 0;
    int durian = 0;
    int score = 0;
    int active_days = 0;
    std::string launch_country; // such as "BR"
    int next_slots_score = 0;   // target of the slot-progress gauge
    int draw_guide = 0;         // 1: the first-withdrawal guide may be shown
    std::int64_t reg_stamp = 0; // Unix seconds
    std::string cash;           // decimal text, such as "1.371"
    int decimals = 0;           // digits after the point of money amounts
    std::optional<Debris> debris;
    int unlock_fruit = 0;       // largest fruit unlocked on the server: 2, 4, ..., 2048
    std::optional<Goods> goods; // absent when the answer has none
};
LUMORA_JSON_RECORD(UseInfo, app_id, user_id, flag, coin, durian, score, active_days, launch_country,
                   next_slots_score, draw_guide, reg_stamp, cash, decimals, debris, unlock_fruit, goods)
// Without them the balances would read as zero.
LUMORA_JSON_REQUIRED(UseInfo, "coin", "cash")

} // namespace lumora
