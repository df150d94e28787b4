/*
 * Trims a number text and reads it with from_chars, which ignores the locale. The trimmed result
 * is a view into the caller's text, so it lives no longer than that text.
 */
#include "game/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace lumora {
namespace {

constexpr bool IsBlank(const char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

template <typename T>
std::optional<T> ParseWhole(const std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the end is compared too: "12px"
    // and, for an int, "12.5" give none.
    const auto [last, code] = std::from_chars(text.data(), end, value);
    if (text.empty() || code != std::errc() || last != end) return std::nullopt;
    return value;
}

} // namespace

// from_chars takes neither blanks nor a leading '+'.
std::string_view TrimNumberText(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // The '+' stays before a second sign; otherwise "+-5" would be read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

std::optional<int> TryParseInt32(const std::string_view text) { return ParseWhole<int>(TrimNumberText(text)); }

std::optional<float> TryParseFloat(const std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(TrimNumberText(text));
    // from_chars accepts "inf" and "nan" as floats, so they are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace lumora
