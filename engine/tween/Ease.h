#pragma once
// Easing curves: map a linear progress t in [0, 1] to an eased progress.
// Every curve starts at 0 and ends at 1; the Back and Elastic curves overshoot
// on the way.
namespace lumora {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// The eased progress at t (clamped to [0, 1]).
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace lumora
