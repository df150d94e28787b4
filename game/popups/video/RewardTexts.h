#pragma once
// The figures of the reward dialogs as text: the money value of coins at the
// online coin2cash rate (exact, no binary float between the texts), the
// bonus line's value and the reward request of each position.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/DecimalText.h"

namespace lumora {

// coins / rate rounded half away from zero to format.decimals, in that cash
// format. A rate of 0 (or a text that does not parse) shows 0 with an error
// line instead of a division by zero.
[[nodiscard]] std::string CashOfCoinsText(std::int64_t coins, const DecimalText& rate, const CashFormat& format);

// The bonus line's value: " {bonus x 100}%" when bonus > 0, else " {h}h{m}m"
// of the countdown; none when both are 0 or below.
[[nodiscard]] std::optional<std::string> BonusValueText(std::string_view bonus, int bonusCountdown);

// "Extra bonus{0}" applied to the value, with the value then taken out again,
// so the label and the value label can be laid out side by side.
[[nodiscard]] std::string BonusLeadText(const std::string& pattern, const std::string& value);

// The coinReward call of an earned video at a position.
struct RewardRequest {
    std::string eventId;
    int extraId = 0;
    std::string scene;
    bool loadNextVideo = false; // the new-player gift asks for the next video at once
};
[[nodiscard]] RewardRequest RewardRequestFor(std::string_view position, int rebateGoodsId);

} // namespace lumora
