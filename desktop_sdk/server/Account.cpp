/*
 * Loads, creates and stores the single account row and builds the user record from it. LoadAccount
 * reads the row or inserts one with the configured starting values, then applies day changes to
 * the struct it returns. Those changes, like a number from NextSerial, reach the database only
 * when the caller passes the account to SaveAccount.
 */
#include "desktop_sdk/server/Account.h"

#include "desktop_sdk/server/GoodsCatalogue.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {
namespace {

constexpr const char* kSelect =
    "SELECT coin, cash_mills, durian, flag, reg_stamp, active_days, last_active_day, unlock_fruit,"
    " next_slots_score, draw_guide, reward_ad, purse_mills, double_day, double_spent, need_verify,"
    " verified, serial FROM account WHERE id = 1";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO account (id, coin, cash_mills, durian, flag, reg_stamp, active_days,"
    " last_active_day, unlock_fruit, next_slots_score, draw_guide, reward_ad, purse_mills, double_day,"
    " double_spent, need_verify, verified, serial)"
    " VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)";

// The order here must match kSelect and kUpsert: column i is read into entry i, and entry i is
// bound to parameter i + 1. A new field goes in the same place in all three, with kFieldCount
// raised, or values land in the wrong members.
std::int64_t* Fields(Account& a, const int column) {
    std::int64_t* const fields[] = {&a.coin,        &a.cashMills,  &a.durian,      &a.flag,
                                    &a.regStamp,    &a.activeDays, &a.lastActiveDay, &a.unlockFruit,
                                    &a.nextSlotsScore, &a.drawGuide, &a.rewardAd,  &a.purseMills,
                                    &a.doubleDay,   &a.doubleSpent, &a.needVerify, &a.verified,
                                    &a.serial};
    return fields[column];
}
constexpr int kFieldCount = 17;

} // namespace

Account LoadAccount(const RequestContext& context) {
    Account account;
    // Whole days since the Unix epoch, so the day turns at midnight UTC: second 86399 is day 0 and
    // 86400 is day 1.
    const std::int64_t today = context.now / kSecondsPerDay;
    bool found = false;
    {
        Statement select = context.db.Query(kSelect);
        if (select.Step()) {
            for (int i = 0; i < kFieldCount; ++i) *Fields(account, i) = select.Int(i);
            found = true;
        }
    }
    if (!found) {
        const ServerSettings& s = context.settings;
        account.coin = s.initialCoin;
        account.cashMills = s.initialCashMills;
        account.flag = s.initialFlag;
        account.regStamp = context.now;
        account.activeDays = 1;
        // With this and doubleDay set to today, the checks below leave a new account at one active
        // day.
        account.lastActiveDay = today;
        account.nextSlotsScore = s.firstSlotsScore;
        account.doubleDay = today;
        SaveAccount(context, account);
    }
    // A gap of several days adds just one, and a clock set back adds none.
    if (today > account.lastActiveDay) {
        ++account.activeDays;
        account.lastActiveDay = today;
    }
    // Unlike the check above, a change of day in either direction resets the spend.
    if (today != account.doubleDay) {
        account.doubleDay = today;
        account.doubleSpent = 0;
    }
    return account;
}

void SaveAccount(const RequestContext& context, const Account& account) {
    Statement upsert = context.db.Query(kUpsert);
    // Fields needs a mutable account, so the const one is copied.
    Account copy = account;
    for (int i = 0; i < kFieldCount; ++i) upsert.Bind(i + 1, *Fields(copy, i));
    upsert.Run();
}

std::int64_t NextSerial(Account& account) { return ++account.serial; }

nlohmann::json UserInfoRecord(const RequestContext& context, const Account& account) {
    const ServerSettings& s = context.settings;
    const int decimals = static_cast<int>(s.decimals);
    nlohmann::json goods{{"coin", 0}, {"name", ""}, {"cash", ""}, {"symbol", s.symbol}};
    // next is null only when the catalogue holds no goods other than gift cards; the blank record
    // above then stays.
    if (const GoodsSpec* const next = NextGoods(s, account); next != nullptr) {
        goods = {{"coin", next->coin}, {"name", next->name}, {"cash", FormatMoney(next->payMills, decimals)},
                 {"symbol", s.symbol}};
    }
    return {{"app_id", s.appId},
            {"user_id", s.userId},
            {"flag", account.flag},
            {"coin", account.coin},
            {"durian", account.durian},
            {"score", 0},
            {"active_days", account.activeDays},
            {"launch_country", s.launchCountry},
            {"next_slots_score", account.nextSlotsScore},
            {"draw_guide", account.drawGuide},
            {"reg_stamp", account.regStamp},
            {"cash", FormatMoney(account.cashMills, decimals)},
            {"decimals", s.decimals},
            {"debris",
             {{"on", 0}, {"entrance", 0}, {"need_durian", 0}, {"collect_durian", 0}, {"star_entrance", 0},
              {"star_countdown", 0}}},
            {"unlock_fruit", account.unlockFruit},
            {"goods", goods}};
}

} // namespace lumora::desktop
