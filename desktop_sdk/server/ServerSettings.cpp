/*
 * Turns the settings JSON into a ServerSettings, starting from the defaults and overwriting only
 * what the file gives in an acceptable form. A small reader checks type and range key by key and
 * leaves its target alone when a key is missing or wrong. Problems are gathered as texts in the
 * caller's list and do not stop the reading, so the caller gets a filled settings object along
 * with the complaints. Event limits and goods have stricter rules, because their fields must fit
 * together.
 */
#include "desktop_sdk/server/ServerSettings.h"

#include <limits>

#include "desktop_sdk/server/Money.h"

namespace lumora::desktop {
namespace {

// Upper bound for most whole numbers here: 2147483647 is accepted and 2147483648 is rejected,
// although the targets have 64 bits.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Keeps references to the JSON and the error list, so both must outlive it. The prefix makes
// messages point at nested keys: "event_limits.durian_score." with the key "per_day" reads as
// "event_limits.durian_score.per_day".
class Reader {
public:
    Reader(const nlohmann::json& json, std::vector<std::string>& errors, std::string where)
        : m_Json(json), m_Errors(errors), m_Where(std::move(where)) {}

    void Int(const char* const key, std::int64_t& target, const std::int64_t low, const std::int64_t high) const {
        const nlohmann::json* const value = Find(key);
        if (value == nullptr) return;
        // A number written as 5.0 is a float in the JSON library and is rejected. An unsigned
        // value too big for 64 signed bits turns negative in the conversion and fails the lower
        // bound, which is 0 or 1 in the calls here.
        if (!value->is_number_integer() || value->get<std::int64_t>() < low || value->get<std::int64_t>() > high) {
            Reject(key, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            return;
        }
        target = value->get<std::int64_t>();
    }

    void Text(const char* const key, std::string& target) const {
        const nlohmann::json* const value = Find(key);
        if (value == nullptr) return;
        if (!value->is_string()) {
            Reject(key, "a text");
            return;
        }
        target = value->get<std::string>();
    }

    void Money(const char* const key, std::int64_t& targetMills) const {
        const nlohmann::json* const value = Find(key);
        if (value == nullptr) return;
        // Only text is parsed. A JSON number such as 1.5 is rejected, which keeps floats out of
        // the money values; "1.50" stands for 1500 mills.
        const auto mills = value->is_string() ? ParseMoney(value->get<std::string>()) : std::nullopt;
        if (!mills) {
            Reject(key, "a decimal text such as \"1.50\"");
            return;
        }
        targetMills = *mills;
    }

    // Only the names already in target may be set.
    void IntMap(const char* const key, std::map<std::string, std::int64_t, std::less<>>& target) const {
        const nlohmann::json* const value = Find(key);
        if (value == nullptr) return;
        if (!value->is_object()) {
            Reject(key, "an object");
            return;
        }
        const Reader inner(*value, m_Errors, m_Where + key + ".");
        // The loop walks the target, not the file, so unknown names are passed over without a
        // message. Each amount is judged alone: a bad one keeps its old value and the others still
        // change.
        for (auto& [name, amount] : target) inner.Int(name.c_str(), amount, 0, kInt32Max);
    }

    // The pointer leads into the JSON and is valid only as long as that is. A key holding null
    // counts as found, so the typed readers report it instead of treating it as missing.
    [[nodiscard]] const nlohmann::json* Find(const char* const key) const {
        if (!m_Json.is_object()) return nullptr;
        const auto found = m_Json.find(key);
        return found == m_Json.end() ? nullptr : &*found;
    }

    // Only records the message. A caller that has already changed its target must put it right
    // itself.
    void Reject(const std::string& key, const std::string& wanted) const {
        m_Errors.push_back("reward server settings: \"" + m_Where + key + "\" should be " + wanted +
                           "; the default stays");
    }

private:
    const nlohmann::json& m_Json;
    std::vector<std::string>& m_Errors;
    std::string m_Where;
};

bool ReadGoods(const nlohmann::json& item, GoodsSpec& goods, std::vector<std::string>& errors, const std::string& where) {
    // The list already holds complaints about earlier keys, so success is judged by whether it
    // grew during this item. One bad field, even an optional one, therefore drops the whole goods.
    const std::size_t before = errors.size();
    const Reader reader(item, errors, where);
    if (!item.is_object() || reader.Find("id") == nullptr || reader.Find("name") == nullptr ||
        reader.Find("category") == nullptr) {
        errors.push_back("reward server settings: \"" + where + "\" needs an object with id, name and category");
        return false;
    }
    reader.Int("id", goods.id, 1, kInt32Max);
    reader.Text("name", goods.name);
    reader.Text("category", goods.category);
    reader.Int("coin", goods.coin, 0, kInt32Max);
    reader.Int("durian", goods.durian, 0, kInt32Max);
    reader.Int("active_days", goods.activeDays, 0, kInt32Max);
    reader.Int("reward_ad", goods.rewardAd, 0, kInt32Max);
    reader.Money("pay_cash", goods.payMills);
    reader.Int("countdown", goods.countdown, 0, kInt32Max);
    if (goods.category != "draw_cash" && goods.category != "draw_countdown" && goods.category != "draw_gift_card") {
        reader.Reject("category", "\"draw_cash\", \"draw_countdown\" or \"draw_gift_card\"");
    }
    return errors.size() == before;
}

// Only the events already in the table, and amounts only where the grant follows them.
void ReadEventLimits(const Reader& r, std::map<std::string, EventLimit, std::less<>>& limits,
                     std::vector<std::string>& errors) {
    const nlohmann::json* const value = r.Find("event_limits");
    if (value == nullptr) return;
    if (!value->is_object()) {
        r.Reject("event_limits", "an object");
        return;
    }
    for (const auto& [eventId, entry] : value->items()) {
        const auto found = limits.find(eventId);
        const std::string where = "event_limits." + eventId;
        if (found == limits.end()) {
            errors.push_back("reward server settings: \"" + where + "\" is not a reward event; it is left out");
            continue;
        }
        if (!entry.is_object()) {
            errors.push_back("reward server settings: \"" + where + "\" should be an object; the default stays");
            continue;
        }
        // Changes go into a copy, so a range that does not fit together discards the whole entry.
        // For durian_score (1 to 10000, 200 a day), a file giving per_day 50 and max_amount 0
        // leaves the minimum 1 above the maximum 0, and the limit of 200 a day stays too.
        EventLimit limit = found->second;
        const Reader inner(entry, errors, where + ".");
        inner.Int("per_day", limit.perDay, 0, kInt32Max);
        if (limit.takesAmount) {
            inner.Int("min_amount", limit.minAmount, 0, kInt32Max);
            inner.Int("max_amount", limit.maxAmount, 0, kInt32Max);
            // Checked after both reads because the file may give just one end, which then has to
            // fit the other end already in the table.
            if (limit.minAmount > limit.maxAmount) {
                inner.Reject("min_amount", "at most max_amount");
                continue;
            }
        } else if (inner.Find("min_amount") != nullptr || inner.Find("max_amount") != nullptr) {
            errors.push_back("reward server settings: \"" + where +
                             "\" grants the server's own amount; its amount range is left out");
        }
        found->second = limit;
    }
}

} // namespace

// The keys here are the full set of events the settings file can tune. A row reads as whether the
// request's amount counts, its lowest and highest value, and the grants per day: boom_durian takes
// 1 to 3, up to 300 times.
std::map<std::string, EventLimit, std::less<>> DefaultEventLimits() {
    // A durian report carries the durians made within a few seconds: one, rarely two.
    return {
        {"incentive_ad", {false, 0, 0, 500}},         {"newer_gift", {false, 0, 0, 1}},
        {"unlock_fruit_ad", {false, 0, 0, 100}},      {"withdraw_return_coin", {false, 0, 0, 20}},
        {"luck_slots", {false, 0, 0, 200}},           {"durian_score", {true, 1, 10000, 200}},
        {"newer_durian", {true, 1, 1, 1}},            {"boom_durian", {true, 1, 3, 300}},
        {"unlock_fruit", {true, 2, 2048, 20}},
    };
}

// The columns follow the order in which ReadGoods reads its fields. Goods 4 costs 3000 coins, asks
// for no durians, active days or ads, pays 500 mills (R$0.50) and has a countdown of 86400
// seconds, one day.
std::vector<GoodsSpec> ServerSettings::DefaultGoods() {
    return {
        {1, "R$1", "draw_cash", 10000, 0, 1, 0, 1000, 0},
        {2, "R$5", "draw_cash", 50000, 0, 2, 0, 5000, 0},
        {3, "R$20", "draw_cash", 200000, 0, 5, 0, 20000, 0},
        {4, "R$0.5", "draw_countdown", 3000, 0, 0, 0, 500, 86400},
        {11, "Gift card R$10", "draw_gift_card", 0, 5, 0, 10, 10000, 0},
        {12, "Gift card R$25", "draw_gift_card", 0, 12, 0, 25, 25000, 0},
    };
}

std::int64_t ServerSettings::Reward(const std::string_view eventId) const {
    // An unknown event gives 0, which a caller cannot tell from a reward set to 0.
    const auto found = rewards.find(eventId);
    return found == rewards.end() ? 0 : found->second;
}

ServerSettings ReadServerSettings(const nlohmann::json& json, std::vector<std::string>& errors) {
    ServerSettings s;
    if (!json.is_object()) {
        // A null value means no settings were given, so the defaults apply without a message; any
        // other non-object is reported.
        if (!json.is_null()) errors.emplace_back("reward server settings: \"server\" should be an object; defaults used");
        return s;
    }
    const Reader r(json, errors, "");
    r.Int("app_id", s.appId, 0, kInt32Max);
    r.Int("user_id", s.userId, 0, kInt32Max);
    r.Text("launch_country", s.launchCountry);
    r.Text("symbol", s.symbol);
    // Money is kept in thousandths, so three decimals are the most it can show.
    r.Int("decimals", s.decimals, 0, 3);
    r.Int("coins_per_unit", s.coinsPerUnit, 1, kInt32Max);
    r.Int("initial_coin", s.initialCoin, 0, kInt32Max);
    r.Money("initial_cash", s.initialCashMills);
    r.Int("initial_flag", s.initialFlag, 0, kInt32Max);
    r.Int("first_slots_score", s.firstSlotsScore, 0, kInt32Max);
    r.Int("slots_score_step", s.slotsScoreStep, 0, 1'000'000);
    r.IntMap("rewards", s.rewards);
    r.Int("interval_time", s.intervalTime, 0, kInt32Max);
    r.Text("bonus", s.bonus);
    r.Int("bonus_countdown", s.bonusCountdown, 0, kInt32Max);
    r.Int("max_double_times", s.maxDoubleTimes, 0, 100);
    r.Int("double_budget_per_day", s.doubleBudgetPerDay, 0, kInt32Max);
    r.Int("max_request_amount", s.maxRequestAmount, 0, kInt32Max);
    ReadEventLimits(r, s.eventLimits, errors);
    r.Text("coin_reward_refusal", s.coinRewardRefusal);
    if (!s.coinRewardRefusal.empty() && s.coinRewardRefusal != "1029" && s.coinRewardRefusal != "1030") {
        r.Reject("coin_reward_refusal", "\"\", \"1029\" or \"1030\"");
        // Text has already stored the unlisted value, so rejecting it is not enough; it is emptied
        // here to leave one of the three accepted values.
        s.coinRewardRefusal.clear();
    }
    r.Int("verify_pass", s.verifyPass, 0, 2);
    r.IntMap("slot_weights", s.slotWeights);
    r.IntMap("slot_amounts", s.slotAmounts);
    r.Money("slot_withdraw_cash", s.slotWithdrawMills);
    r.Int("withdraw_return_coin", s.withdrawReturnCoin, 0, kInt32Max);
    r.Text("withdraw_status", s.withdrawStatus);
    r.Text("withdraw_pending_status", s.withdrawPendingStatus);
    r.Int("withdraw_paid_after", s.withdrawPaidAfter, 0, kInt32Max);
    r.Int("pix_purse_on", s.pixPurseOn, 0, 1);
    r.Money("pix_purse_min_cash", s.pixPurseMinMills);
    r.Money("pix_channel_min_cash", s.pixChannelMinMills);
    r.Money("phone_channel_min_cash", s.phoneChannelMinMills);
    if (const nlohmann::json* const goods = r.Find("goods"); goods != nullptr) {
        if (!goods->is_array()) {
            r.Reject("goods", "a list of goods");
        } else {
            // A list in the file replaces the default goods as a whole and is not merged with
            // them. An empty list, or one whose items all fail, leaves no goods at all.
            std::vector<GoodsSpec> list;
            for (std::size_t i = 0; i < goods->size(); ++i) {
                GoodsSpec spec;
                const std::string where = "goods[" + std::to_string(i) + "].";
                if (!ReadGoods((*goods)[i], spec, errors, where)) continue;
                bool unique = true;
                // Compared only with goods already kept, so the first valid one wins: ids 1, 2, 2
                // keep the first two. An item dropped for a bad field does not reserve its id.
                for (const GoodsSpec& other : list) unique = unique && other.id != spec.id;
                if (unique) {
                    list.push_back(spec);
                } else {
                    errors.push_back("reward server settings: \"" + where + "id\" repeats an id; the goods is left out");
                }
            }
            s.goods = std::move(list);
        }
    }
    return s;
}

} // namespace lumora::desktop
