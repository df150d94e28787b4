#pragma once
// Rich-text markup of labels: <color=name> or <color=#RRGGBB[AA]> ... </color>,
// <b> ... </b>, <i> ... </i> (accepted, drawn upright) and <size=N> ... </size>.
// Tags nest. A tag that is malformed, unknown or closes nothing open is
// ordinary text. Tags are not characters: they produce no glyphs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lumora {

struct RichChar {
    char32_t codepoint = 0;
    Color color{};
    bool colored = false; // a colour tag applies (else the label's colour)
    bool bold = false;
    int size = 0;         // from a size tag; 0 = the label's size
};

// The visible characters of `utf8` with their styles; with `richText` false
// every character is plain text.
[[nodiscard]] std::vector<RichChar> ParseRichText(std::string_view utf8, bool richText = true);
// "red", "#008DFF", "#E8BE41FF" (case-insensitive names of the host engine's colour tags).
[[nodiscard]] std::optional<Color> ParseTagColor(std::string_view text);
// The text without its tags.
[[nodiscard]] std::u32string StripRichText(std::string_view utf8);

} // namespace lumora
