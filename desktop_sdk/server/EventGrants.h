#pragma once
// The reward events' side of what the server accepts: a request's amount
// within the event's range and the day's count of grants (EventLimit).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

// A refusal's code and the message the player reads.
struct EventRefusal {
    int code = kCodeRefused;
    std::string message;
};

// Whether a request of the event with this amount may be granted now;
// counted: it counts towards the event's day (a doubling does not).
[[nodiscard]] std::optional<EventRefusal> CheckEventLimit(const RequestContext& context, std::string_view eventId,
                                                          std::int64_t amount, bool counted);
// Counts one grant of the event towards today.
void CountEventGrant(const RequestContext& context, std::string_view eventId);

} // namespace lumora::desktop
