/*
 * Checks the easing curves in two ways: a table pins single points of the curves, and a loop over
 * the enum checks that each one runs from 0 to 1. Every check goes through Evaluate, which takes a
 * curve and a progress value. Tolerances absorb the rounding of float arithmetic.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseAtFixedProgress : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtFixedProgress, GivesTheCurveValue) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

// The numbers follow from the curves: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InOutQuad
// at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
INSTANTIATE_TEST_SUITE_P(Table, EaseAtFixedProgress,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                                           EaseCase{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                                           // progress outside [0, 1] is clamped
                                           EaseCase{Ease::InQuad, 1.5f, 1.0f}, EaseCase{Ease::OutQuad, -0.5f, 0.0f}));

TEST(EaseEnds, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enum counting up from 0 without gaps and on OutBounce being last; a
    // curve added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << "ease " << i;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << "ease " << i;
    }
}

} // namespace
} // namespace lumora
