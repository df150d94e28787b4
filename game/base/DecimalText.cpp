/*
 * Reads decimal text into a 64-bit count of units plus a number of decimals, and does exact
 * arithmetic and formatting on that pair. Parsing trims the text, splits it into views of digits
 * and an exponent, then builds one mantissa and shifts its point until both parts fit. Sums and
 * comparisons bring both sides to the larger number of decimals in 128-bit integers, and sums are
 * narrowed only after a range check. Rounding and formatting share one helper, so a label and a
 * rounded amount agree.
 */
#include "game/base/DecimalText.h"

#include <limits>

#include "game/base/NumberText.h"

namespace lumora {
namespace {

// Wide enough for any unit count at 18 decimals rescaled to 18 more.
__extension__ typedef __int128 Wide;

// Held as Wide so that range checks compare in 128 bits, before a value is narrowed.
constexpr Wide kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr Wide kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr int kMaxExponent = 64; // beyond this nothing but zero fits

// Gives 1 for zero or a negative n, so callers must get the sign of a shift right themselves. The
// largest power that fits Wide is 10^38.
constexpr Wide Pow10(const int n) {
    Wide value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return value;
}

// Digits beyond this cannot be an amount that fits, whatever the exponent.
constexpr Wide kDigitGuard = Pow10(37);

constexpr bool IsDigit(const char c) { return c >= '0' && c <= '9'; }
constexpr bool FitsInt64(const Wide value) { return value >= kInt64Min && value <= kInt64Max; }

// The value of units at the given decimals (≥ its own), exactly.
Wide Scaled(const DecimalText& value, const int decimals) {
    // A 64-bit count times at most 10^18 stays below 10^37, so two scaled values can also be added
    // or subtracted without overflowing Wide.
    return static_cast<Wide>(value.Units()) * Pow10(decimals - value.Decimals());
}

// units / 10^drop rounded half away from zero.
Wide DropDecimals(const Wide units, const int drop) {
    // A negative drop adds decimals: 15 with drop -1 becomes 150, the same amount written one
    // place finer.
    if (drop <= 0) return units * Pow10(-drop);
    const Wide divisor = Pow10(drop);
    Wide quotient = units / divisor;
    const Wide rest = units % divisor;
    // Division truncates toward zero and the rest keeps the sign of units, so the step goes away
    // from zero. For -15 with drop 1 the quotient is -1 and the rest -5; 5 * 2 reaches 10, which
    // gives -2.
    if ((rest < 0 ? -rest : rest) * 2 >= divisor) quotient += units < 0 ? -1 : 1;
    return quotient;
}

std::string Digits(Wide magnitude) {
    // The loop below writes nothing for zero, which would leave a label without a digit. The
    // magnitude must not be negative.
    if (magnitude == 0) return "0";
    std::string digits;
    while (magnitude > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return digits;
}

std::string Grouped(const std::string& digits, const char separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, so groups line up from the right: "1234567" gets
        // separators before '2' and '5'. Testing i > 0 keeps "123456" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
        out.push_back(digits[i]);
    }
    return out;
}

// The two views point into the text given to Split, so they must not outlive it.
struct Pieces {
    bool negative = false;
    std::string_view whole, fraction;
    int exponent = 0;
};

// Splits the text into sign, digits and exponent; none when it is not a
// decimal number at all.
std::optional<Pieces> Split(std::string_view text, DecimalProblem& problem) {
    // Set up front so that every early return reports it; only a text read to its end clears it.
    problem = DecimalProblem::NotDecimal;
    Pieces pieces;
    // Only '-' is handled here, because TrimNumberText has already taken off a leading '+'.
    if (!text.empty() && text.front() == '-') {
        pieces.negative = true;
        text.remove_prefix(1);
    }
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    pieces.whole = text.substr(0, i);
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        pieces.fraction = text.substr(start, i - start);
    }
    // One side of the point may be empty, but not both: ".5" and "5." pass, "." and "-" do not.
    if (pieces.whole.empty() && pieces.fraction.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        long exponent = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // Past 100000 further digits are consumed but not added, so a long exponent cannot
            // overflow and the cursor still reaches the end of the text.
            if (exponent <= 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        // An 'e' needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i == start) return std::nullopt;
        if (exponent > 100000) exponent = 100000;
        pieces.exponent = static_cast<int>(negativeExponent ? -exponent : exponent);
    }
    // Anything left over, such as a second point or a comma, makes the whole text invalid instead
    // of cutting it short.
    if (i != text.size()) return std::nullopt;
    problem = DecimalProblem::None;
    return pieces;
}

} // namespace

CashFormat CashFormatFor(const std::string_view language, const int decimals, const bool keepDecimals) {
    const bool swapped = language == "Indon" || language == "Brazilian Portuguese";
    return CashFormat{decimals, keepDecimals, swapped ? '.' : ',', swapped ? ',' : '.'};
}

std::string FormatWhole(const std::int64_t value, const char groupSeparator) {
    // Widened before the sign is dropped, since the lowest 64-bit value has no positive 64-bit
    // counterpart.
    const Wide wide = value;
    const std::string grouped = Grouped(Digits(wide < 0 ? -wide : wide), groupSeparator);
    return value < 0 ? "-" + grouped : grouped;
}

std::optional<DecimalText> DecimalText::Parse(const std::string_view text, DecimalProblem* const problem) {
    DecimalProblem why = DecimalProblem::None;
    const auto report = [&](const DecimalProblem found) {
        if (problem != nullptr) *problem = found;
        return std::nullopt;
    };
    const std::optional<Pieces> pieces = Split(TrimNumberText(text), why);
    if (!pieces) return report(why);

    Wide mantissa = 0;
    int decimals = static_cast<int>(pieces->fraction.size());
    for (const std::string_view part : {pieces->whole, pieces->fraction}) {
        for (const char c : part) {
            mantissa = mantissa * 10 + (c - '0');
            // Checking after each digit is soon enough: 10^37 * 10 + 9 still fits Wide. Leading
            // zeros leave the mantissa at 0 and do not count.
            if (mantissa > kDigitGuard) return report(DecimalProblem::OutOfRange);
        }
    }
    if (mantissa == 0) {
        // Zero at any exponent; keep the written decimals when they can be held.
        if (problem != nullptr) *problem = DecimalProblem::None;
        // "0.00" keeps its two decimals and prints the same again. A minus sign is dropped, so
        // there is no negative zero.
        return DecimalText(0, decimals > kMaxDecimals ? kMaxDecimals : decimals);
    }
    // Bounds the shift before it is used. Zero has returned already, so "0e999" is still accepted.
    if (pieces->exponent > kMaxExponent || pieces->exponent < -kMaxExponent) return report(DecimalProblem::OutOfRange);
    // A positive exponent moves the point right: "1.5e3" is mantissa 15 with 1 - 3 = -2 decimals,
    // which the second loop turns into 1500 with 0.
    decimals -= pieces->exponent;
    // Trailing zeros go only where the written decimals cannot be held.
    while ((decimals > kMaxDecimals || mantissa > kInt64Max) && decimals > 0 && mantissa % 10 == 0) {
        // Dividing out a zero and one decimal together leaves the value unchanged: 1.5 written
        // with 20 decimals loses two zeros and fits at 18.
        mantissa /= 10;
        --decimals;
    }
    while (decimals < 0 && mantissa <= kInt64Max) {
        mantissa *= 10;
        ++decimals;
    }
    if (decimals > kMaxDecimals || decimals < 0 || mantissa > kInt64Max) return report(DecimalProblem::OutOfRange);
    if (problem != nullptr) *problem = DecimalProblem::None;
    const auto units = static_cast<std::int64_t>(mantissa);
    // The mantissa is at most the largest 64-bit value here, so negating it cannot overflow.
    return DecimalText(pieces->negative ? -units : units, decimals);
}

DecimalText DecimalText::ParseOrZero(const std::string_view text) { return Parse(text).value_or(DecimalText()); }

std::optional<DecimalText> DecimalText::FromUnits(const std::int64_t units, const int decimals) {
    if (decimals < 0 || decimals > kMaxDecimals) return std::nullopt;
    return DecimalText(units, decimals);
}

std::optional<DecimalText> DecimalText::Plus(const DecimalText& other) const {
    const int decimals = m_Decimals > other.m_Decimals ? m_Decimals : other.m_Decimals;
    const Wide sum = Scaled(*this, decimals) + Scaled(other, decimals);
    if (!FitsInt64(sum)) return std::nullopt;
    return DecimalText(static_cast<std::int64_t>(sum), decimals);
}

std::optional<DecimalText> DecimalText::Minus(const DecimalText& other) const {
    // -INT64_MIN does not exist, so the difference is taken in wide numbers.
    const int decimals = m_Decimals > other.m_Decimals ? m_Decimals : other.m_Decimals;
    const Wide difference = Scaled(*this, decimals) - Scaled(other, decimals);
    if (!FitsInt64(difference)) return std::nullopt;
    return DecimalText(static_cast<std::int64_t>(difference), decimals);
}

std::optional<DecimalText> DecimalText::Rounded(const int decimals) const {
    if (decimals < 0 || decimals > kMaxDecimals) return std::nullopt;
    // A larger target adds zeros and can overflow: 100 at 18 decimals needs 10^20 units, so the
    // result is none.
    const Wide units = DropDecimals(m_Units, m_Decimals - decimals);
    if (!FitsInt64(units)) return std::nullopt;
    return DecimalText(static_cast<std::int64_t>(units), decimals);
}

std::strong_ordering DecimalText::operator<=>(const DecimalText& other) const {
    const int decimals = m_Decimals > other.m_Decimals ? m_Decimals : other.m_Decimals;
    const Wide mine = Scaled(*this, decimals);
    const Wide theirs = Scaled(other, decimals);
    if (mine < theirs) return std::strong_ordering::less;
    if (mine > theirs) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

std::string DecimalText::ToString() const {
    return Format(CashFormat{m_Decimals, true, '\0', '.'});
}

std::string DecimalText::Format(const CashFormat& format) const {
    const int decimals = format.decimals < 0 ? 0 : (format.decimals > kMaxDecimals ? kMaxDecimals : format.decimals);
    // Rounding comes before the split into whole and fraction, so a carry reaches the whole part.
    // An amount that rounds to zero loses its minus: -0.001 at 2 decimals is "0.00".
    const Wide units = DropDecimals(m_Units, m_Decimals - decimals);
    const Wide magnitude = units < 0 ? -units : units;
    const Wide unit = Pow10(decimals);
    const std::string whole = Digits(magnitude / unit);
    std::string out = units < 0 ? "-" : "";
    out += format.groupSeparator == '\0' ? whole : Grouped(whole, format.groupSeparator);
    if (format.keepDecimals && decimals > 0) {
        const std::string fraction = Digits(magnitude % unit);
        out += format.decimalSeparator;
        // Digits drops leading zeros, so they are put back: 1.05 leaves a fraction of 5, padded to
        // "05".
        out.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        out += fraction;
    }
    return out;
}

} // namespace lumora
