#pragma once
// UTF-8 decoding. Malformed sequences decode as U+FFFD, one per bad byte, so
// a broken text never stops a layout.
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// Decodes the codepoint at `offset` and moves offset past it.
[[nodiscard]] char32_t NextCodepoint(std::string_view text, std::size_t& offset);
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

} // namespace lumora
