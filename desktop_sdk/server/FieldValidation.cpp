/*
 * Checks typed payout details by their text alone. IsPixKey picks the checker from the key type.
 * CPF and phone texts are first reduced to digits by DigitsOf, whose empty result for a disallowed
 * character then fails their length checks. Email addresses and random keys are scanned in place.
 */
#include "desktop_sdk/server/FieldValidation.h"

#include <algorithm>
#include <vector>

namespace lumora::desktop {
namespace {

bool IsDigit(const char c) { return c >= '0' && c <= '9'; }
bool IsHex(const char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The digits of text when every other character is one of allowed; empty otherwise.
std::string DigitsOf(const std::string_view text, const std::string_view allowed) {
    std::string digits;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits += c;
        } else if (allowed.find(c) == std::string_view::npos) {
            return {};
        }
    }
    return digits;
}

// Weights fall from count + 1 to 2. For 111444777 the sum is 162, the remainder 8 and the digit 3;
// with that 3 appended, the second pass gives 204, 6 and 5.
int CpfCheckDigit(const std::string& digits, const std::size_t count) {
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += (digits[i] - '0') * static_cast<int>(count + 1 - i);
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

} // namespace

bool IsCpf(const std::string_view text) {
    const std::string digits = DigitsOf(text, ".-");
    if (digits.size() != 11) return false;
    // Eleven equal digits satisfy the checksum, so they need their own test.
    if (std::all_of(digits.begin(), digits.end(), [&](const char c) { return c == digits[0]; })) return false;
    return CpfCheckDigit(digits, 9) == digits[9] - '0' && CpfCheckDigit(digits, 10) == digits[10] - '0';
}

bool IsPhoneNumber(const std::string_view text) {
    const std::string_view body = !text.empty() && text.front() == '+' ? text.substr(1) : text;
    // After an optional plus the text must open with a digit or "(", so a second plus or a leading
    // space is refused.
    if (body.empty() || (!IsDigit(body.front()) && body.front() != '(')) return false;
    const std::string digits = DigitsOf(body, " -()");
    return digits.size() >= 10 && digits.size() <= 13;
}

bool IsEmailAddress(const std::string_view text) {
    if (text.size() > 254) return false;
    const auto at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find('@', at + 1) != std::string_view::npos) return false;
    const auto bad = [](const char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == ',' || c == ';';
    };
    if (std::any_of(text.begin(), text.end(), bad)) return false;
    const std::string_view domain = text.substr(at + 1);
    if (domain.find('.') == std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= gives a trailing dot one more round: in "b." start becomes 2, equal to the size, and
    // the empty last label is refused.
    while (start <= domain.size()) {
        const auto dot = domain.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? domain.size() : dot;
        if (end == start) return false; // an empty label: "a@.b", "a@b..c", "a@b."
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

bool IsRandomKey(const std::string_view text) {
    static const std::vector<std::size_t> kGroups{8, 4, 4, 4, 12};
    std::size_t at = 0;
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        if (group > 0) {
            if (at >= text.size() || text[at] != '-') return false;
            ++at;
        }
        for (std::size_t i = 0; i < kGroups[group]; ++i, ++at) {
            if (at >= text.size() || !IsHex(text[at])) return false;
        }
    }
    return at == text.size();
}

bool IsPixKey(const std::string_view type, const std::string_view key) {
    if (type == kPixKeyCpf) return IsCpf(key);
    if (type == kPixKeyPhone) return IsPhoneNumber(key);
    if (type == kPixKeyEmail) return IsEmailAddress(key);
    if (type == kPixKeyRandom) return IsRandomKey(key);
    // An unknown type is refused, and the type names are compared case-sensitively.
    return false;
}

} // namespace lumora::desktop
