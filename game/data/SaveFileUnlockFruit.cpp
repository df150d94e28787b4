/*
 * Compares a new fruit with the account's unlock value on the doubling ladder, and separately
 * keeps a running local sum in the plain preferences. The ladder lookups touch no storage;
 * reading, adding and deleting share one key.
 */
#include "game/data/SaveFileUnlockFruit.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace lumora {

std::int32_t SaveFileUnlockFruit::GetAmountFromUnlockFruit(const std::int32_t serverValue, const FruitSeriesType newFruit) {
    const int index = static_cast<int>(newFruit);
    if (index < 0 || index >= SUM_COUNT) return 0;
    const std::int32_t a = valueType[static_cast<std::size_t>(index)];
    // An equal value passes: with serverValue 64, index 5 (64) reports 64 and index 4 (32) reports
    // 0. At 2048 the next line answers 0 for every size.
    if (a < serverValue) return 0;
    return serverValue < valueType.back() ? a : 0;
}

int SaveFileUnlockFruit::Amount2Index(const std::int32_t v) {
    const auto* it = std::find(valueType.begin(), valueType.end(), v);
    return it == valueType.end() ? kOffLadderIndex : static_cast<int>(it - valueType.begin());
}

std::int32_t SaveFileUnlockFruit::GetUnlockFruit() { return Prefs::Plain().GetInt(kLocalKey, 0); }

void SaveFileUnlockFruit::SetUnlockFruitByAmount(const std::int32_t amount) {
    // Saturates rather than wrapping: the ladder's sum stays far below the limit anyway.
    const std::int64_t sum = static_cast<std::int64_t>(GetUnlockFruit()) + amount;
    const auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    Prefs::Plain().SetInt(kLocalKey, value);
    Log::Error("存unlockFruit:" + std::to_string(value));
}

void SaveFileUnlockFruit::DeleteAll() { Prefs::Plain().DeleteKey(kLocalKey); }

} // namespace lumora
