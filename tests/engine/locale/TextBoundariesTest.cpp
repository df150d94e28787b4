/*
 * Checks line breaking and character counting against results written out by hand. LineBreaks and
 * GraphemeStarts take decoded code points and answer with one entry for each, while GraphemeCount
 * takes UTF-8. Marked turns the line-break answer back into readable text, so a failed case shows
 * where the breaks fell.
 */
#include "engine/locale/TextBoundaries.h"

#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace lumora {
namespace {

// The text with '|' where a line may begin.
std::string Marked(const std::string_view utf8) {
    const std::u32string text = DecodeUtf8(utf8);
    const std::vector<LineBreak>& breaks = TextBoundaries::LineBreaks(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Entry i speaks of the place before text[i], so the mark is written first. A space thus
        // stays with the word before it, as in "Watch |3".
        if (breaks[i] != LineBreak::None) out += '|';
        AppendUtf8(out, text[i]);
    }
    return out;
}

TEST(LineBreaks, ThaiBreaksBetweenWordsAndOtherScriptsAfterSpaces) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // The loading consent: never inside ข้อตกลง's parts, never between a letter and its marks.
        {"ฉันยอมรับนโยบายความเป็นส่วนตัวและข้อตกลงผู้ใช้",
         "ฉัน|ยอมรับ|นโยบาย|ความ|เป็น|ส่วน|ตัว|และ|ข้อ|ตกลง|ผู้|ใช้"},
        {"รวมอีก 5 ครั้งเพื่อหมุนสล็อต", "รวม|อีก |5 |ครั้ง|เพื่อ|หมุน|สล็อต"},
        {"เครือข่ายผิดพลาด โปรดลองอีกครั้ง", "เครือ|ข่าย|ผิด|พลาด |โปรด|ลอง|อีก|ครั้ง"},
        {"Watch 3 videos, then cash out", "Watch |3 |videos, |then |cash |out"},
        {"Посмотрите ещё 3 видео", "Посмотрите |ещё |3 |видео"},
        {"Xem thêm 3 video để rút", "Xem |thêm |3 |video |để |rút"},
        {"12\u00A0/\u00A030", "12\u00A0/\u00A030"}, // no-break spaces hold
        {"需要10个榴莲", "需|要|10|个|榴|莲"},
    };
    for (const Case& c : cases) EXPECT_EQ(Marked(c.text), c.expected) << c.text;
    // Marked draws each kind of break alike, so the forced one is checked directly. It belongs to
    // b at index 2, after the newline, not to the newline itself.
    const std::vector<LineBreak>& hard = TextBoundaries::LineBreaks(U"a\nb");
    EXPECT_EQ(hard[2], LineBreak::Mandatory);
}

TEST(Graphemes, ALetterWithItsMarksIsOneCharacter) {
    struct Case {
        const char* text;
        int graphemes;
    };
    const Case cases[] = {
        {"Hello", 5},
        {"ครั้ง", 3},          // ค, รั้, ง
        {"Привет", 6},
        {"a\u0302\u0301", 1}, // a with two combining marks
        {"", 0},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1}, // a thumbs-up with its skin tone
    };
    for (const Case& c : cases) EXPECT_EQ(TextBoundaries::GraphemeCount(c.text), c.graphemes) << c.text;
    // Five code points with three starts: the marks at 2 and 3 belong to the letter at 1, which
    // agrees with the count of 3 for this word above.
    const std::vector<bool>& starts = TextBoundaries::GraphemeStarts(U"\u0E04\u0E23\u0E31\u0E49\u0E07");
    EXPECT_EQ(starts, (std::vector<bool>{true, true, false, false, true}));
}

} // namespace
} // namespace lumora
