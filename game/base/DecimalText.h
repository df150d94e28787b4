#pragma once
// Money as the server writes it: decimal text such as "174.371", read exactly
// into a whole count of units at a given number of decimals, so that "0.10"
// plus "0.20" is "0.30" and never 0.30000000000000004. No binary floating
// point lies between the server's text and a money label.
//
// Accepted text: optional blanks around, an optional sign, digits with an
// optional '.' (".5" and "5." are read), an optional exponent ("1e2"); at
// most 18 decimals and at most 18 significant digits.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

enum class DecimalProblem {
    None,
    NotDecimal, // empty, letters, two points, a comma...
    OutOfRange, // a well-formed number too large or too finely divided to hold exactly
};

// Separators and decimals of the cash format of money labels.
struct CashFormat {
    int decimals = 2;            // digits after the decimal point (0..18), after rounding half away from zero
    bool keepDecimals = true;    // false: everything from the decimal point on is cut off after rounding
    char groupSeparator = ',';   // between groups of three digits
    char decimalSeparator = '.'; // before the decimals
};

// "." between groups and "," before decimals for "Indon" and "Brazilian
// Portuguese"; "," and "." for every other language.
[[nodiscard]] CashFormat CashFormatFor(std::string_view language, int decimals, bool keepDecimals);

// Whole format of an integer: groups of three with the separator, no fraction.
[[nodiscard]] std::string FormatWhole(std::int64_t value, char groupSeparator = ',');

class DecimalText {
public:
    static constexpr int kMaxDecimals = 18;

    DecimalText() = default; // zero, no decimals

    // The exact value of the text, or none with the reason in problem.
    [[nodiscard]] static std::optional<DecimalText> Parse(std::string_view text, DecimalProblem* problem = nullptr);
    // Money text that does not parse counts as 0.
    [[nodiscard]] static DecimalText ParseOrZero(std::string_view text);
    // units / 10^decimals; none when decimals is outside 0..18.
    [[nodiscard]] static std::optional<DecimalText> FromUnits(std::int64_t units, int decimals);
    [[nodiscard]] static DecimalText FromWhole(std::int64_t value) { return DecimalText(value, 0); }

    [[nodiscard]] std::int64_t Units() const { return m_Units; }
    [[nodiscard]] int Decimals() const { return m_Decimals; }
    [[nodiscard]] bool IsZero() const { return m_Units == 0; }
    [[nodiscard]] bool IsNegative() const { return m_Units < 0; }

    // Exact sums at the larger number of decimals; none on overflow.
    [[nodiscard]] std::optional<DecimalText> Plus(const DecimalText& other) const;
    [[nodiscard]] std::optional<DecimalText> Minus(const DecimalText& other) const;
    // Rounded half away from zero to the given decimals (0..18); none on overflow.
    [[nodiscard]] std::optional<DecimalText> Rounded(int decimals) const;

    // By value: "0.1" equals "0.10".
    [[nodiscard]] std::strong_ordering operator<=>(const DecimalText& other) const;
    [[nodiscard]] bool operator==(const DecimalText& other) const { return (*this <=> other) == 0; }

    // With its own decimals and '.': "0.30", "-1.5", "12".
    [[nodiscard]] std::string ToString() const;
    // The cash format of a money label: 1234.5 with 2 decimals is "1,234.50";
    // 9.996 with 2 decimals and keepDecimals false is "10".
    [[nodiscard]] std::string Format(const CashFormat& format) const;

private:
    DecimalText(const std::int64_t units, const int decimals) : m_Units(units), m_Decimals(decimals) {}

    std::int64_t m_Units = 0;
    int m_Decimals = 0;
};

} // namespace lumora
