// After steps in which no scale, parent or material changed anywhere, the
// world skips comparing every collider with its object; a change made after
// such quiet steps must still reach the fixtures in the next step, and
// colliders on bodies of their own (walls, floor) must still follow their
// objects.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora {
namespace {

constexpr int kQuietSteps = 3;

b2Fixture& FixtureOf(const Object& o) {
    for (b2Body* it = PhysicsWorld::Current().Box2D().GetBodyList(); it != nullptr; it = it->GetNext()) {
        for (b2Fixture* f = it->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (f->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(o.GetComponent<Collider2D>())) return *f;
        }
    }
    throw std::runtime_error("no fixture for " + o.Name());
}

// A static ball of radius 0.5 under a holder, beside another holder scaled by
// 2; quiet steps have run.
class ColliderFollow : public test::PhysicsTest {
protected:
    ColliderFollow() : holder(Object::Create("holder")), scaled(Object::Create("scaled")), ball(Ball("ball", {1.0f, 0.0f}, 0.5f, &holder)) {
        scaled.SetLocalScale({2.0f, 2.0f, 1.0f});
        test::Body(ball).SetBodyType(RigidbodyType2D::Static);
        Steps(kQuietSteps);
    }
    Object& holder;
    Object& scaled;
    Object& ball;
};

struct ScaleChange {
    const char* name;
    std::function<void(Object& holder, Object& scaled, Object& ball)> change;
    float radius; // the fixture's radius after one step
};

void PrintTo(const ScaleChange& c, std::ostream* os) { *os << c.name; }

class ScaleChanges : public ColliderFollow, public ::testing::WithParamInterface<ScaleChange> {};

TEST_P(ScaleChanges, ReachTheShapeInTheNextStep) {
    ASSERT_FLOAT_EQ(FixtureOf(ball).GetShape()->m_radius, 0.5f);
    GetParam().change(holder, scaled, ball);
    Steps(1);
    EXPECT_FLOAT_EQ(FixtureOf(ball).GetShape()->m_radius, GetParam().radius);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleChanges,
    ::testing::Values(
        ScaleChange{"OwnScale", [](Object&, Object&, Object& b) { b.SetLocalScale({3.0f, 3.0f, 1.0f}); }, 1.5f},
        ScaleChange{"ParentScale", [](Object& h, Object&, Object&) { h.SetLocalScale({2.0f, 2.0f, 1.0f}); }, 1.0f},
        // Only the new parent tells: its scale was set before the quiet steps.
        ScaleChange{"MovedUnderAScaledParent", [](Object&, Object& s, Object& b) { b.SetParent(&s, true); }, 1.0f},
        ScaleChange{"ParentMovedUnderAScaledOne", [](Object& h, Object& s, Object&) { h.SetParent(&s, true); }, 1.0f},
        ScaleChange{"MovedOnly", [](Object& h, Object&, Object&) { h.SetPosition({2.0f, 0.0f, 0.0f}); }, 0.5f}),
    test::CaseName{});

TEST_F(ColliderFollow, AMaterialChangedAfterQuietStepsReachesTheFixture) {
    auto material = std::make_shared<PhysicsMaterial2D>(0.0f, 0.4f);
    test::Shape(ball).SetSharedMaterial(material);
    Steps(kQuietSteps);
    material->SetFriction(0.9f);
    material->SetBounciness(0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(FixtureOf(ball).GetFriction(), 0.9f);
    EXPECT_FLOAT_EQ(FixtureOf(ball).GetRestitution(), 0.5f);
}

TEST_F(ColliderFollow, CollidersOnBodiesOfTheirOwnFollowTheirObjectsInQuietSteps) {
    Object& early = Block("early", {0.0f, -5.0f}, {2.0f, 1.0f});
    Steps(kQuietSteps);
    Object& late = Block("late", {4.0f, -5.0f}, {2.0f, 1.0f}); // added while quiet
    Steps(kQuietSteps);
    early.SetPosition({1.0f, -6.0f, 0.0f});
    late.SetPosition({5.0f, -7.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(FixtureOf(early).GetBody()->GetPosition(), b2Vec2(1.0f, -6.0f));
    EXPECT_EQ(FixtureOf(late).GetBody()->GetPosition(), b2Vec2(5.0f, -7.0f));

    // A body taken away leaves its collider on a body of its own, which follows too.
    Object::Destroy(ball.GetComponent<Rigidbody2D>());
    Steps(kQuietSteps);
    ball.SetPosition({-3.0f, 2.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(FixtureOf(ball).GetBody()->GetPosition(), b2Vec2(-3.0f, 2.0f));
}

} // namespace
} // namespace lumora
