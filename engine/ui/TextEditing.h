#pragma once
// The editing rules of a text field on codepoints: where a whole character
// (a base with its combining marks, joined emoji sequences) begins and ends,
// so that the caret and deletion never split one; what typed or pasted text
// may enter (no control characters, a limit in whole characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::text_editing {

// Marks that belong to the character before them: combining marks (Latin,
// Vietnamese, Thai, Devanagari...), variation selectors, the zero-width
// joiner and what it joins, emoji skin tones.
[[nodiscard]] bool Extends(char32_t codepoint);
// The start of the whole character that ends at `at` (at > 0).
[[nodiscard]] std::size_t PreviousBoundary(std::u32string_view text, std::size_t at);
// The end of the whole character that starts at `at` (at < size).
[[nodiscard]] std::size_t NextBoundary(std::u32string_view text, std::size_t at);
// Whole characters in text.
[[nodiscard]] std::size_t CharacterCount(std::u32string_view text);
// Typed or pasted text as it may enter: line breaks become nothing, other
// control characters are dropped.
[[nodiscard]] std::u32string Clean(std::u32string_view typed);
// Inserts typed at caret (moved past it), cut to the whole characters that
// fit in limit (0: no limit). Answers whether anything entered.
bool Insert(std::u32string& text, std::size_t& caret, std::u32string_view typed, std::size_t limit);

} // namespace lumora::text_editing
