/*
 * Spins and pushes a weightless ball and compares its speeds after timed runs, first with the
 * default drag, then with linear drag set.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

class DragTest : public PhysicsTest {};

TEST_F(DragTest, ASpinningBodySlowsUnderTheDefaultAngularDragButKeepsItsLinearSpeed) {
    Object& ball = Ball("ball", {0.0f, 50.0f});
    Body(ball).SetGravityScale(0.0f);
    Body(ball).SetVelocity({3.0f, 0.0f});
    Body(ball).SetAngularVelocity(360.0f);
    Steps(100); // 2 s
    EXPECT_LT(Body(ball).AngularVelocity(), 360.0f * 0.95f) << "angular drag 0.05 per second by default";
    EXPECT_NEAR(Body(ball).Velocity().x, 3.0f, 1e-4f) << "no linear drag by default";
    // The 50 steps below are 1 s; drag 1 leaves about 0.37 of 3, near 1.1.
    Body(ball).SetDrag(1.0f);
    Steps(50);
    EXPECT_LT(Body(ball).Velocity().x, 3.0f * 0.7f);
}

} // namespace
} // namespace lumora::test
