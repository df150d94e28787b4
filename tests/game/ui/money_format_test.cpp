// The whole and cash formats of money labels, in every language's separators,
// straight from the server's decimal text.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/locale/Localization.h"
#include "game/base/MoneyFormat.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// Compares the exact text of money labels from MoneyFormat::Whole, which takes 64-bit integers,
// and MoneyFormat::Cash, which takes decimal text, so no amount here is written as a float. The
// tables pass the language and decimals explicitly, while the last test relies on the current
// language and the stored user decimals. Both are shared state, so the tests that change them put
// them back.
struct WholeCase {
    std::int64_t value;
    const char* language;
    const char* shown;
};

TEST(MoneyFormat, WholeGroupsByThreeWithTheLanguagesSeparator) {
    // The smallest 64-bit value is the hard row: its magnitude is one more than the largest
    // positive value, so simply negating it before grouping would overflow.
    const WholeCase cases[] = {
        {1234567, "English", "1,234,567"},
        {1234567, "Brazilian Portuguese", "1.234.567"},
        {1234567, "Indon", "1.234.567"},
        {1234567, "Russian", "1,234,567"},
        {0, "English", "0"},
        {999, "English", "999"},
        {1000, "Indon", "1.000"},
        {-1234, "English", "-1,234"},
        {std::numeric_limits<std::int64_t>::max(), "English", "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "English", "-9,223,372,036,854,775,808"},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(MoneyFormat::Whole(c.value, c.language), c.shown) << c.value << " " << c.language;
    }
}

// decimals is the number of places to round to, and keepDecimals says whether they are shown.
// Rounding comes first: 9.996 becomes 10.00 and is then cut to "10", not "9".
struct CashCase {
    const char* text;
    bool keepDecimals;
    const char* language;
    int decimals;
    const char* shown;
};

TEST(MoneyFormat, CashRoundsTheServersTextExactlyAndSwapsSeparators) {
    const CashCase cases[] = {
        {"1234.5", true, "English", 2, "1,234.50"},
        {"1234.5", true, "Brazilian Portuguese", 2, "1.234,50"},
        {"1234.5", true, "Indon", 2, "1.234,50"},
        {"1234.5", false, "English", 2, "1,234"},
        {"1234.5", false, "Brazilian Portuguese", 2, "1.234"},
        {"9.996", false, "English", 2, "10"},   // rounded before the cut
        {"9.995", true, "English", 2, "10.00"}, // half away from zero, not binary 9.99499...
        {"0.1", true, "English", 3, "0.100"},
        {"174.371", true, "English", 0, "174"},
        {"0", true, "English", 2, "0.00"},
        {"-3.456", true, "English", 2, "-3.46"},
        {"16777217.01", true, "English", 2, "16,777,217.01"}, // past what a float holds
        {"98765432109876.54", true, "Indon", 2, "98.765.432.109.876,54"},
        {"abc", true, "English", 2, "0.00"}, // text that does not parse counts as 0
        {"", true, "English", 2, "0.00"},
        {"1,5", true, "English", 2, "0.00"},
    };
    for (const CashCase& c : cases) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(MoneyFormat::Cash(DecimalText::ParseOrZero(c.text), c.keepDecimals, c.language, c.decimals), c.shown)
            << '"' << c.text << "\" " << c.language;
    }
    // The loop leaves the last row's language set; later tests should not inherit it.
    Localization::SetLanguage("English");
}

TEST(MoneyFormat, CashUsesTheUserRecordsDecimalsOnceKnown) {
    Localization::SetLanguage("English");
    // An empty optional means that no user record has been seen, and two decimals apply: 12.3456
    // gives 12.35. Three places then give 12.346, and with none 12.5 rounds away from zero to 13.
    MoneyFormat::SetUserDecimals(std::nullopt);
    EXPECT_EQ(MoneyFormat::Cash("12.3456", true), "12.35");
    MoneyFormat::SetUserDecimals(3);
    EXPECT_EQ(MoneyFormat::Cash("12.3456", true), "12.346");
    MoneyFormat::SetUserDecimals(0);
    EXPECT_EQ(MoneyFormat::Cash("12.5", true), "13");

    LogCapture log;
    // An oversized count is logged and lowered to DecimalText::kMaxDecimals, not ignored, so the
    // earlier setting of 0 does not survive.
    MoneyFormat::SetUserDecimals(40); // a broken record cannot make the label unreadable
    EXPECT_TRUE(log.HasError("decimals 40"));
    EXPECT_EQ(MoneyFormat::CashDecimals(), DecimalText::kMaxDecimals);
    MoneyFormat::SetUserDecimals(std::nullopt);
    EXPECT_EQ(MoneyFormat::CashDecimals(), 2);
}

} // namespace
} // namespace lumora::test
