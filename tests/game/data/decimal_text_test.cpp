/*
 * Checks exact decimal numbers, held as a signed 64-bit count of units plus a number of decimals,
 * so 174.371 is 174371 units at 3 decimals. Text is parsed into that pair first, and the
 * arithmetic, comparison, rounding and formatting tests then build their operands through the same
 * parser. Operations whose result may not fit return an optional, and the tests pin the edges at
 * which it comes back empty. Most tests walk a table of cases and print the failing input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/base/DecimalText.h"

namespace lumora::test {
namespace {

// A failed parse is recorded as a test failure, yet the caller still gets a default value, so the
// rest of the test can run. ASSERT cannot be used here because it needs a function returning void.
DecimalText Dec(const std::string& text) {
    const std::optional<DecimalText> value = DecimalText::Parse(text);
    EXPECT_TRUE(value.has_value()) << '"' << text << '"';
    return value.value_or(DecimalText());
}

TEST(DecimalText, ReadsTheServersTextExactly) {
    struct Case {
        std::string text;
        std::int64_t units;
        int decimals;
        std::string shown;
    };
    // The exponent moves the decimals: "1.5E-3" is 15 units with 1 + 3 = 4 decimals, while "1e2"
    // becomes 100 units with none. In the last case trailing zeros are dropped until the units
    // fit: 17 decimals give 1250000000000000000, and 18 would need ten times that, beyond
    // INT64_MAX.
    const std::vector<Case> cases{
        {"174.371", 174371, 3, "174.371"},
        {"0.10", 10, 2, "0.10"},
        {" 10 ", 10, 0, "10"},
        {"+2.5", 25, 1, "2.5"},
        {"-0.75", -75, 2, "-0.75"},
        {"-0.00", 0, 2, "0.00"},
        {".5", 5, 1, "0.5"},
        {"5.", 5, 0, "5"},
        {"007.20", 720, 2, "7.20"},
        {"1e2", 100, 0, "100"},
        {"1.5E-3", 15, 4, "0.0015"},
        {"9223372036854775807", INT64_MAX, 0, "9223372036854775807"},
        {"0.000000000000000001", 1, 18, "0.000000000000000001"},
        {"12.5000000000000000000", 1250000000000000000, 17, "12.50000000000000000"},
    };
    for (const Case& c : cases) {
        // Starts with a wrong value, so the check for None shows that a successful parse writes
        // it.
        DecimalProblem problem = DecimalProblem::OutOfRange;
        const std::optional<DecimalText> value = DecimalText::Parse(c.text, &problem);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(problem, DecimalProblem::None);
        EXPECT_EQ(value->Units(), c.units) << '"' << c.text << '"';
        EXPECT_EQ(value->Decimals(), c.decimals) << '"' << c.text << '"';
        EXPECT_EQ(value->ToString(), c.shown) << '"' << c.text << '"';
    }
}

TEST(DecimalText, TellsTextThatIsNoNumberFromANumberTooLargeToHold) {
    // The range cases sit just past the edges: one above INT64_MAX, one below INT64_MIN, and 19
    // decimals where 18 is the limit. An exponent too long for an integer still counts as a
    // number, so it is OutOfRange and not NotDecimal.
    const std::vector<std::pair<std::string, DecimalProblem>> cases{
        {"", DecimalProblem::NotDecimal},      {" ", DecimalProblem::NotDecimal},
        {".", DecimalProblem::NotDecimal},     {"-", DecimalProblem::NotDecimal},
        {"1,5", DecimalProblem::NotDecimal},   {"1.2.3", DecimalProblem::NotDecimal},
        {"R$1.95", DecimalProblem::NotDecimal}, {"abc", DecimalProblem::NotDecimal},
        {"1e", DecimalProblem::NotDecimal},    {"--1", DecimalProblem::NotDecimal},
        {"+-1", DecimalProblem::NotDecimal},   {"nan", DecimalProblem::NotDecimal},
        {"0x10", DecimalProblem::NotDecimal},  {"1 000", DecimalProblem::NotDecimal},
        {"9223372036854775808", DecimalProblem::OutOfRange},
        {"-9223372036854775809", DecimalProblem::OutOfRange},
        {"123456789012345678901234567890", DecimalProblem::OutOfRange},
        {"0.0000000000000000001", DecimalProblem::OutOfRange},
        {"1e400", DecimalProblem::OutOfRange},
        {"1e-400", DecimalProblem::OutOfRange},
        {"1e99999999999999999999", DecimalProblem::OutOfRange},
    };
    for (const auto& [text, expected] : cases) {
        DecimalProblem problem = DecimalProblem::None;
        EXPECT_FALSE(DecimalText::Parse(text, &problem).has_value()) << '"' << text << '"';
        EXPECT_EQ(problem, expected) << '"' << text << '"';
        EXPECT_TRUE(DecimalText::ParseOrZero(text).IsZero()) << '"' << text << '"';
    }
    EXPECT_TRUE(DecimalText::Parse("0e400").has_value()); // zero stays zero at any exponent
}

TEST(DecimalText, SumsAreExact) {
    // Operands are brought to the larger number of decimals, which the result keeps. For 1 - 2.50
    // that is 100 - 250 = -150 units at 2 decimals, shown as -1.50.
    EXPECT_EQ(Dec("0.10").Plus(Dec("0.20"))->ToString(), "0.30");
    EXPECT_EQ(Dec("0.1").Plus(Dec("0.02"))->ToString(), "0.12");
    EXPECT_EQ(Dec("174.371").Minus(Dec("0.371"))->ToString(), "174.000");
    EXPECT_EQ(Dec("1").Minus(Dec("2.50"))->ToString(), "-1.50");
    EXPECT_EQ(Dec("92233720368547758.06").Plus(Dec("0.01"))->ToString(), "92233720368547758.07");

    // Beyond what 64 bits hold, a sum is refused rather than wrapped.
    EXPECT_FALSE(Dec("9223372036854775807").Plus(Dec("1")).has_value());
    EXPECT_FALSE(Dec("-9223372036854775807").Minus(Dec("2")).has_value());
    // Both operands fit alone, but 10000000000 at 18 decimals would need 10^28 units.
    EXPECT_FALSE(Dec("10000000000").Plus(Dec("0.000000000000000001")).has_value());
}

TEST(DecimalText, ComparesByValueWhateverTheDecimals) {
    // These differ in both fields, 1 unit at 1 decimal against 10 units at 2, so equality cannot
    // compare field by field.
    EXPECT_EQ(Dec("0.1"), Dec("0.10"));
    EXPECT_LT(Dec("0.09"), Dec("0.1"));
    EXPECT_GT(Dec("-0.5"), Dec("-0.51"));
    // Scaling the left side to 18 decimals would overflow 64 bits, and the comparison must still
    // give an answer.
    EXPECT_LT(Dec("-9223372036854775807"), Dec("0.000000000000000001"));
    EXPECT_GT(Dec("9223372036854775807"), Dec("9.223372036854775807"));
}

TEST(DecimalText, RoundsHalfAwayFromZero) {
    // 1.005 to 2 decimals drops the last digit of 1005, and the 5 pushes 100 up to 101. A negative
    // that rounds to nothing loses its sign, and asking for more decimals pads with zeros.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"9.996", 2, "10.00"}, {"1.005", 2, "1.01"}, {"1.004", 2, "1.00"}, {"-1.005", 2, "-1.01"},
        {"-0.004", 2, "0.00"}, {"2.5", 0, "3"},     {"7", 3, "7.000"},    {"0.125", 1, "0.1"},
    };
    for (const auto& [text, decimals, shown] : cases) {
        EXPECT_EQ(Dec(text).Rounded(decimals)->ToString(), shown) << text << " to " << decimals;
    }
    // One more decimal means ten times the units, which no longer fits.
    EXPECT_FALSE(Dec("9223372036854775807").Rounded(1).has_value());
    EXPECT_FALSE(Dec("1").Rounded(19).has_value());
}

TEST(DecimalText, CashFormatGroupsRoundsAndSwapsSeparatorsByLanguage) {
    struct Case {
        std::string text;
        std::string language;
        int decimals;
        bool keepDecimals;
        std::string shown;
    };
    // Without keepDecimals the value is rounded to the given decimals first and the fraction is
    // then cut: 9.996 becomes 10.00 and shows 10, but 1234567.89 stays at 1,234,567. The last case
    // shows two zeros that could not be held as units.
    const std::vector<Case> cases{
        {"1234.5", "English", 2, true, "1,234.50"},
        {"1234.5", "Brazilian Portuguese", 2, true, "1.234,50"},
        {"1234.5", "Indon", 2, true, "1.234,50"},
        {"9.996", "English", 2, false, "10"},
        {"1234567.89", "Brazilian Portuguese", 2, false, "1.234.567"},
        {"1234567.89", "Russian", 2, false, "1,234,567"},
        {"174.371", "English", 3, true, "174.371"},
        {"-1234567.891", "English", 2, true, "-1,234,567.89"},
        {"0.1", "English", 0, true, "0"},
        {"123", "English", 2, true, "123.00"},
        {"9223372036854775807", "English", 2, true, "9,223,372,036,854,775,807.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dec(c.text).Format(CashFormatFor(c.language, c.decimals, c.keepDecimals)), c.shown)
            << c.text << " in " << c.language;
    }
}

TEST(DecimalText, WholeFormatGroupsByThree) {
    // INT64_MIN has no positive counterpart in 64 bits, so its digits cannot come from simply
    // negating it.
    const std::vector<std::tuple<std::int64_t, char, std::string>> cases{
        {0, ',', "0"},           {999, ',', "999"},           {1000, ',', "1,000"},
        {1234567, ',', "1,234,567"}, {1234567, '.', "1.234.567"}, {-1234, ',', "-1,234"},
        {INT64_MIN, ',', "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, separator, shown] : cases) EXPECT_EQ(FormatWhole(value, separator), shown) << value;
}

} // namespace
} // namespace lumora::test
