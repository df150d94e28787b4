// Strings across JNI: the game's UTF-8 and the JVM's modified UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/jni/ModifiedUtf8.h"

namespace lumora::jni {
namespace {

using namespace std::string_literals;

// One string in both encodings: utf8 is the game's side, modified the JVM's side.
struct Case {
    const char* name;
    std::string utf8;
    std::string modified;
};

// Checks the direction from the game to Java only. A zero byte in the result would matter because
// JNI takes such strings as zero-terminated, so everything behind it would be lost.
void ExpectSentAs(const Case& c, const bool replaced) {
    const Converted to = ToModifiedUtf8(c.utf8);
    EXPECT_EQ(to.text, c.modified) << c.name;
    EXPECT_EQ(to.replaced, replaced) << c.name;
    EXPECT_EQ(to.text.find('\0'), std::string::npos) << c.name << ": modified UTF-8 holds no zero byte";
}

TEST(ModifiedUtf8Test, EveryKindOfCharacterCrossesBothWays) {
    // The s suffix keeps the embedded NULs, where a plain literal would end at the first one. The
    // literal after \x80 is split because a following b would be read as another hex digit. For
    // U+1F349, taking off 0x10000 leaves 0xF349, which gives the surrogates D83C and DF49, written
    // as ED A0 BC and ED BD 89.
    const Case cases[] = {
        {"ascii", "init_Finish", "init_Finish"},
        {"empty", "", ""},
        {"embedded NUL", "a\0b"s, "a\xC0\x80"
                                  "b"s},
        {"two bytes", "R$ 1,50 é", "R$ 1,50 é"},
        {"three bytes", "榴莲 ฿", "榴莲 ฿"},
        // U+1F349 WATERMELON: two surrogates, three bytes each.
        {"outside the basic plane", "\xF0\x9F\x8D\x89", "\xED\xA0\xBC\xED\xBD\x89"},
        {"NUL at both ends", "\0x\0"s, "\xC0\x80x\xC0\x80"s},
    };
    for (const Case& c : cases) {
        ExpectSentAs(c, false);
        const Converted back = FromModifiedUtf8(c.modified);
        EXPECT_EQ(back.text, c.utf8) << c.name;
        EXPECT_FALSE(back.replaced) << c.name;
    }
}

TEST(ModifiedUtf8Test, BytesThatAreNotTextBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // Each byte that cannot be decoded yields one replacement, so E6 A6 gives two and F4 90 80 80
    // gives four, and a good byte after it, like the z, survives. C0 80 is refused here although
    // it is the right output for a NUL.
    const Case cases[] = {
        {"stray continuation", "a\x80z", "a" + replacement + "z"},
        {"cut short", "a\xE6\xA6", "a" + replacement + replacement},
        {"overlong NUL", "\xC0\x80", replacement + replacement},
        {"surrogate written as UTF-8", "\xED\xA0\xBC", replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"invalid lead", "\xFF", replacement},
    };
    for (const Case& c : cases) ExpectSentAs(c, true);
}

TEST(ModifiedUtf8Test, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A Java string may hold half a pair. Its three bytes become a single replacement here, unlike
    // the three replacements for the same bytes coming from the game. The utf8 field stays empty,
    // as the results stand in expected.
    const Case cases[] = {
        {"high alone at the end", "", "x\xED\xA0\xBC"},
        {"low alone", "", "\xED\xBD\x89y"},
        {"two highs", "", "\xED\xA0\xBC\xED\xA0\xBC"},
    };
    const std::string expected[] = {"x" + replacement, replacement + "y", replacement + replacement};
    // The two arrays are paired by index, so a new case needs its result at the same position.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Converted back = FromModifiedUtf8(cases[i].modified);
        EXPECT_EQ(back.text, expected[i]) << cases[i].name;
        EXPECT_TRUE(back.replaced) << cases[i].name;
    }
}

} // namespace
} // namespace lumora::jni
