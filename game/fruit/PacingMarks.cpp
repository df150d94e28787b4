/*
 * Keeps the pacing marks of the merge interstitials as integers in the plain preference store,
 * with no copy held here, so a read goes to the store each time. The per-size methods share one
 * key lookup, and the reset goes through the ordinary setters.
 */
#include "game/fruit/PacingMarks.h"

#include "engine/store/Prefs.h"
#include "game/data/DataKeys.h"

namespace lumora {
namespace {

// Null stands for a size without a counter: CompoundTime then gives 0 and SetCompoundTime writes
// nothing.
const char* CompoundTimeKey(const int size) {
    switch (size) {
    case 7: return DataKeys::Compound7Time;
    case 8: return DataKeys::Compound8Time;
    case 9: return DataKeys::Compound9Time;
    default: return nullptr;
    }
}

} // namespace

bool PacingMarks::FirstCompoundInter() { return Prefs::Plain().GetInt(DataKeys::FirstCompoundInter, 1) == 1; }

void PacingMarks::SetFirstCompoundInter(const bool value) {
    Prefs::Plain().SetInt(DataKeys::FirstCompoundInter, value ? 1 : -1);
}

int PacingMarks::CurrentCompoundInterMax() { return Prefs::Plain().GetInt(DataKeys::CurrentCompoundInterMax, 0); }

void PacingMarks::SetCurrentCompoundInterMax(const int value) {
    Prefs::Plain().SetInt(DataKeys::CurrentCompoundInterMax, value);
}

int PacingMarks::CompoundTime(const int size) {
    const char* key = CompoundTimeKey(size);
    return key != nullptr ? Prefs::Plain().GetInt(key, 0) : 0;
}

void PacingMarks::SetCompoundTime(const int size, const int value) {
    if (const char* key = CompoundTimeKey(size)) Prefs::Plain().SetInt(key, value);
}

void PacingMarks::ResetForNewMatch() {
    SetFirstCompoundInter(true);
    SetCurrentCompoundInterMax(0);
    for (const int size : {7, 8, 9}) SetCompoundTime(size, 0);
}

std::int64_t PacingRemainder(const std::int64_t a, const std::int64_t b) {
    if (b == 0) return a;
    // For example, -7 and 3 give -1, while 7 and -3 give 1.
    return a % b; // C++ keeps the sign of a; 64-bit operands of 32-bit values never overflow
}

} // namespace lumora
