// Where labels wrap. Layout uses the metrics-only font service: every
// character (marks too) advances half the size.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace lumora {
namespace {

// The laid-out lines of `utf8` in a box `width` wide, joined with '|'.
std::string Wrapped(const std::string_view utf8, const float width, const int size = 10) {
    Fonts::SetProvider(nullptr);
    const std::vector<RichChar> chars = ParseRichText(utf8, false);
    TextSettings settings;
    settings.fontSize = size;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout(Fonts::Provider());
    const TextLayoutResult result = layout.Layout(chars, settings, {0, 0, width, 1000});
    std::string out;
    int line = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (result.chars[i].line != line) {
            out += '|';
            line = result.chars[i].line;
        }
        AppendUtf8(out, chars[i].codepoint);
    }
    return out;
}

TEST(TextWrap, ThaiLinesBreakAtWordBoundaries) {
    struct Case {
        const char* text;
        float width; // in characters of 5 pixels
        const char* expected;
    };
    const Case cases[] = {
        // 47 characters: the old wrap cut the consent inside ข้อตกลง.
        {"ฉันยอมรับนโยบายความเป็นส่วนตัวและข้อตกลงผู้ใช้", 38,
         "ฉันยอมรับนโยบายความเป็นส่วนตัวและข้อ|ตกลงผู้ใช้"},
        {"ฉันยอมรับนโยบายความเป็นส่วนตัวและข้อตกลงผู้ใช้", 20, "ฉันยอมรับนโยบายความ|เป็นส่วนตัวและข้อ|ตกลงผู้ใช้"},
        {"รวมอีก 5 ครั้งเพื่อหมุนสล็อต", 14, "รวมอีก 5 ครั้ง|เพื่อหมุนสล็อต"},
        {"Watch 3 videos to cash out", 12, "Watch 3 |videos to |cash out"},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrapped(c.text, c.width * 5.0f), c.expected) << c.text;
}

TEST(TextWrap, AWordLongerThanTheBoxBreaksBetweenGraphemes) {
    // Seven characters in a box of three: cut, never before a mark (็ stays with ล).
    EXPECT_EQ(Wrapped("Lumoraa", 15), "Lum|ora|a");
    EXPECT_EQ(Wrapped("สล็อต", 10), "ส|ล็|อต");
    // A single grapheme wider than the box stays whole on its own line.
    EXPECT_EQ(Wrapped("ครั้ง", 5), "ค|รั้|ง");
}

TEST(TextWrap, BestFitShrinksALongWordRatherThanSplitIt) {
    // "История" (7 characters of half the size) in a box 130 wide and tall enough for two lines:
    // at 40 it would split over them; the fit keeps it whole on one line (7 x 18.5 = 130).
    Fonts::SetProvider(nullptr);
    const std::vector<RichChar> chars = ParseRichText("История", false);
    TextSettings settings;
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    TextLayout layout(Fonts::Provider());
    const UiRect box{0, 0, 130, 200};
    settings.fontSize = layout.BestFitSize(chars, settings, box, 10, 40);
    EXPECT_LE(settings.fontSize, 37);
    const TextLayoutResult result = layout.Layout(chars, settings, box);
    EXPECT_EQ(result.chars.back().line, 0) << "size " << settings.fontSize;
}

} // namespace
} // namespace lumora
