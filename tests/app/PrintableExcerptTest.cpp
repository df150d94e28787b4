// Quotes of outside text in error lines.
#include <gtest/gtest.h>

#include "app/scenario/PrintableExcerpt.h"

namespace lumora::app {
namespace {

TEST(PrintableExcerptTest, EscapesWhatIsNotPrintableAndCutsLongText) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"plain text", 80, "plain text"},
        {std::string("a\0b\n\t", 5), 80, "a\\x00b\\x0A\\x09"},
        {"\xE5\x90\x88\xE6\x88\x90", 80, "\xE5\x90\x88\xE6\x88\x90"}, // well-formed UTF-8 stays
        {"\xE5\x90", 80, "\\xE5\\x90"},                               // a cut sequence does not
        {"\xC0\xAF", 80, "\\xC0\\xAF"},                               // nor an overlong one
        {"abcdef", 3, "abc..."},
        {"ab\x01", 4, "ab..."}, // an escape that does not fit is left out whole
        {"", 80, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableExcerpt(c.text, c.limit), c.expected) << c.expected;
}

} // namespace
} // namespace lumora::app
