#pragma once
// Instants kept as text in the SDK layer's stored values: "yyyy-MM-dd HH:mm:ss"
// in UTC, so that a change of the device's time zone moves no window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::DateTimeText {

[[nodiscard]] std::string FromUnix(std::int64_t unixSeconds);
// None when the text is not a valid date and time of that form.
[[nodiscard]] std::optional<std::int64_t> ToUnix(std::string_view text);

} // namespace lumora::DateTimeText
