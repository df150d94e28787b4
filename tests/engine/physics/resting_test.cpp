/*
 * Drops fruit-like balls into a walled box and checks that they settle at the right height, lie
 * still afterwards, alone or in a pile, and stay inside even at high speed. The fixture builds the
 * box and the balls; tables supply sizes, gravity scales and launch velocities. The tests run a
 * fixed number of steps and compare positions with the box faces or with an earlier snapshot.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsMaterial2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

// The fruit templates' angular drag: a lone fruit rolls out within a few seconds.
constexpr float kFruitAngularDrag = 0.8f;

class RestingTest : public PhysicsTest {
protected:
    // A box 10 wide: floor top at y = 0, walls 0.2 thick with inner faces at x = -5 and 5.
    void Box() {
        Floor(12.0f, 0.2f);
        // Centre -5.1 plus half the 0.2 thickness puts the inner face at -5; centre height 10 and
        // height 20 make the wall stand from 0 to 20.
        Block("left", {-5.1f, 10.0f}, {0.2f, 20.0f});
        Block("right", {5.1f, 10.0f}, {0.2f, 20.0f});
    }
    // A fruit-like ball: the gravity, bounciness, friction and rolling drag of the game's fruits.
    Object& Fruit(const std::string& name, const Vec2 at, const float radius, const float gravityScale) {
        Object& o = Ball(name, at, radius);
        Body(o).SetGravityScale(gravityScale);
        Body(o).SetAngularDrag(kFruitAngularDrag);
        Body(o).SetSharedMaterial(m_Material);
        return o;
    }
    // One material object for all fruits of a test: bounciness 0.33, friction 0.15.
    std::shared_ptr<PhysicsMaterial2D> m_Material = std::make_shared<PhysicsMaterial2D>(0.33f, 0.15f);
};

struct DropCase {
    const char* name;
    float radius;
    float gravityScale;
};

class RestTest : public RestingTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(RestTest, ADroppedCircleComesToRestOnTheFloorWithoutJitter) {
    const DropCase& param = GetParam();
    Box();
    Object& fruit = Fruit("fruit", {0.0f, 6.0f}, param.radius, param.gravityScale);
    Steps(200);
    const Vec3 rest = fruit.Position();
    EXPECT_NEAR(rest.y, param.radius, 0.01f);
    float drift = 0.0f;
    for (int i = 0; i < 100; ++i) { // 2 s
        Steps(1);
        // Keeps the largest distance from the resting place, so a ball that shakes and is back by
        // the last step still counts.
        drift = std::max(drift, (fruit.Position() - rest).Length());
    }
    EXPECT_LT(drift, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RestTest,
                         ::testing::Values(DropCase{"Smallest", 0.3f, 4.5f}, DropCase{"Middle", 1.2f, 2.0f},
                                           DropCase{"Largest", 2.4f, 1.0f}),
                         CaseName());

TEST_F(RestingTest, APileOfMixedSizesSettlesAndStaysStill) {
    Box();
    const float radii[] = {0.3f, 0.45f, 0.6f, 0.8f, 1.0f, 1.2f};
    const float gravity[] = {4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f};
    std::vector<Object*> fruits;
    for (int i = 0; i < 30; ++i) {
        const auto k = static_cast<std::size_t>(i % 6);
        // 7 and 9 share no factor, so nine fruits in a row take nine different columns from -4 to
        // 4: i = 0, 1, 2 give -4, 3, 1.
        const float x = -4.0f + static_cast<float>((i * 7) % 9);
        fruits.push_back(&Fruit("f" + std::to_string(i), {x, 2.0f + 1.6f * static_cast<float>(i)}, radii[k], gravity[k]));
    }
    Steps(600); // 12 s
    std::vector<Vec3> settled;
    for (const Object* f : fruits) settled.push_back(f->Position());
    Steps(100);
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        EXPECT_LT((fruits[i]->Position() - settled[i]).Length(), 2e-3f) << fruits[i]->Name();
        EXPECT_GT(fruits[i]->Position().y, 0.2f);
        EXPECT_GT(fruits[i]->Position().x, -5.0f);
        EXPECT_LT(fruits[i]->Position().x, 5.0f);
    }
}

struct FastCase {
    const char* name;
    Vec2 start;
    Vec2 velocity;
};

class FastTest : public RestingTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastTest, AFastFruitNeverPassesThroughTheFloorOrAWall) {
    const FastCase& param = GetParam();
    Box();
    Object& fruit = Fruit("fruit", param.start, 0.3f, 4.5f);
    Body(fruit).SetVelocity(param.velocity);
    for (int i = 0; i < 150; ++i) {
        // At 150 units/s a 0.02 s step spans 3 units against walls 0.2 thick, so a ball could jump
        // a wall between two steps. Checking after each step also names the first one that fails.
        Steps(1);
        const Vec3 p = fruit.Position();
        ASSERT_GT(p.y, 0.0f) << "step " << i;
        ASSERT_GT(p.x, -5.0f) << "step " << i;
        ASSERT_LT(p.x, 5.0f) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastTest,
                         ::testing::Values(FastCase{"Down50", {0.0f, 8.0f}, {0.0f, -50.0f}},
                                           FastCase{"Down100", {0.0f, 8.0f}, {0.0f, -100.0f}},
                                           FastCase{"Down400", {0.0f, 15.0f}, {0.0f, -400.0f}},
                                           FastCase{"LeftWall", {0.0f, 3.0f}, {-150.0f, 0.0f}},
                                           FastCase{"RightWallAndDown", {0.0f, 3.0f}, {150.0f, -150.0f}}),
                         CaseName());

} // namespace
} // namespace lumora::test
