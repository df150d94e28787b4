#pragma once
// The stored marks of the merge interstitial pacing (unprefixed keys of the
// plain store): the first merge interstitial of the match still to come, the
// size that brought the last size-paced one, and the merge counters of sizes
// 7, 8 and 9. All five start afresh at game over.
#include <cstdint>

namespace lumora {

class PacingMarks {
public:
    // Stored as 1 (true) or -1 (false); absent reads true.
    [[nodiscard]] static bool FirstCompoundInter();
    static void SetFirstCompoundInter(bool value);

    [[nodiscard]] static int CurrentCompoundInterMax();
    static void SetCurrentCompoundInterMax(int value);

    // Counter of merges into size 7, 8 or 9 (`Compound7Time` ...); 0 for any other size.
    [[nodiscard]] static int CompoundTime(int size);
    static void SetCompoundTime(int size, int value);

    // FirstCompoundInter true, the others 0.
    static void ResetForNewMatch();
};

// a mod b with the pacing's rule: a mod 0 = a, otherwise the remainder takes the sign of a.
[[nodiscard]] std::int64_t PacingRemainder(std::int64_t a, std::int64_t b);

} // namespace lumora
