/*
 * Computes how far an animated number has moved at a given time, with linear, ease-in or ease-out
 * timing, and builds the variant asked for. The integer variants share Progress and cut their
 * result to a whole number through TruncToInt.
 */
#include "game/ui/money/ChangeType.h"

#include <cmath>
#include <limits>

namespace lumora {
namespace {

// Truncation into int that cannot overflow: the offset never exceeds the span of two ints.
int TruncToInt(const double value) {
    const double t = std::trunc(value);
    // Converting a double outside int's range is undefined behaviour, so both ends are clamped
    // before the cast.
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

} // namespace

float ChangeTypeBase::Progress(const float time) const {
    // A zero duration is over at once.
    return duration > 0.0F ? time / duration : 1.0F;
}

int LinearType::ChangeText(const float time) const {
    return TruncToInt(static_cast<double>(Progress(time)) * Delta());
}

int EaseinType::ChangeText(const float time) const {
    const double u = Progress(time);
    // Progress squared gives the slow start: halfway through, a Delta() of 100 yields 25.
    return TruncToInt(u * (u * Delta()));
}

int EaseoutType::ChangeText(const float time) const {
    constexpr double kHalfPi = 1.5707963267948966;
    // A quarter sine wave starts fast and slows down: halfway through, a Delta() of 100 yields 70,
    // and the end yields 100.
    return TruncToInt(std::sin(static_cast<double>(Progress(time)) * kHalfPi) * Delta());
}

float EaseinTypeF::ChangeText(const float time) const {
    const float u = duration > 0.0F ? time / duration : 1.0F;
    // The result is the offset from startNum, which is not added: from 100 to 200, halfway gives
    // 25.
    return u * ((targetNum - startNum) * u);
}

std::unique_ptr<ChangeTypeBase> MakeChangeType(const ChangeType type, const int start, const int target,
                                               const float duration) {
    switch (type) {
        case ChangeType::Linear: return std::make_unique<LinearType>(start, target, duration);
        case ChangeType::Easeout: return std::make_unique<EaseoutType>(start, target, duration);
        // Ease-in shares the final return, so an unlisted value also gets a valid object.
        case ChangeType::Easein: break;
    }
    return std::make_unique<EaseinType>(start, target, duration);
}

} // namespace lumora
