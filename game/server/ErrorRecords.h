#pragma once
// The two failure shapes of a server answer. Any answer that is empty or
// contains "exception_data" is an error and reads as ErrorException; the
// reward answer also has a refusal, recognised by its text holding all of
// "message", "code" and "exception_data", whose exception_data is a number.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace lumora {

struct ExceptionData {
    std::string message;
    int code = 0;
};
LUMORA_JSON_RECORD(ExceptionData, message, code)

struct ErrorException {
    std::optional<ExceptionData> exception_data;
    int query_duration = 0; // as the server reports it, passed on to analytics
    std::string sceneParams;  // the scene tag of the request, echoed back
    // Not sent: the receiver fills it with the callback name before reporting.
    std::string interfaceName;

    [[nodiscard]] int Code() const { return exception_data ? exception_data->code : 0; }
    [[nodiscard]] std::string Message() const { return exception_data ? exception_data->message : std::string(); }
};
LUMORA_JSON_RECORD(ErrorException, exception_data, query_duration, sceneParams)

// A refused reward: 1029 asks for human verification, 1030 is final for the day.
struct RewardRefusal {
    static constexpr int kNeedsHumanVerification = 1029;
    static constexpr int kRefusedForToday = 1030;

    int code = 0;
    std::string message;
    std::int64_t exception_data = 0; // a Unix time in the answers seen so far

    [[nodiscard]] bool NeedsHumanVerification() const { return code == kNeedsHumanVerification; }
    [[nodiscard]] bool RefusedForToday() const { return code == kRefusedForToday; }
};

} // namespace lumora
