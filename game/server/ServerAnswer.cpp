/*
 * Turns the text of a server answer into a typed record, an error or a reward refusal.
 * ReadServerAnswer first tests the raw text for the error form, then hands it to
 * DecodeServerRecord, which decodes the JSON and runs the Check overload for that type.
 * ReadRewardAnswer goes ahead of this path, because a refusal also looks like an error. Failures
 * travel as text: a decode that fails returns no record and says why in its error, which
 * ReadServerAnswer passes on as the problem.
 */
#include "game/server/ServerAnswer.h"

#include <initializer_list>
#include <utility>

#include "game/base/DecimalText.h"
#include "game/base/NumberText.h"
#include "engine/json/JsonFastDecode.h"

namespace lumora {
namespace {

// Where in the record a key is: an element of a list, or the record itself.
struct Scope {
    std::string_view list; // empty: the record itself
    std::size_t index = 0;
};

// The first thing wrong with a decoded record, written as "value of
// "goods[3].coin" is negative: -5". Paths are built only for the failure.
class RecordCheck {
public:
    // Writes into the caller's string, which must be empty at the start and outlive this object.
    // Text left in it would count as a failure already found.
    explicit RecordCheck(std::string& problem) : m_Problem(problem) {}

    // The empty text is the only sign of success, so a failure must always write something.
    [[nodiscard]] bool Ok() const { return m_Problem.empty(); }

    void Count(const char* const key, const long long value, const Scope scope = {}) {
        // Once a problem is noted, later checks do nothing, so the first one found is the one
        // reported. Zero passes.
        if (Ok() && value < 0) m_Problem = "value of " + Path(scope, key) + " is negative: " + std::to_string(value);
    }

    // A money text that reads as a number must be a non-negative one that fits.
    void Money(const char* const key, const std::string& text, const Scope scope = {}) {
        if (!Ok()) return;
        DecimalProblem why = DecimalProblem::None;
        // A text that is not a number leaves value empty with a cause other than OutOfRange, so it
        // passes both tests below and is accepted.
        const std::optional<DecimalText> value = DecimalText::Parse(text, &why);
        if (why == DecimalProblem::OutOfRange) {
            m_Problem = "value of " + Path(scope, key) + " is out of range: \"" + text + "\"";
        } else if (value && value->IsNegative()) {
            m_Problem = "value of " + Path(scope, key) + " is negative: \"" + text + "\"";
        }
    }

private:
    static std::string Path(const Scope scope, const char* const key) {
        // With no list, the key is quoted as given, so callers spell nested paths themselves, as
        // in "goods.coin". With list "goods", index 3 and key "coin", the result is
        // "goods[3].coin" in quotes.
        if (scope.list.empty()) return "\"" + std::string(key) + "\"";
        return "\"" + std::string(scope.list) + "[" + std::to_string(scope.index) + "]." + key + "\"";
    }

    std::string& m_Problem;
};

void Check(const UseInfo& user, RecordCheck& check) {
    check.Count("coin", user.coin);
    check.Count("durian", user.durian);
    check.Count("active_days", user.active_days);
    check.Money("cash", user.cash);
    check.Count("decimals", user.decimals);
    // An absent optional part is accepted; its values are checked only when it was sent.
    if (user.goods) {
        check.Count("goods.coin", user.goods->coin);
        check.Money("goods.cash", user.goods->cash);
    }
}

void Check(const PremData& prem, RecordCheck& check) {
    check.Count("amount", prem.amount);
    check.Money("reward_cash", prem.reward_cash);
    check.Money("bonus", prem.bonus);
}

void Check(const SlotsData& slots, RecordCheck& check) {
    check.Count("amount", slots.amount);
}

void Check(const WithDrawalData& data, RecordCheck& check) {
    check.Count("coin", data.coin);
    check.Count("durian", data.durian);
    check.Count("active_days", data.active_days);
    check.Money("cash", data.cash);
    // Stops at the first bad element, since further checks could not change the report.
    for (std::size_t i = 0; i < data.goods.size() && check.Ok(); ++i) {
        const WithDrawalGoodsData& one = data.goods[i];
        const Scope scope{"goods", i};
        check.Count("coin", one.coin, scope);
        check.Count("durian", one.durian, scope);
        check.Count("active_days", one.active_days, scope);
        check.Money("pay_cash", one.pay_cash, scope);
    }
    if (data.factories) {
        // Runs to the end even after a failure, but Count and Money then return without touching
        // the report.
        for (std::size_t i = 0; i < data.factories->list.size(); ++i) {
            const WithDrawalPhoneData& channel = data.factories->list[i];
            check.Count("min_draw_coin", channel.min_draw_coin, {"factories.list", i});
            check.Money("min_draw_cash", channel.min_draw_cash, {"factories.list", i});
        }
    }
    if (data.pix_purse) {
        check.Money("pix_purse.min_draw_cash", data.pix_purse->min_draw_cash);
        check.Money("pix_purse.purse_cash", data.pix_purse->purse_cash);
    }
}

void Check(const WithdrawResult& result, RecordCheck& check) {
    check.Count("return_coin", result.return_coin);
}

// Records with nothing to check beyond their types and required keys.
template <typename T>
void Check(const T&, RecordCheck&) {}

// A plain substring search: the order of the parts does not matter, and a part may sit in a key, a
// value or a nested object.
bool ContainsAll(const std::string_view text, const std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        if (text.find(part) == std::string_view::npos) return false;
    }
    return true;
}

// The parsed text when it is a JSON object.
std::optional<Json::Value> ParseObject(const std::string_view text, std::string& error) {
    std::optional<Json::Value> json = Json::Parse(text, &error);
    // Valid JSON such as an array or a number is refused here, because the caller goes on to look
    // up keys.
    if (json && !json->is_object()) {
        error = "the text is " + Json::TypeName(*json) + ", expected an object";
        return std::nullopt;
    }
    return json;
}

} // namespace

