/*
 * Turns Unix seconds into fixed-width UTC text and back. Reading checks the length and separators
 * first, then the digits, then the ranges, and a failure at any step gives an empty optional, not
 * a partial result.
 */
#include "game/sdk/DateTimeText.h"

#include <charconv>
#include <chrono>

#include "engine/core/Services.h"

namespace lumora::DateTimeText {
namespace {

// The caller must have checked the length: nothing here stops at + width from running past the
// text.
std::optional<int> Field(const std::string_view text, const std::size_t at, const std::size_t width) {
    int value = 0;
    const char* first = text.data() + at;
    const char* last = first + width;
    // from_chars alone would accept "-1", or stop after the 1 in "1x" and still report success, so
    // each character must be a digit first.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') return std::nullopt;
    }
    if (std::from_chars(first, last, value).ec != std::errc()) return std::nullopt;
    return value;
}

} // namespace

std::string FromUnix(const std::int64_t unixSeconds) { return Clock::DateTimeText(Clock::PartsOf(unixSeconds)); }

std::optional<std::int64_t> ToUnix(const std::string_view text) {
    // 0123456789012345678
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
    const auto hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Catches what the digit checks let through, such as month 13 or 30 February.
    if (!date.ok()) return std::nullopt;
    // Whole days since 1970-01-01, so "1970-01-02 00:01:05" gives 1 * 86400 + 0 + 60 + 5 = 86465.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

} // namespace lumora::DateTimeText
