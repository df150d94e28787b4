// Poses go into Box2D only for transforms that changed: a change anywhere on
// an object's parent chain still reaches its body before the next step, and an
// untouched object is not pushed, even while other objects move.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <functional>
#include <ostream>
#include <stdexcept>

#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora {
namespace {

// The Box2D body of a layer body.
b2Body& Box2DBodyOf(const Rigidbody2D& body) {
    for (b2Body* b = PhysicsWorld::Current().Box2D().GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(&body)) return *b;
    }
    throw std::runtime_error("no Box2D body");
}

// A static ball at local (1, 0) under a holder at the origin; a second holder at (5, 5).
class PosePush : public test::PhysicsTest {
protected:
    PosePush() : holder(Object::Create("holder")), other(Object::Create("other")), ball(Ball("ball", {1.0f, 0.0f}, 0.5f, &holder)) {
        other.SetPosition({5.0f, 5.0f, 0.0f});
        test::Body(ball).SetBodyType(RigidbodyType2D::Static);
        Steps(1);
    }
    Object& holder;
    Object& other;
    Object& ball;
};

struct PoseChange {
    const char* name;
    std::function<void(Object& holder, Object& other, Object& ball)> change;
    Vec2 expected; // the body's position after one step
};

void PrintTo(const PoseChange& c, std::ostream* os) { *os << c.name; }

class PoseChanges : public PosePush, public ::testing::WithParamInterface<PoseChange> {};

TEST_P(PoseChanges, ReachTheBodyInTheNextStep) {
    GetParam().change(holder, other, ball);
    Steps(1);
    const b2Vec2 p = Box2DBodyOf(test::Body(ball)).GetPosition();
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoseChanges,
    ::testing::Values(
        PoseChange{"OwnWorldPosition", [](Object&, Object&, Object& b) { b.SetPosition({3.0f, 1.0f, 0.0f}); }, {3.0f, 1.0f}},
        PoseChange{"OwnLocalPosition", [](Object&, Object&, Object& b) { b.SetLocalPosition({2.0f, 0.0f, 0.0f}); }, {2.0f, 0.0f}},
        PoseChange{"ParentMoved", [](Object& h, Object&, Object&) { h.SetPosition({-2.0f, 3.0f, 0.0f}); }, {-1.0f, 3.0f}},
        PoseChange{"ParentTurned", [](Object& h, Object&, Object&) { h.SetRotation(90.0f); }, {0.0f, 1.0f}},
        PoseChange{"GrandparentMoved",
                   [](Object& h, Object& o, Object&) {
                       h.SetParent(&o, false); // the holder keeps local (0, 0): now at (5, 5)
                       o.SetPosition({6.0f, 5.0f, 0.0f});
                   },
                   {7.0f, 5.0f}},
        PoseChange{"MovedToAnotherParent", [](Object&, Object& o, Object& b) { b.SetParent(&o, false); }, {6.0f, 5.0f}}),
    test::CaseName{});

TEST_F(PosePush, AnUntouchedObjectIsNotPushedWhileOthersMove) {
    b2Body& body = Box2DBodyOf(test::Body(ball));
    body.SetTransform(b2Vec2(-4.0f, 2.0f), 0.0f); // moved in Box2D only
    other.SetPosition({7.0f, 7.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(body.GetPosition(), b2Vec2(-4.0f, 2.0f)) << "a pose nobody changed was pushed into the body";

    holder.SetPosition({0.0f, 1.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(body.GetPosition(), b2Vec2(1.0f, 1.0f));
}

TEST_F(PosePush, AParentScaleStillReachesTheShape) {
    const b2Body& body = Box2DBodyOf(test::Body(ball));
    holder.SetLocalScale({2.0f, 2.0f, 1.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(body.GetFixtureList()->GetShape()->m_radius, 1.0f);
}

TEST_F(PosePush, ASleepingBodyWrittenAtItsOwnPoseStaysAsleep) {
    Floor();
    Object& resting = Ball("resting", {0.0f, 0.5f});
    Steps(200);
    ASSERT_FALSE(test::Body(resting).IsAwake());
    resting.SetPosition(resting.Position()); // the same pose, written again
    resting.SetRotation(resting.Rotation());
    Steps(1);
    EXPECT_FALSE(test::Body(resting).IsAwake());
}

} // namespace
} // namespace lumora