// The result holds either a record or an error text. The record is built aside and moved in only
// after both the decode and the value checks succeed, so a caller never receives half-checked
// data.
template <typename T>
Decoded<T> DecodeServerRecord(const std::string_view text) {
    Decoded<T> result;
    T record{};
    if (!Json::DecodeFast(text, record, result.error)) return result;
    RecordCheck check(result.error);
    // A type with its own Check overload gets that one; any other falls to the empty template and
    // passes.
    Check(record, check);
    if (check.Ok()) result.record = std::move(record);
    return result;
}

// The template body is visible only in this source file, so other files can link just the types
// listed here. A new record type needs its own line, and another below if ReadServerAnswer is to
// read it.
template Decoded<UseInfo> DecodeServerRecord<UseInfo>(std::string_view);
template Decoded<PremData> DecodeServerRecord<PremData>(std::string_view);
template Decoded<SlotsData> DecodeServerRecord<SlotsData>(std::string_view);
template Decoded<HumanMachineData> DecodeServerRecord<HumanMachineData>(std::string_view);
template Decoded<WithDrawalData> DecodeServerRecord<WithDrawalData>(std::string_view);
template Decoded<WithdrawResult> DecodeServerRecord<WithdrawResult>(std::string_view);
template Decoded<WithdrawHistorydata> DecodeServerRecord<WithdrawHistorydata>(std::string_view);
template Decoded<ErrorException> DecodeServerRecord<ErrorException>(std::string_view);
template Decoded<Exchangepopup> DecodeServerRecord<Exchangepopup>(std::string_view);
template Decoded<ExchangeGoods> DecodeServerRecord<ExchangeGoods>(std::string_view);
template Decoded<ExchangeTagGoods> DecodeServerRecord<ExchangeTagGoods>(std::string_view);

bool IsErrorAnswer(const std::string_view text) {
    // Works on the raw text before any parsing, so even broken JSON that contains the word is
    // classed as an error.
    return text.empty() || text.find("exception_data") != std::string_view::npos;
}

bool IsRewardRefusal(const std::string_view text) { return ContainsAll(text, {"message", "code", "exception_data"}); }

Decoded<ErrorException> DecodeErrorException(const std::string_view text) {
    // An empty answer gives a default ErrorException and no error text, so Code() is 0 and
    // Message() is empty instead of a JSON parse failure being reported.
    if (text.empty()) return Decoded<ErrorException>{ErrorException{}, {}};
    return DecodeServerRecord<ErrorException>(text);
}

