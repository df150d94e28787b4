// A world whose bodies all sleep skips its steps, and every change that
// Box2D's step would have acted on still does so in the next step: a new body,
// a moved object, a moved static collider, a reshaped collider, gravity, a
// force, a velocity, a removed neighbour. Contact reports go on as they would.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

// Two balls asleep on the floor, side by side and touching, both logging
// their reports; a static post at x = 3 that touches nothing.
class RestingSkip : public PhysicsTest {
protected:
    // The centres are 1 apart and half a unit above the floor, so balls of radius 0.5 touch each
    // other and the floor.
    RestingSkip() : left(Ball("left", {-0.5f, 0.5f})), right(Ball("right", {0.5f, 0.5f})), post(Block("post", {3.0f, 0.5f}, {0.2f, 1.0f})) {
        Floor();
        Log(left);
        Log(right);
        // Box2D puts a body to sleep only after it has been still for a while. The loop ends as
        // soon as both balls sleep, and the cap of 600 keeps it from running forever.
        for (int i = 0; i < 600 && (Body(left).IsAwake() || Body(right).IsAwake()); ++i) Steps(1);
        Steps(2); // one step that rests, then skipping
        // Drops the reports made while settling; the checks below read the first entry and expect
        // it to come from their own change.
        m_Logs.clear();
    }
    // Tests compare this count with an earlier reading, so the steps skipped during setup do not
    // matter.
    [[nodiscard]] std::uint64_t Skipped() { return PhysicsWorld::Current().RestingSteps(); }

    Object& left;
    Object& right;
    Object& post;
};

TEST_F(RestingSkip, ASleepingWorldSkipsItsStepsAndStaysPut) {
    // The settling loop can also end at its cap, so sleep is confirmed before skipped steps are
    // counted.
    ASSERT_FALSE(Body(left).IsAwake());
    const std::uint64_t before = Skipped();
    const Vec3 at = left.Position();
    Steps(50);
    EXPECT_EQ(Skipped(), before + 50);
    EXPECT_EQ(left.Position(), at);
    EXPECT_TRUE(LogOf("left").empty()) << "a resting pair reports nothing, skipped or not";
    // Touching must still be answered correctly although no step has refreshed the contacts.
    EXPECT_TRUE(Shape(left).IsTouching(Shape(right)));
}

TEST_F(RestingSkip, MovingAnUnrelatedObjectKeepsSkipping) {
    Object& marker = Object::Create("marker");
    // Lets the world take in the new object before the count is read.
    Steps(1);
    const std::uint64_t before = Skipped();
    for (int i = 0; i < 10; ++i) {
        // The marker has neither body nor collider, so ten moves must still give ten skipped
        // steps.
        marker.SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        Steps(1);
    }
    EXPECT_EQ(Skipped(), before + 10);
}

// One row of the table: change runs on the sleeping world, and check runs 61 steps later with the
// left ball's position from before the change.
struct Stir {
    const char* name;
    std::function<void(RestingSkip&, Object& left, Object& right, Object& post)> change;
    // What the next steps must show.
    std::function<void(RestingSkip&, Object& left, Object& right, const Vec3& leftBefore)> check;
};

// GoogleTest finds this by argument type and prints the row's name when a case fails.
void PrintTo(const Stir& s, std::ostream* os) { *os << s.name; }

// The rows are lambdas outside the class, so the protected helpers they need are made public here.
// Stir is declared before this type and passes a RestingSkip, which the rows cast back.
class RestingStirs : public RestingSkip, public ::testing::WithParamInterface<Stir> {
public:
    using PhysicsTest::Ball;
    using PhysicsTest::LogOf;
    using PhysicsTest::Steps;
    // The post has no Rigidbody2D to look up, so its body is found through the collider pointer
    // kept in the first fixture. Gives null when no body matches.
    [[nodiscard]] b2Body* OwnBodyOfPost() const {
        for (b2Body* b = PhysicsWorld::Current().Box2D().GetBodyList(); b != nullptr; b = b->GetNext()) {
            if (b->GetFixtureList() != nullptr && b->GetFixtureList()->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(&Shape(post))) return b;
        }
        return nullptr;
    }
};

TEST_P(RestingStirs, WakeTheWorldAtTheNextStep) {
    const Vec3 leftBefore = left.Position();
    const std::uint64_t before = Skipped();
    GetParam().change(*this, left, right, post);
    Steps(1);
    // An unchanged count proves the very next step was a real one. The 60 after it are not
    // counted, since the world may settle and skip again.
    EXPECT_EQ(Skipped(), before) << "the step after the change was skipped";
    Steps(60);
    GetParam().check(*this, left, right, leftBefore);
}

