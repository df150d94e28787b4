#pragma once
// Numbers written as text by the server and the SDK. One format everywhere:
// optional blanks around, an optional sign, decimal digits, and for floats a
// '.' decimal point and an optional exponent. The device's language never
// changes how a number is read, so "12.5" is 12.5 on every phone.
#include <optional>
#include <string_view>

namespace lumora {

// A whole 32-bit number; none for anything else (fractions, overflow, empty).
[[nodiscard]] std::optional<int> TryParseInt32(std::string_view text);
// A finite 32-bit float; none for anything else (NaN, infinity, overflow, empty).
[[nodiscard]] std::optional<float> TryParseFloat(std::string_view text);
// The part of a number text that the readers look at: without surrounding
// blanks and without one leading '+' (a sign that changes nothing).
[[nodiscard]] std::string_view TrimNumberText(std::string_view text);

} // namespace lumora
