#pragma once
// The two number formats of every money label. The whole format groups an
// integer by three; the cash format shows a decimal amount rounded to the
// user record's decimals. Both swap their separators for "Indon" and
// "Brazilian Portuguese". Cash arrives as the server's text and stays exact
// decimal all the way to the label.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/DecimalText.h"

namespace lumora {

class MoneyFormat {
public:
    // The decimals the server asks for in its user record; before the first
    // record (or after Reset) cash shows 2.
    static void SetUserDecimals(std::optional<int> decimals);
    [[nodiscard]] static int CashDecimals();

    // 1234567 -> "1,234,567" ("1.234.567" for the two languages).
    [[nodiscard]] static std::string Whole(std::int64_t value);
    // The cash format of an exact amount with the current decimals; with
    // keepDecimals false everything from the decimal point on is cut off
    // after rounding (9.996 -> "10").
    [[nodiscard]] static std::string Cash(const DecimalText& amount, bool keepDecimals);
    // The server's cash text in cash format; text that does not parse counts as 0.
    [[nodiscard]] static std::string Cash(std::string_view amountText, bool keepDecimals);

    // The same with an explicit language and decimals.
    [[nodiscard]] static std::string Whole(std::int64_t value, std::string_view language);
    [[nodiscard]] static std::string Cash(const DecimalText& amount, bool keepDecimals, std::string_view language,
                                          int decimals);

private:
    inline static std::optional<int> s_userDecimals;
};

} // namespace lumora
