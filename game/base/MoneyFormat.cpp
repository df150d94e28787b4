/*
 * Formats amounts for labels from two shared settings, the current language and the user record's
 * decimals. The short forms look these up at each call and pass them to the explicit forms, which
 * leave the digits to DecimalText. Text already made does not change when a setting does.
 */
#include "game/base/MoneyFormat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

namespace lumora {

// None clears the setting and brings back the default. Out-of-range values are logged and clamped:
// 25 becomes 18, -1 becomes 0.
void MoneyFormat::SetUserDecimals(const std::optional<int> decimals) {
    if (decimals && (*decimals < 0 || *decimals > DecimalText::kMaxDecimals)) {
        // A record with decimals outside what an exact amount can hold keeps the label readable.
        Log::Error("MoneyFormat: decimals " + std::to_string(*decimals) + " out of range, kept within 0.." +
                   std::to_string(DecimalText::kMaxDecimals));
        s_userDecimals = std::clamp(*decimals, 0, DecimalText::kMaxDecimals);
        return;
    }
    s_userDecimals = decimals;
}

int MoneyFormat::CashDecimals() { return s_userDecimals.value_or(2); }

std::string MoneyFormat::Whole(const std::int64_t value) { return Whole(value, Localization::Language()); }

std::string MoneyFormat::Whole(const std::int64_t value, const std::string_view language) {
    // Only the group separator is used, so the decimals passed here have no effect.
    return FormatWhole(value, CashFormatFor(language, 0, false).groupSeparator);
}

std::string MoneyFormat::Cash(const DecimalText& amount, const bool keepDecimals) {
    return Cash(amount, keepDecimals, Localization::Language(), CashDecimals());
}

std::string MoneyFormat::Cash(const std::string_view amountText, const bool keepDecimals) {
    // Unreadable text therefore shows as a formatted zero, "0.00" at 2 decimals, and not as an
    // empty label.
    return Cash(DecimalText::ParseOrZero(amountText), keepDecimals);
}

std::string MoneyFormat::Cash(const DecimalText& amount, const bool keepDecimals, const std::string_view language,
                              const int decimals) {
    return amount.Format(CashFormatFor(language, decimals, keepDecimals));
}

} // namespace lumora
