// A fruit dropped into the real box lands on the floor and comes to rest
// between the walls; one thrown at a wall never passes through it or the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/fruit/FruitTypes.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

struct DropCase {
    std::string name;
    FruitSeriesType size;
    float x;         // where it is let go, at the spawn height
    float velocityX; // thrown sideways towards a wall
};

class DropTest : public MatchSceneFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, lands_on_the_floor_inside_the_walls_and_a_straight_drop_comes_to_rest) {
    LoadMatch();
    Frame(); // the match starts: walls fitted to the screen
    const DropCase& c = GetParam();
    Object& world = WorldChild("SpawnFruitPos");
    Object* fruit = Resources::Instantiate("Prefabs/Fruits/" + FruitSeriesTypeName(c.size), &world);
    ASSERT_NE(fruit, nullptr);
    fruit->SetPosition({c.x, 6.0f, 0.0f});
    auto* body = fruit->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    body->SetVelocity({c.velocityX, 0.0f});

    const float radius = fruit->GetComponent<CircleCollider2D>()->Bounds().Extents().x;
    const float floorTop = WorldChild("Floor").GetComponent<BoxCollider2D>()->Bounds().max.y;
    const float leftFace = WorldChild("BorderLine_Left").GetComponent<BoxCollider2D>()->Bounds().max.x;
    const float rightFace = WorldChild("BorderLine_Right").GetComponent<BoxCollider2D>()->Bounds().min.x;
    // Deepest overlap with a wall or the floor seen in any frame (contacts allow a sliver).
    float overlap = 0.0f;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frame();
        const Vec3 at = fruit->Position();
        overlap = std::max({overlap, leftFace - (at.x - radius), (at.x + radius) - rightFace, floorTop - (at.y - radius)});
    }
    EXPECT_LT(overlap, 0.1f);
    const Vec3 at = fruit->Position();
    EXPECT_NEAR(at.y - radius, floorTop, 0.03f);
    EXPECT_GE(at.x - radius, leftFace - 0.03f);
    EXPECT_LE(at.x + radius, rightFace + 0.03f);
    // Nothing slows a rolling circle on a flat floor, so only a straight drop is sure to rest.
    if (c.velocityX == 0.0f) {
        EXPECT_LT(body->Velocity().Length(), 0.05f);
        EXPECT_NEAR(at.x, c.x, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DropTest,
    ::testing::Values(DropCase{"smallest_straight_down", One_1, 0.0f, 0.0f},
                      DropCase{"largest_straight_down_near_a_wall", Eleven_11, -2.5f, 0.0f},
                      DropCase{"smallest_thrown_at_the_left_wall", One_1, -4.0f, -40.0f},
                      DropCase{"middle_size_thrown_at_the_right_wall", Six_6, 3.0f, 25.0f},
                      DropCase{"largest_thrown_at_the_right_wall", Eleven_11, 2.0f, 20.0f}),
    [](const ::testing::TestParamInfo<DropCase>& p) { return p.param.name; });

} // namespace
} // namespace lumora::test
