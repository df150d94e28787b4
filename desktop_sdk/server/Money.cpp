/*
 * Converts between decimal text, whole mills and coins using integer arithmetic alone. ParseMoney
 * refuses what it cannot hold exactly, FormatMoney cuts surplus digits, and CoinsMoneyText rounds
 * first and then formats through FormatMoney.
 */
#include "desktop_sdk/server/Money.h"

#include <algorithm>

namespace lumora::desktop {

std::optional<std::int64_t> ParseMoney(const std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Twelve whole digits times 1000 stay below 10^15, so the sums below cannot overflow before
    // the kMaxMills test.
    if (whole.empty() || whole.size() > 12 || fraction.size() > 3) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    std::int64_t mills = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        mills = mills * 10 + (c - '0');
    }
    std::int64_t scale = kMillsPerUnit;
    mills *= scale;
    // Each digit is worth a tenth of the one before: "0.05" adds 0 * 100, then 5 * 10, giving 50
    // mills.
    for (const char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        scale /= 10;
        mills += (c - '0') * scale;
    }
    if (mills > kMaxMills) return std::nullopt;
    return mills;
}

std::string FormatMoney(const std::int64_t mills, const int decimals) {
    const int digits = std::clamp(decimals, 0, 3);
    const bool negative = mills < 0;
    const std::int64_t magnitude = negative ? -mills : mills;
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / kMillsPerUnit);
    if (digits > 0) {
        // Adding 1000 and dropping the first digit keeps leading zeros: 5 becomes "1005", then
        // "005".
        std::string fraction = std::to_string(kMillsPerUnit + magnitude % kMillsPerUnit).substr(1);
        text += "." + fraction.substr(0, static_cast<std::size_t>(digits));
    }
    return text;
}

std::string CoinsMoneyText(const std::int64_t coins, const std::int64_t coinsPerUnit, const int decimals) {
    const int digits = std::clamp(decimals, 0, 3);
    if (coinsPerUnit <= 0) return FormatMoney(0, digits);
    std::int64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    // coins stay within a 32-bit balance, so coins * 1000 cannot overflow.
    const std::int64_t numerator = coins * scale;
    // At 10000 coins a unit and 2 decimals, 12350 coins give 123 steps, rest 5000; twice that
    // reaches 10000, so 124 steps, "1.24".
    std::int64_t steps = numerator / coinsPerUnit;
    const std::int64_t rest = numerator % coinsPerUnit;
    const std::int64_t twice = (rest < 0 ? -rest : rest) * 2;
    if (twice >= coinsPerUnit) steps += numerator < 0 ? -1 : 1;
    return FormatMoney(steps * (kMillsPerUnit / scale), digits);
}

} // namespace lumora::desktop
