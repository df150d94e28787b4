#pragma once
// A short, printable quote of outside text for error lines: bytes that are not
// printable UTF-8 appear as \xNN, and long text is cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::app {

inline constexpr std::size_t kExcerptLength = 80;

// At most `limit` characters of text (escapes count by their length), then "...".
[[nodiscard]] std::string PrintableExcerpt(std::string_view text, std::size_t limit = kExcerptLength);

} // namespace lumora::app