// Reads the keys by hand because code may arrive as a number or as text. Only code is required; a
// wrong type in any of the three keys fails the whole decode.
Decoded<RewardRefusal> DecodeRewardRefusal(const std::string_view text) {
    Decoded<RewardRefusal> result;
    const std::optional<Json::Value> json = ParseObject(text, result.error);
    if (!json) return result;
    RewardRefusal refusal;
    const auto code = json->find("code");
    // Looks at the top level only. In {"exception_data":{"message":"x","code":7}} the code is
    // nested, so this is not a refusal.
    if (code == json->end() || code->is_null()) {
        result.error = "required key \"code\" is missing";
        return result;
    }
    if (code->is_string()) {
        // "1029" becomes 1029, while a text that is no 32-bit integer is refused rather than read
        // as 0.
        const std::optional<int> number = TryParseInt32(code->get<std::string>());
        if (!number) {
            result.error = "value of \"code\" is not a whole number: " + Json::Dump(*code);
            return result;
        }
        refusal.code = *number;
    } else if (!Json::FromValue(*code, refusal.code, result.error)) {
        // FromValue has put its reason in result.error; the key is added in front so that the
        // report names the field.
        result.error = "\"code\": " + result.error;
        return result;
    }
    // Optional keys: absent or null keep the default; any other value must read as the field.
    const auto readOptional = [&](const char* key, auto& out) {
        const auto value = json->find(key);
        // The order matters: FromValue runs only for a key that is present and not null, so
        // otherwise out keeps its default.
        if (value == json->end() || value->is_null() || Json::FromValue(*value, out, result.error)) return true;
        result.error = "\"" + std::string(key) + "\": " + result.error;
        return false;
    };
    // Stops at the first failure, so the error text of message is not overwritten by that of
    // exception_data.
    if (!readOptional("message", refusal.message) || !readOptional("exception_data", refusal.exception_data)) {
        return result;
    }
    result.record = std::move(refusal);
    return result;
}

// Writes all three keys, even with default values, so the text passes IsRewardRefusal and
// DecodeRewardRefusal can read it back.
std::string EncodeRewardRefusal(const RewardRefusal& refusal) {
    Json::Value json = Json::Value::object();
    json["code"] = refusal.code;
    json["message"] = refusal.message;
    json["exception_data"] = refusal.exception_data;
    return Json::Dump(json);
}

template <typename T>
ServerAnswer<T> ReadServerAnswer(const std::string_view text) {
    ServerAnswer<T> answer;
    // Has to come before the record decode, so an error text is not judged by the required keys of
    // T.
    if (IsErrorAnswer(text)) {
        answer.kind = AnswerKind::Error;
        // An error stays an error even when its details cannot be read.
        Decoded<ErrorException> error = DecodeErrorException(text);
        if (error.record) answer.error = std::move(*error.record);
        // Filled only when the details could not be read; kind is still Error and answer.error
        // then keeps its default.
        answer.problem = std::move(error.error);
        return answer;
    }
    Decoded<T> decoded = DecodeServerRecord<T>(text);
    if (!decoded.record) {
        // Neither an error form nor a readable record: kind keeps its initial value and problem
        // tells why.
        answer.problem = std::move(decoded.error);
        return answer;
    }
    answer.kind = AnswerKind::Record;
    answer.record = std::move(*decoded.record);
    return answer;
}

template ServerAnswer<UseInfo> ReadServerAnswer<UseInfo>(std::string_view);
template ServerAnswer<PremData> ReadServerAnswer<PremData>(std::string_view);
template ServerAnswer<SlotsData> ReadServerAnswer<SlotsData>(std::string_view);
template ServerAnswer<HumanMachineData> ReadServerAnswer<HumanMachineData>(std::string_view);
template ServerAnswer<WithDrawalData> ReadServerAnswer<WithDrawalData>(std::string_view);
template ServerAnswer<WithdrawResult> ReadServerAnswer<WithdrawResult>(std::string_view);
template ServerAnswer<WithdrawHistorydata> ReadServerAnswer<WithdrawHistorydata>(std::string_view);

ServerAnswer<PremData> ReadRewardAnswer(const std::string_view text) {
    // Tested first because every refusal contains "exception_data", which ReadServerAnswer would
    // classify as an error.
    if (IsRewardRefusal(text)) {
        // The text test alone would also take an error form whose object holds
        // "message" and "code"; only a refusal with its own code is one.
        Decoded<RewardRefusal> refusal = DecodeRewardRefusal(text);
        if (refusal.record) {
            ServerAnswer<PremData> answer;
            answer.kind = AnswerKind::Refusal;
            answer.refusal = std::move(*refusal.record);
            return answer;
        }
    }
    // Text that passed the refusal test but failed its decode ends as an Error here, since it
    // contains "exception_data"; the refusal's own error text is dropped.
    return ReadServerAnswer<PremData>(text);
}

} // namespace lumora
