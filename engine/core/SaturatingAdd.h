#pragma once
// Counters kept in stored ints (scores, progress) may be edited to any value;
// adding to one at the maximum stays at the maximum instead of overflowing.
#include <limits>

namespace lumora {

[[nodiscard]] constexpr int SaturatingAdd(const int a, const int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace lumora
