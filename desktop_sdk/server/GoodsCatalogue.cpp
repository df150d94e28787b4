/*
 * Works out which withdrawal goods an account may claim and builds the goods answer from that.
 * StateOf combines the goods' requirements, the account's balances and the last claim time from
 * goods_claims; GoodsAnswer runs it for each goods and adds balances, channels and the PIX purse.
 * RecordClaim writes the time that LastClaim later reads, so it has to share the claim's
 * transaction for a failed claim to leave the goods open.
 */
#include "desktop_sdk/server/GoodsCatalogue.h"

#include <algorithm>
#include <string>

#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/PayoutChannels.h"
#include "desktop_sdk/server/ServerDatabase.h"

namespace lumora::desktop {
namespace {

// Inserts commas from the right, so positions still to come do not shift: 1234567 becomes
// "1234,567", then "1,234,567". The position is signed because short numbers take it below zero,
// and stopping at 0 keeps "123456" from getting a leading comma.
std::string Grouped(const std::int64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// A requirement of zero gets no line, matching StateOf, where a zero requirement holds for any
// balance that is not negative.
nlohmann::json Remarks(const GoodsSpec& goods) {
    nlohmann::json lines = nlohmann::json::array();
    if (goods.coin > 0) lines.push_back("Needs " + Grouped(goods.coin) + " coins. ");
    if (goods.durian > 0) lines.push_back("Needs " + std::to_string(goods.durian) + " durians. ");
    if (goods.activeDays > 0) lines.push_back("Play on " + std::to_string(goods.activeDays) + " days. ");
    if (goods.rewardAd > 0) lines.push_back("Watch " + std::to_string(goods.rewardAd) + " reward videos. ");
    if (goods.countdown > 0) lines.push_back("Opens after its countdown. ");
    lines.push_back("One claim a day.");
    return lines;
}

std::int64_t LastClaim(const RequestContext& context, const std::int64_t goodsId) {
    Statement select = context.db.Query("SELECT last_claim FROM goods_claims WHERE goods_id = ?1");
    select.Bind(1, goodsId);
    // -1 stands for no claim yet; StateOf tests for >= 0, so even a claim at time 0 counts as one.
    return select.Step() ? select.Int(0) : -1;
}

} // namespace

// The pointer leads into settings.goods, so it must not be kept across a change of the settings,
// which replaces that list.
const GoodsSpec* FindGoods(const ServerSettings& settings, const std::int64_t id) {
    const auto found = std::find_if(settings.goods.begin(), settings.goods.end(),
                                    [id](const GoodsSpec& goods) { return goods.id == id; });
    return found == settings.goods.end() ? nullptr : &*found;
}

bool IsGiftCard(const GoodsSpec& goods) { return goods.category == "draw_gift_card"; }

// Goes by catalogue order, not by price, and a balance equal to the price counts as enough: with
// goods at 100, 500 and 1000 coins and a balance of 500, the answer is the 1000 one.
const GoodsSpec* NextGoods(const ServerSettings& settings, const Account& account) {
    const GoodsSpec* last = nullptr;
    for (const GoodsSpec& goods : settings.goods) {
        if (IsGiftCard(goods)) continue;
        if (goods.coin > account.coin) return &goods;
        last = &goods;
    }
    return last;
}

GoodsState StateOf(const RequestContext& context, const GoodsSpec& goods, const Account& account) {
    GoodsState state;
    state.requirementsMet = account.coin >= goods.coin && account.durian >= goods.durian &&
                            account.activeDays >= goods.activeDays && account.rewardAd >= goods.rewardAd;
    const std::int64_t lastClaim = LastClaim(context, goods.id);
    // Compares day numbers rather than elapsed time, so a claim one second before the day turns no
    // longer blocks the goods one second after.
    state.claimedToday = lastClaim >= 0 && lastClaim / kSecondsPerDay == context.now / kSecondsPerDay;
    if (goods.countdown > 0) {
        // The wait runs from the last claim, or from registration for goods not claimed before.
        // Registered at 1000 with a countdown of 3600, at time 2000 there are 2600 seconds left.
        // The floor of 0 matters because Enabled() asks for exactly 0.
        const std::int64_t from = lastClaim >= 0 ? lastClaim : account.regStamp;
        state.countdown = std::max<std::int64_t>(0, from + goods.countdown - context.now);
    }
    return state;
}

void RecordClaim(const RequestContext& context, const GoodsSpec& goods) {
    // Replacing the old time depends on goods_id being a unique key of the table; LastClaim reads
    // a single row and relies on there being just one per goods.
    context.db.Query("INSERT OR REPLACE INTO goods_claims (goods_id, last_claim) VALUES (?1, ?2)")
        .Bind(1, goods.id)
        .Bind(2, context.now)
        .Run();
}

nlohmann::json GoodsAnswer(const RequestContext& context, const Account& account) {
    const ServerSettings& s = context.settings;
    const int decimals = static_cast<int>(s.decimals);
    nlohmann::json list = nlohmann::json::array();
    for (const GoodsSpec& goods : s.goods) {
        const GoodsState state = StateOf(context, goods, account);
        // "enable" and "disable" are not opposites: goods the account cannot afford and has not
        // claimed today carry 0 in both.
        list.push_back({{"id", goods.id},
                        {"name", goods.name},
                        {"enable", state.Enabled() ? 1 : 0},
                        {"disable", state.claimedToday ? 1 : 0},
                        {"remarks", Remarks(goods)},
                        {"coin", goods.coin},
                        {"durian", goods.durian},
                        {"active_days", goods.activeDays},
                        {"reward_ad", goods.rewardAd},
                        {"category", goods.category},
                        {"countdown", state.countdown},
                        {"pay_cash", FormatMoney(goods.payMills, decimals)}});
    }
    // Progress is a share in thousandths, so FormatMoney can print it: 15000 mills of a 20000
    // minimum gives 750, shown as "0.750". It stops at 1.000, and a minimum of 0 counts as
    // reached, which also avoids dividing by zero.
    const std::int64_t progressMills =
        s.pixPurseMinMills > 0 ? std::min<std::int64_t>(kMillsPerUnit, account.purseMills * kMillsPerUnit / s.pixPurseMinMills)
                               : kMillsPerUnit;
    return {{"coin", account.coin},
            {"durian", account.durian},
            {"active_days", account.activeDays},
            {"coin2currency", s.symbol + CoinsMoneyText(account.coin, s.coinsPerUnit, decimals)},
            {"reward_ad", account.rewardAd},
            {"cash", FormatMoney(account.cashMills, decimals)},
            {"symbol", s.symbol},
            {"goods", list},
            {"factories", ChannelsRecord(context)},
            {"pix_purse",
             {{"on", s.pixPurseOn},
              {"min_draw_cash", FormatMoney(s.pixPurseMinMills, decimals)},
              {"purse_cash", FormatMoney(account.purseMills, decimals)},
              {"progress", FormatMoney(progressMills, 3)},
              {"currency", s.symbol}}}};
}

} // namespace lumora::desktop
