#pragma once
// Money as whole thousandths of the currency unit ("mills"): exact decimal
// text in, exact decimal text out, no binary floating point in between.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::desktop {

inline constexpr std::int64_t kMillsPerUnit = 1000;
// Largest amount the server handles (keeps every sum far from overflow).
inline constexpr std::int64_t kMaxMills = 1'000'000'000'000;

// "12", "12.5", "0.125": non-negative, at most three decimals. Anything else
// (signs, exponents, spaces, more digits) is nullopt.
[[nodiscard]] std::optional<std::int64_t> ParseMoney(std::string_view text);
// Decimal text with `decimals` digits (0..3), cut towards zero so that no more
// is ever shown than is held: 1371 mills, 2 decimals -> "1.37".
[[nodiscard]] std::string FormatMoney(std::int64_t mills, int decimals);
// The money value of coins at coinsPerUnit coins to one unit, at `decimals`
// digits (0..3) rounded half away from zero, as the game's cash figures round
// the same coins: both sides show one figure for one balance.
[[nodiscard]] std::string CoinsMoneyText(std::int64_t coins, std::int64_t coinsPerUnit, int decimals);

} // namespace lumora::desktop
