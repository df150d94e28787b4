/*
 * Checks how drag slows a body over timed steps, and how an object's drawn position relates to its
 * simulated body when frames and physics steps differ in length. The later tests advance whole
 * frames through the scene instead of single steps.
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
    Body(ball).SetDrag(1.0f);
    Steps(50);
    EXPECT_LT(Body(ball).Velocity().x, 3.0f * 0.7f);
}

} // namespace
} // namespace lumora::test

namespace lumora::test {
namespace {

class BetweenStepsTest : public PhysicsTest {};

TEST_F(BetweenStepsTest, AFallingBodyMovesOnEveryFrameAt60FramesPerSecond) {
    // Steps of 0.02 s fall in five of every six frames of 1/60 s; drawn
    // between steps, the body still moves in the sixth.
    Object& ball = Ball("ball", {0.0f, 50.0f});
    float last = Y(ball);
    for (int frame = 0; frame < 60; ++frame) {
        m_Scene.Frame(1.0f / 60.0f);
        // The first frame's 1/60 s is shorter than one 0.02 s step, so the ball need not have
        // moved yet.
        if (frame > 2) {
            EXPECT_LT(Y(ball), last) << "frame " << frame;
        }
        last = Y(ball);
    }
    // 0.25 units in a 0.02 s step allows for a fall of up to 12.5 units/s.
    EXPECT_NEAR(Y(ball), Body(ball).Position().y, 0.25f) << "at most one step behind the body";
}

TEST_F(BetweenStepsTest, CodeMovingAnObjectBetweenStepsStillTeleportsItsBody) {
    Object& ball = Ball("ball", {0.0f, 50.0f});
    for (int frame = 0; frame < 10; ++frame) m_Scene.Frame(1.0f / 60.0f);
    ball.SetPosition({2.0f, 10.0f, 0.0f});
    m_Scene.Frame(1.0f / 60.0f);
    // Two frames last 0.033 s, so at least one step runs after the move; without the teleport the
    // body would still be near 50.
    m_Scene.Frame(1.0f / 60.0f);
    EXPECT_NEAR(Body(ball).Position().x, 2.0f, 1e-4f);
    EXPECT_LT(Body(ball).Position().y, 10.0f);
    EXPECT_GT(Body(ball).Position().y, 9.0f);
}

} // namespace
} // namespace lumora::test
