#pragma once
// Reading and writing the server's answers. Decoding never throws: a text that
// is not JSON, a value of the wrong type, a number out of its range, a missing
// required key or a negative amount gives no record and an error text that
// names the key; the caller writes it as one error line and keeps its data.
//
// Keys are the record fields by exact name; unknown keys are ignored; an absent
// key leaves its field at the default, except for these required keys (declared
// beside each record), whose absence would otherwise read as a zero balance, a
// lost grant or a success:
//
//   UseInfo             coin, cash
//   PremData            amount, reward_type
//   SlotsData           reward, amount
//   WithDrawalData      goods, and id in every goods
//   WithdrawResult      status
//   WithdrawHistorydata list
//   HumanMachineData    pass
//   RewardRefusal       code
//
// Counts of coins, durians and days, and money texts that read as numbers, must
// not be negative. A money text that is not a number at all (such as "") is
// kept and counts as 0 where it is read. Records are read straight from the
// text (Json::DecodeFast), so a long catalogue costs one pass.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"
#include "game/server/ErrorRecords.h"
#include "game/server/ExchangeRecords.h"
#include "game/server/RewardRecords.h"
#include "game/server/UserRecords.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

template <typename T>
struct Decoded {
    std::optional<T> record;
    std::string error; // why there is no record

    [[nodiscard]] explicit operator bool() const { return record.has_value(); }
};

// For UseInfo, PremData, SlotsData, HumanMachineData, WithDrawalData,
// WithdrawResult, WithdrawHistorydata, ErrorException and the exchange records.
template <typename T>
[[nodiscard]] Decoded<T> DecodeServerRecord(std::string_view text);

template <typename T>
[[nodiscard]] std::string EncodeServerRecord(const T& record) {
    return Json::Encode(record);
}

// Empty, or holding "exception_data" anywhere in the text.
[[nodiscard]] bool IsErrorAnswer(std::string_view text);
// A reward answer holding all of "message", "code" and "exception_data".
[[nodiscard]] bool IsRewardRefusal(std::string_view text);

// An empty text reads as code 0, empty message, duration 0, empty scene.
[[nodiscard]] Decoded<ErrorException> DecodeErrorException(std::string_view text);
// code may be a number or a text of digits; exception_data a number.
[[nodiscard]] Decoded<RewardRefusal> DecodeRewardRefusal(std::string_view text);
[[nodiscard]] std::string EncodeRewardRefusal(const RewardRefusal& refusal);

enum class AnswerKind {
    Record,     // record holds the answer
    Error,      // the error form; error holds what could be read of it
    Refusal,    // reward answers only: refusal holds it
    Unreadable, // a success answer that does not decode; problem says why
};

template <typename T>
struct ServerAnswer {
    AnswerKind kind = AnswerKind::Unreadable;
    T record{};
    ErrorException error;
    RewardRefusal refusal;
    std::string problem; // for Unreadable, and for an error form that is not JSON
};

// The error form first, then the record.
template <typename T>
[[nodiscard]] ServerAnswer<T> ReadServerAnswer(std::string_view text);
// The refusal first, then the error form, then the record.
[[nodiscard]] ServerAnswer<PremData> ReadRewardAnswer(std::string_view text);

} // namespace lumora
