#pragma once
// The lucky slot's vocabulary: the reel symbols, the push types (sent with the
// slot request, and the texts of a "push_Finish"), and where each symbol
// stands on a reel strip.
#include <optional>
#include <string_view>

namespace lumora {

enum class SlotType { rwd_seven = 0, rwd_coin = 1, rwd_withdraw = 2, rwd_durian = 3, max = 4 };
enum class PushSlotType { slots = 0, pushslots = 1, max = 2 };

[[nodiscard]] constexpr std::string_view PushSlotTypeName(const PushSlotType type) {
    return type == PushSlotType::pushslots ? "pushslots" : "slots";
}

// The symbol of a server's reward name; none for a name the game does not know.
[[nodiscard]] constexpr std::optional<SlotType> ParseSlotType(const std::string_view name) {
    if (name == "rwd_seven") return SlotType::rwd_seven;
    if (name == "rwd_coin") return SlotType::rwd_coin;
    if (name == "rwd_withdraw") return SlotType::rwd_withdraw;
    if (name == "rwd_durian") return SlotType::rwd_durian;
    return std::nullopt;
}

// Stop positions, as a fraction of the reel strip's height; a symbol's result
// index is its stop position x 4 (its SlotType value).
struct StaticConst {
    static constexpr float rwd_seven = 0.0f;
    static constexpr float rwd_coin = 0.25f;
    static constexpr float rwd_withdraw = 0.5f;
    static constexpr float rwd_durian = 0.75f;
    static constexpr int luckwithdraw = 2; // the result index of a cash win
};

} // namespace lumora
