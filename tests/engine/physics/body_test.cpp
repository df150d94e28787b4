/*
 * Checks how a rigidbody moves its object, and how body and collider follow changes that code
 * makes to the object's pose, scale, parent or components. The tests build a small scene, let it
 * run long enough to settle and compare the result with plain geometry. A ball of radius 0.5 rests
 * at y = 0.5 on the floor and 1.0 above the centre of an equal ball below it. The tolerance of
 * 0.02 on rest heights leaves room for a solver that does not settle on the exact figure.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

class BodyTest : public PhysicsTest {};

constexpr float kStepGravity = 9.81f * 0.02f; // speed gained in one step at gravity scale 1

TEST_F(BodyTest, BecomingStaticDiscardsVelocityAndTheBodyResumesFromRest) {
    Object& ball = Ball("ball", {0.0f, 50.0f});
    Body(ball).SetAngularVelocity(90.0f);
    Steps(10);
    // Ten steps of 0.1962 give about -1.96, so there is real speed to discard before the type
    // changes.
    ASSERT_LT(Body(ball).Velocity().y, -1.0f);

    Body(ball).SetBodyType(RigidbodyType2D::Static);
    // Read before another step runs: the change of type itself must clear the speed.
    EXPECT_EQ(Body(ball).Velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(Body(ball).AngularVelocity(), 0.0f);
    const Vec3 parked = ball.Position();
    Steps(5);
    EXPECT_EQ(ball.Position(), parked);

    Body(ball).SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_EQ(Body(ball).Velocity(), (Vec2{0.0f, 0.0f}));
    // One step from rest gains one step's gravity; speed kept from the first fall would show here
    // as a larger value.
    Steps(1);
    EXPECT_NEAR(Body(ball).Velocity().y, -kStepGravity, 1e-4f);
}

TEST_F(BodyTest, AStaticBodyIgnoresVelocityGivenToIt) {
    Object& ball = Ball("ball", {0.0f, 5.0f});
    Body(ball).SetBodyType(RigidbodyType2D::Static);
    // If it took effect, three steps of 0.02 s at speed 3 would shift the ball by 0.18 on both
    // axes.
    Body(ball).SetVelocity({3.0f, 3.0f});
    Steps(3);
    EXPECT_EQ(Body(ball).Velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(ball.Position(), (Vec3{0.0f, 5.0f, 0.0f}));
}

TEST_F(BodyTest, GravityScaleMultipliesTheFall) {
    Object& ball = Ball("ball", {0.0f, 50.0f});
    Body(ball).SetGravityScale(4.5f);
    Steps(1);
    EXPECT_NEAR(Body(ball).Velocity().y, -4.5f * kStepGravity, 1e-4f);
}

// The flags say whether a coordinate differs from its start after the run, not how far it went.
struct LockCase {
    const char* name;
    RigidbodyConstraints2D constraints;
    bool xMoves;
    bool yMoves;
    bool turns;
};

class LockTest : public BodyTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, AFrozenAxisStaysWhereItWas) {
    const LockCase& param = GetParam();
    Object& ball = Ball("ball", {0.0f, 10.0f});
    Body(ball).SetConstraints(param.constraints);
    // Speed on both axes and a spin, so that whatever is not frozen has to change. In ten steps
    // the ball rises by nearly 1.0 and gravity takes back about 0.2, so an unfrozen y cannot
    // return to 10 by chance.
    Body(ball).SetVelocity({5.0f, 5.0f});
    Body(ball).SetAngularVelocity(180.0f);
    Steps(10);
    // Compared exactly: a frozen axis may not drift even by a rounding error.
    EXPECT_EQ(ball.Position().x != 0.0f, param.xMoves);
    EXPECT_EQ(ball.Position().y != 10.0f, param.yMoves);
    EXPECT_EQ(ball.Rotation() != 0.0f, param.turns);
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, LockTest,
    ::testing::Values(LockCase{"None", RigidbodyConstraints2D::None, true, true, true},
                      LockCase{"FreezeX", RigidbodyConstraints2D::FreezePositionX, false, true, true},
                      LockCase{"FreezeY", RigidbodyConstraints2D::FreezePositionY, true, false, true},
                      LockCase{"FreezeRotation", RigidbodyConstraints2D::FreezeRotation, true, true, false},
                      LockCase{"FreezeAll", RigidbodyConstraints2D::FreezeAll, false, false, false}),
    CaseName());

TEST_F(BodyTest, AFrozenBodyHoldsUpWhatFallsOnItAndIsReleasedByUnfreezing) {
    Floor();
    Object& frozen = Ball("frozen", {0.0f, 3.0f});
    Body(frozen).SetConstraints(RigidbodyConstraints2D::FreezeAll);
    Object& faller = Ball("faller", {0.0f, 6.0f});
    Log(frozen);
    // The faller needs about 32 steps for the 2 units down to y = 4, which is 3 plus the two
    // radii; the rest is for settling.
    Steps(100);
    EXPECT_EQ(frozen.Position(), (Vec3{0.0f, 3.0f, 0.0f}));
    EXPECT_NEAR(Y(faller), 4.0f, 0.02f) << "rests on the frozen ball";
    EXPECT_EQ(LogOf("frozen").front(), "enter faller");

    // The pair has been at rest for a while and may be asleep, so lifting the constraints must
    // also set the body moving again.
    Body(frozen).SetConstraints(RigidbodyConstraints2D::None);
    Steps(100);
    EXPECT_NEAR(Y(frozen), 0.5f, 0.02f) << "falls to the floor once released";
}

TEST_F(BodyTest, GameCodeMovingABodysObjectTeleportsTheBody) {
    Object& ball = Ball("ball", {0.0f, 50.0f});
    Steps(5);
    ball.SetPosition({4.0f, 20.0f, 1.5f});
    ball.SetRotation(30.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(Body(ball).Position().x, 4.0f);
    // Six steps of gravity give a speed of about 1.18, or 0.024 in one step. The ball therefore
    // ends just under 20, whether or not the teleport keeps the speed gained before it.
    EXPECT_LT(Body(ball).Position().y, 20.0f) << "the body fell on from where code put it";
    EXPECT_GT(Body(ball).Position().y, 19.0f);
    EXPECT_FLOAT_EQ(ball.Position().x, 4.0f);
    EXPECT_FLOAT_EQ(ball.Position().z, 1.5f) << "depth is the object's own";
    EXPECT_NEAR(Body(ball).Rotation(), 30.0f, 1e-3f);
}

TEST_F(BodyTest, AStaticBodyMovedByCodeCarriesItsCollider) {
    Floor();
    Object& held = Ball("held", {-4.0f, 3.0f});
    Body(held).SetBodyType(RigidbodyType2D::Static);
    Object& faller = Ball("faller", {0.0f, 6.0f});
    // Eight moves of 0.5 bring x from -4 to 0. The faller drops only about 0.14 meanwhile, so the
    // held ball is in place long before the two can meet.
    for (int i = 0; i < 8; ++i) { // follows a pointer across, one frame at a time
        held.SetPosition({-4.0f + 0.5f * static_cast<float>(i + 1), 3.0f, 0.0f});
        Steps(1);
    }
    Steps(100);
    EXPECT_EQ(held.Position(), (Vec3{0.0f, 3.0f, 0.0f}));
    EXPECT_NEAR(Y(faller), 4.0f, 0.02f) << "landed on the moved static ball";
}

TEST_F(BodyTest, ABodyUnderAParentMovesInWorldSpace) {
    Floor();
    Object& spawn = Object::Create("spawn");
    spawn.SetPosition({2.0f, 4.0f, 0.0f});
    Object& ball = Ball("ball", {2.0f, 6.0f}, 0.5f, &spawn);
    Steps(100);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
    // The parent stays at y = 4, so a world height of 0.5 is a local height of -3.5.
    EXPECT_NEAR(ball.LocalPosition().y, -3.5f, 0.02f);
    EXPECT_NEAR(ball.Position().x, 2.0f, 1e-4f);
}

struct ScaleCase {
    const char* name;
    float parentScale;
    float ownScale;
    float restHeight; // radius 0.5 times the world x scale
};

class ScaleTest : public BodyTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, TheCircleFollowsTheWorldScale) {
    const ScaleCase& param = GetParam();
    Floor();
    Object& parent = Object::Create("parent");
    parent.SetLocalScale({param.parentScale, param.parentScale, 1.0f});
    Object& ball = Ball("ball", {0.0f, 6.0f}, 0.5f, &parent);
    // Set after the collider was created with radius 0.5, so the shape has to take up the scale
    // later.
    ball.SetLocalScale({param.ownScale, param.ownScale, 1.0f});
    Steps(150);
    EXPECT_NEAR(Y(ball), param.restHeight, 0.02f);
    // The width is the diameter. "Mirrored" gives 0.5 times |1 * -3| = 1.5 and a width of 3: the
    // sign of the scale must not matter.
    EXPECT_NEAR(Shape(ball).Bounds().Size().x, 2.0f * param.restHeight, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleTest,
                         ::testing::Values(ScaleCase{"Unscaled", 1.0f, 1.0f, 0.5f}, ScaleCase{"Doubled", 1.0f, 2.0f, 1.0f},
                                           ScaleCase{"ParentHalves", 0.5f, 2.0f, 0.5f},
                                           ScaleCase{"Mirrored", 1.0f, -3.0f, 1.5f}),
                         CaseName());

TEST_F(BodyTest, RescalingARestingBallKeepsItsContactAndRestsAtTheNewSize) {
    Floor();
    Object& ball = Ball("ball", {0.0f, 0.5f});
    Log(ball);
    Steps(20);
    // The radius grows from 0.5 to 1 on the spot, so the ball overlaps the floor by 0.5 and has to
    // be pushed up to y = 1.
    ball.SetLocalScale({2.0f, 2.0f, 2.0f});
    Steps(60);
    EXPECT_NEAR(Y(ball), 1.0f, 0.02f);
    // One enter and no exit show that the contact lived through the resize; a collider taken out
    // and put back would report a second touch.
    EXPECT_EQ(std::count(LogOf("ball").begin(), LogOf("ball").end(), "enter floor"), 1);
    EXPECT_EQ(std::count(LogOf("ball").begin(), LogOf("ball").end(), "exit floor"), 0);
}

// The world scale is compared only after a scale or a parent changed on the
// chain: moving bodies (their poses written back every step) must not hide
// such a change, whether it is a parent's rescale or a move to another parent.
TEST_F(BodyTest, ARestingBallFollowsItsParentsLaterRescaleAndAMoveToAScaledParent) {
    Floor();
    Object& parent = Object::Create("parent");
    Object& grown = Object::Create("grown");
    grown.SetLocalScale({3.0f, 3.0f, 1.0f});
    Object& ball = Ball("ball", {0.0f, 2.0f}, 0.5f, &parent);
    Steps(60);
    ASSERT_NEAR(Y(ball), 0.5f, 0.02f);
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    Steps(60);
    EXPECT_NEAR(Y(ball), 1.0f, 0.02f);
    EXPECT_NEAR(Shape(ball).Bounds().Size().x, 2.0f, 1e-4f);
    // The ball's own scale of 1 is kept and multiplied by the new parent's 3, so the radius
    // becomes 1.5 instead of staying at the 1.0 it had under the old parent.
    ball.SetParent(&grown, true);
    Steps(60);
    EXPECT_NEAR(Shape(ball).Bounds().Size().x, 3.0f, 1e-3f);
    EXPECT_NEAR(Y(ball), 1.5f, 0.02f);
}

TEST_F(BodyTest, ColliderBoundsAreTheWorldBoxOfTheShape) {
    Object& ball = Ball("ball", {1.0f, 2.0f}, 0.25f);
    ball.SetLocalScale({2.0f, 2.0f, 1.0f});
    // No step runs in this test, so the bounds must reflect the object's present pose and scale:
    // 0.25 * 2 = 0.5 around (1, 2).
    const Bounds2D circle = Shape(ball).Bounds();
    EXPECT_EQ(circle.min, (Vec2{0.5f, 1.5f}));
    EXPECT_EQ(circle.max, (Vec2{1.5f, 2.5f}));

    Object& plank = Block("plank", {0.0f, 0.0f}, {4.0f, 1.0f});
    // A quarter turn swaps the sides of the box. The sine and cosine are not exact in floating
    // point, hence the tolerance below.
    plank.SetRotation(90.0f);
    const Bounds2D box = Shape(plank).Bounds();
    EXPECT_NEAR(box.Size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.Size().y, 4.0f, 1e-5f);
}

TEST_F(BodyTest, DestroyingAnObjectRemovesItsBodyFromTheWorld) {
    Floor();
    Object& lower = Ball("lower", {0.0f, 0.5f});
    Object& upper = Ball("upper", {0.0f, 1.5f});
    Steps(20);
    PhysicsWorld& world = PhysicsWorld::Of(m_Scene);
    // The floor has a collider but no Rigidbody2D and is not counted.
    ASSERT_EQ(world.BodyCount(), 2U);
    Object::Destroy(&lower);
    Steps(60);
    EXPECT_EQ(world.BodyCount(), 1U);
    EXPECT_NEAR(Y(upper), 0.5f, 0.02f) << "falls into the freed place";
}

TEST_F(BodyTest, ABodyAddedAfterItsColliderTakesTheColliderOver) {
    Floor();
    Object& ball = Object::Create("ball");
    ball.SetPosition({0.0f, 3.0f, 0.0f});
    auto& collider = ball.AddComponent<CircleCollider2D>(0.5f);
    Steps(5);
    EXPECT_FLOAT_EQ(Y(ball), 3.0f) << "a collider alone is static";
    auto& body = ball.AddComponent<Rigidbody2D>();
    // The collider is taken over when the body is added, without waiting for a step.
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    Steps(80);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
}

TEST_F(BodyTest, AColliderWhoseBodyIsRemovedStaysAsAStaticCollider) {
    Floor();
    Object& post = Ball("post", {0.0f, 3.0f});
    // Static, so the post is still at y = 3 when its body goes.
    Body(post).SetBodyType(RigidbodyType2D::Static);
    Object& faller = Ball("faller", {0.0f, 6.0f});
    // Destroys the component, not the object, so the collider stays behind.
    Object::Destroy(&Body(post));
    Steps(100);
    EXPECT_EQ(Shape(post).AttachedRigidbody(), nullptr);
    EXPECT_TRUE(Shape(post).IsSimulated());
    EXPECT_NEAR(Y(faller), 4.0f, 0.02f);
}

TEST_F(BodyTest, MassIsOneByDefaultOrFollowsTheShapeWhenAutomatic) {
    Object& small = Ball("small", {0.0f, 5.0f}, 0.5f);
    Object& large = Ball("large", {3.0f, 5.0f}, 2.0f);
    EXPECT_FLOAT_EQ(Body(small).Mass(), 1.0f);
    EXPECT_FLOAT_EQ(Body(large).Mass(), 1.0f);
    Body(large).SetUseAutoMass(true);
    // Radius 2 gives an area of about 12.57, while the default mass of 1 ignored the size.
    EXPECT_NEAR(Body(large).Mass(), kPi * 4.0f, 1e-3f); // density 1 times area
}

TEST_F(BodyTest, ASceneClearedOfItsSystemsGetsAFreshWorld) {
    Ball("first", {0.0f, 5.0f});
    Steps(1);
    // Frees the first ball, so no reference to it was kept. The scene remains current, and what is
    // created next goes into it again.
    m_Scene.Clear();
    Floor();
    Object& ball = Ball("second", {0.0f, 2.0f});
    Steps(80);
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
    // Just the second ball: nothing is carried over from the world before the clear.
    EXPECT_EQ(PhysicsWorld::Of(m_Scene).BodyCount(), 1U);
}

} // namespace
} // namespace lumora::test
