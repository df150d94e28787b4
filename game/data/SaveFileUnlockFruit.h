#pragma once
// The fruit unlock ladder (2, 4, ..., 2048: position i belongs to fruit size
// i) and the local unlock value kept under "SaveFile_UnlockLevel" for the
// development mode.
#include <array>
#include <cstdint>

#include "game/base/FruitTypes.h"

namespace lumora {

class SaveFileUnlockFruit {
public:
    static constexpr std::array<std::int32_t, SUM_COUNT> valueType{2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
    static constexpr const char* kLocalKey = "SaveFile_UnlockLevel";
    // The position a value that is not on the ladder stands for.
    static constexpr int kOffLadderIndex = 4;

    // The ladder value to report for a new fruit against the account's value:
    // 0 when the fruit is below it or the account has unlocked the durian.
    [[nodiscard]] static std::int32_t GetAmountFromUnlockFruit(std::int32_t serverValue, FruitSeriesType newFruit);
    // The position of v on the ladder, or 4 when it is not on it.
    [[nodiscard]] static int Amount2Index(std::int32_t v);
    // The local value (0 when never stored).
    [[nodiscard]] static std::int32_t GetUnlockFruit();
    // Adds amount to the local value.
    static void SetUnlockFruitByAmount(std::int32_t amount);
    static void DeleteAll();
};

} // namespace lumora
