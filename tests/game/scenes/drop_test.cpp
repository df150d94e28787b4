// A fruit dropped into the real box lands on the floor and comes to rest
// between the walls; one thrown at a wall never passes through it or the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/base/FruitTypes.h"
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
    fruit->SetPosition({c.x, world.Position().y - 0.5f, 0.0f});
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

// Portrait phones and tablets from 4:3 to 21:9: the walls stand at the screen
// edges, and the floor must reach them, so a small fruit let go against
// either wall rests on the floor inside the box.
struct ScreenShape {
    std::string name;
    int width;
    int height;
};

class EdgeDropTest : public MatchSceneFixture, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(EdgeDropTest, small_fruits_let_go_at_both_walls_rest_on_the_floor_inside_the_box) {
    Screen::SetSize(GetParam().width, GetParam().height);
    LoadMatch();
    Frame(); // the match starts: walls fitted to the screen
    Object& spawn = WorldChild("SpawnFruitPos");
    const float floorTop = WorldChild("Floor").GetComponent<BoxCollider2D>()->Bounds().max.y;
    const float leftFace = WorldChild("BorderLine_Left").GetComponent<BoxCollider2D>()->Bounds().max.x;
    const float rightFace = WorldChild("BorderLine_Right").GetComponent<BoxCollider2D>()->Bounds().min.x;

    std::vector<Object*> fruits;
    for (const FruitSeriesType size : {One_1, Two_2}) {
        for (const float side : {-1.0f, 1.0f}) {
            Object* fruit = Resources::Instantiate("Prefabs/Fruits/" + FruitSeriesTypeName(size), &spawn);
            ASSERT_NE(fruit, nullptr);
            const float radius = fruit->GetComponent<CircleCollider2D>()->Bounds().Extents().x;
            const float x = side < 0.0f ? leftFace + radius + 0.02f : rightFace - radius - 0.02f;
            // The two sizes fall at different times, so they do not meet on the way down.
            fruit->SetPosition({x, spawn.Position().y - (size == One_1 ? 0.5f : 3.0f), 0.0f});
            fruit->GetComponent<Rigidbody2D>()->SetVelocity({side * 5.0f, 0.0f}); // pressed against the wall
            fruits.push_back(fruit);
        }
    }
    Play(6.0f);
    for (Object* fruit : fruits) {
        SCOPED_TRACE(fruit->Name() + (fruit->Position().x < 0.0f ? " at the left" : " at the right"));
        const float radius = fruit->GetComponent<CircleCollider2D>()->Bounds().Extents().x;
        const Vec3 at = fruit->Position();
        EXPECT_GE(at.y - radius, floorTop - 0.03f) << "it went through or past the floor";
        EXPECT_LT(at.y - radius, floorTop + 2.0f * radius) << "it rests on the floor or on a fruit there";
        EXPECT_GE(at.x - radius, leftFace - 0.03f);
        EXPECT_LE(at.x + radius, rightFace + 0.03f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EdgeDropTest,
                         ::testing::Values(ScreenShape{"tablet_3_by_4", 1536, 2048}, ScreenShape{"phone_3_by_5", 480, 800},
                                           ScreenShape{"phone_9_by_16", 1080, 1920},
                                           ScreenShape{"phone_9_by_20", 1080, 2400},
                                           ScreenShape{"phone_9_by_21", 1080, 2520}),
                         [](const ::testing::TestParamInfo<ScreenShape>& p) { return p.param.name; });

} // namespace
} // namespace lumora::test
