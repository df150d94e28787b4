#pragma once
// Where text may be broken, by the Unicode rules as ICU implements them:
// line breaks (UAX #14, with ICU's dictionaries for languages written
// without spaces, so Thai breaks between words) and grapheme clusters (what
// a reader counts as one character: a Thai letter with its marks, an
// emoji sequence). Answers are kept per text, so a label laid out again asks
// ICU nothing.
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumora {

enum class LineBreak : std::uint8_t {
    None,      // the line may not begin at this character
    Allowed,   // it may (after a space, between Thai words, between CJK ideographs)
    Mandatory, // it must (after a line feed)
};

class TextBoundaries {
public:
    // One entry per character of `text`: whether a line may begin there. The first is None.
    [[nodiscard]] static const std::vector<LineBreak>& LineBreaks(std::u32string_view text);
    // One entry per character: whether a grapheme cluster begins there (the first always does).
    [[nodiscard]] static const std::vector<bool>& GraphemeStarts(std::u32string_view text);
    // Grapheme clusters in UTF-8 text.
    [[nodiscard]] static int GraphemeCount(std::string_view utf8);
    // Drops the kept answers (benchmarks of a first layout).
    static void Forget();
};

} // namespace lumora
