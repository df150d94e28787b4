#pragma once
// The exchange screens' figures: a progress text (0..1) as a share of the
// slider and as a percent with three decimals ("50.000%").
#include <string>
#include <string_view>

namespace lumora {

// The progress text read as a number; 0 when it does not read (or is not finite).
[[nodiscard]] float ExchangeProgress(std::string_view text);
// The progress x 100 with three decimals and "%".
[[nodiscard]] std::string ExchangePercentText(float progress);
// The picture of a prize: "Exchange/icon/" + name + "Icon".
[[nodiscard]] std::string ExchangeIconPath(std::string_view name);

} // namespace lumora
