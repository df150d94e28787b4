#pragma once
// The one account: balances, flag bits, registration, active days, unlock
// ladder, slot target and the day's doubling spend. Loaded and saved inside
// the request's transaction.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int64_t kFlagNewerGiftTaken = 1 << 3;
inline constexpr std::int64_t kFlagGuideDurianDone = 1 << 4;
// Balances stay within the 32-bit fields of the records.
inline constexpr std::int64_t kMaxBalance = 2'147'483'647;

struct Account {
    std::int64_t coin = 0;
    std::int64_t cashMills = 0;
    std::int64_t durian = 0;
    std::int64_t flag = 0;
    std::int64_t regStamp = 0;
    std::int64_t activeDays = 0;
    std::int64_t lastActiveDay = 0;
    std::int64_t unlockFruit = 0;
    std::int64_t nextSlotsScore = 0;
    std::int64_t drawGuide = 1;
    std::int64_t rewardAd = 0;
    std::int64_t purseMills = 0;
    std::int64_t doubleDay = 0;
    std::int64_t doubleSpent = 0;
    std::int64_t needVerify = 0;
    std::int64_t verified = 0;
    std::int64_t serial = 0; // numbers tokens and orders, so they never repeat
};

// Reads the account, creating it on first use; a new day counts one more
// active day and opens a fresh doubling budget.
[[nodiscard]] Account LoadAccount(const RequestContext& context);
void SaveAccount(const RequestContext& context, const Account& account);
// A fresh serial number (saved with the account).
[[nodiscard]] std::int64_t NextSerial(Account& account);

// The user record of "queryUserInfo_Finish".
[[nodiscard]] nlohmann::json UserInfoRecord(const RequestContext& context, const Account& account);

} // namespace lumora::desktop