// Expected heights follow from the radius, as a resting ball's centre lies one radius above the
// floor: 0.5 as built, 0.8 for the grown collider, and 1.0 when a scale of 2 doubles 0.5. Gravity
// of (-9.81, 0) pulls to the left, and a gravity scale of -1 makes the ball rise.
INSTANTIATE_TEST_SUITE_P(
    Table, RestingStirs,
    ::testing::Values(
        Stir{"NewBodyLandsOnThePile",
             [](RestingSkip& fixture, Object&, Object&, Object&) {
                 // The cast holds because the rows are run only by the RestingStirs test, which
                 // passes itself.
                 auto& s = static_cast<RestingStirs&>(fixture);
                 s.Ball("drop", {-0.5f, 3.0f});
             },
             [](RestingSkip& fixture, Object&, Object&, const Vec3&) {
                 auto& s = static_cast<RestingStirs&>(fixture);
                 EXPECT_FALSE(s.LogOf("left").empty()) << "the landing was not reported to the ball below";
                 // The drop starts straight above the left ball, at the same x, so its landing is
                 // the first thing that ball reports.
                 EXPECT_EQ(s.LogOf("left").front(), "enter drop");
             }},
        Stir{"ObjectMovedByCode", [](RestingSkip&, Object& l, Object&, Object&) { l.SetPosition({-2.0f, 2.0f, 0.0f}); },
             [](RestingSkip&, Object& l, Object&, const Vec3&) {
                 // Moved to a height of 2 and clear of its neighbour, the ball must wake and fall
                 // until it rests at its radius, 0.5.
                 EXPECT_NEAR(l.Position().x, -2.0f, 0.05f);
                 EXPECT_NEAR(l.Position().y, 0.5f, 0.05f) << "the moved ball did not fall back to the floor";
             }},
        // Box2D wakes no sleeping body for a static one placed into it; the post's body must still be there.
        Stir{"StaticColliderMoved", [](RestingSkip&, Object&, Object&, Object& p) { p.SetPosition({2.0f, 3.0f, 0.0f}); },
             [](RestingSkip& fixture, Object&, Object&, const Vec3&) {
                 const b2Body& body = *static_cast<RestingStirs&>(fixture).OwnBodyOfPost();
                 EXPECT_NEAR(body.GetPosition().x, 2.0f, 1e-5f);
                 EXPECT_NEAR(body.GetPosition().y, 3.0f, 1e-5f);
             }},
        Stir{"ColliderGrown",
             [](RestingSkip&, Object& l, Object&, Object&) { l.GetComponent<CircleCollider2D>()->SetRadius(0.8f); },
             [](RestingSkip&, Object& l, Object&, const Vec3&) { EXPECT_NEAR(l.Position().y, 0.8f, 0.05f); }},
        Stir{"ObjectScaled", [](RestingSkip&, Object& l, Object&, Object&) { l.SetLocalScale({2.0f, 2.0f, 1.0f}); },
             [](RestingSkip&, Object& l, Object&, const Vec3&) { EXPECT_NEAR(l.Position().y, 1.0f, 0.05f); }},
        Stir{"GravityTurned", [](RestingSkip&, Object&, Object&, Object&) { PhysicsWorld::Current().SetGravity({-9.81f, 0.0f}); },
             [](RestingSkip&, Object& l, Object&, const Vec3& before) { EXPECT_LT(l.Position().x, before.x - 0.5f); }},
        Stir{"ForceApplied", [](RestingSkip&, Object& l, Object&, Object&) { Body(l).AddForce({0.0f, 2000.0f}); },
             [](RestingSkip& fixture, Object&, Object&, const Vec3&) {
                 // The log was emptied after settling, so an entry here can only come from the
                 // push.
                 auto& s = static_cast<RestingStirs&>(fixture);
                 EXPECT_FALSE(s.LogOf("left").empty()) << "the pushed ball left its neighbour and the floor unreported";
             }},
        Stir{"VelocityGiven", [](RestingSkip&, Object& l, Object&, Object&) { Body(l).SetVelocity({-3.0f, 0.0f}); },
             [](RestingSkip&, Object& l, Object&, const Vec3& before) { EXPECT_LT(l.Position().x, before.x - 0.5f); }},
        Stir{"NeighbourDisabled", [](RestingSkip&, Object&, Object& r, Object&) { r.SetActive(false); },
             [](RestingSkip& fixture, Object&, Object&, const Vec3&) {
                 auto& s = static_cast<RestingStirs&>(fixture);
                 // Ends the check here if the log is empty, because front() on an empty container
                 // is undefined. The left ball must hear of the contact's end although its
                 // neighbour was switched off, not moved away.
                 ASSERT_FALSE(s.LogOf("left").empty());
                 EXPECT_EQ(s.LogOf("left").front(), "exit right");
             }},
        Stir{"GravityScaleRaised", [](RestingSkip&, Object& l, Object&, Object&) { Body(l).SetGravityScale(-1.0f); },
             [](RestingSkip&, Object& l, Object&, const Vec3& before) { EXPECT_GT(l.Position().y, before.y + 1.0f); }}),
    CaseName{});

} // namespace
} // namespace lumora::test
