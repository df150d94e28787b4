// The drawn box follows the walls and the floor at every portrait screen
// shape, and the world stands so that the judge's lowered line (y -3) lies
// below the top of any fruit resting on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Compares the colliders that fruits run into with the rectangles their pictures cover. DrawnOf
// and BoxOf give both in world units, so edges can be compared directly. The parameterised suites
// repeat the checks for several screen shapes and kinds of wall change, and run a frame before
// looking because the pictures are fitted during a frame. The last test plays a real fruit against
// the lowered line until the match ends.
struct DrawnRect {
    float left;
    float bottom;
    float right;
    float top;
};

// Where a picture lands in the world: its size and pivot from its object's position.
DrawnRect DrawnOf(Object& object) {
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    EXPECT_NE(renderer, nullptr) << object.Name();
    // The expectation above does not leave the function, so a missing renderer or sprite ends here
    // with a rectangle of zeros instead of a null access.
    if (renderer == nullptr || !renderer->GetSprite()) return {};
    const Vec2 size = renderer->WorldSize();
    const Vec2 pivot = renderer->GetSprite()->Pivot();
    const Vec3 at = object.Position();
    // The pivot is a fraction of the size, counted from the lower left corner. A picture 4 wide
    // with pivot 0.5 at x 1 runs from 1 - 2 = -1 to 3.
    const float left = at.x - pivot.x * size.x;
    const float bottom = at.y - pivot.y * size.y;
    return {left, bottom, left + size.x, bottom + size.y};
}

// The object must carry a BoxCollider2D, as the result is not checked for null.
Bounds2D BoxOf(Object& object) { return object.GetComponent<BoxCollider2D>()->Bounds(); }

struct Shape {
    std::string name;
    int width;
    int height;
};

class BoxFrameTest : public MatchSceneFixture, public ::testing::WithParamInterface<Shape> {
protected:
    // The base constructor has already set the reference size, so the shape under test replaces it
    // before the match loads and the walls are fitted.
    void SetUp() override {
        Screen::SetSize(GetParam().width, GetParam().height);
        LoadMatch();
        Frame(); // the walls are fitted to the screen, then the pictures to the walls
    }
};

TEST_P(BoxFrameTest, the_box_runs_post_to_post_and_the_ground_under_both_posts) {
    // 0.025 world units, the largest gap between picture and collider that still passes.
    constexpr float kPixel = 1.0f / 40.0f; // the pictures' own pixel
    const Bounds2D left = BoxOf(WorldChild("BorderLine_Left"));
    const Bounds2D right = BoxOf(WorldChild("BorderLine_Right"));
    const float floorTop = BoxOf(WorldChild("Floor")).max.y;

    const DrawnRect box = DrawnOf(WorldChild("BoxBackground"));
    // The box lies between the inner faces, which are the left wall's max.x and the right wall's
    // min.x.
    EXPECT_NEAR(box.left, left.max.x, kPixel);
    EXPECT_NEAR(box.right, right.min.x, kPixel);
    EXPECT_NEAR(box.bottom, floorTop, kPixel);
    EXPECT_NEAR(box.top, 11.95f, kPixel) << "the box's top keeps its place above the spawn point";

    const DrawnRect ground = DrawnOf(WorldChild("Floor"));
    // The outer faces are used here, so the ground has to reach past the full thickness of both
    // posts.
    EXPECT_LT(ground.left, left.min.x);
    EXPECT_GT(ground.right, right.max.x);
    EXPECT_NEAR(ground.top, floorTop, kPixel);
    const Camera& camera = *WorldChild("Main Camera").GetComponent<Camera>();
    // The orthographic size is half the height of the view. With the camera at y 0 and a size of
    // 10, the ground would have to reach down to -10.
    EXPECT_LE(ground.bottom, WorldChild("Main Camera").Position().y - camera.OrthographicSize() + kPixel)
        << "down to the screen's lower edge";

    for (const char* wall : {"BorderLine_Left", "BorderLine_Right"}) {
        const DrawnRect post = DrawnOf(WorldChild(wall));
        const Bounds2D collider = BoxOf(WorldChild(wall));
        EXPECT_NEAR(post.left, collider.min.x, kPixel) << wall;
        EXPECT_NEAR(post.right, collider.max.x, kPixel) << wall;
        // Only an upper limit: a post may run down behind the ground, but its foot must not hang
        // above the floor.
        EXPECT_LE(post.bottom, floorTop + kPixel) << wall;
    }

    // The frame after the call lets the line's picture follow. Its middle, halfway between bottom
    // and top, is what must stand at -3.
    GameManager::Instance().ForceChangeWaveHight();
    Frame();
    const DrawnRect line = DrawnOf(WorldChild("Warningline"));
    EXPECT_NEAR(line.left, left.max.x, kPixel);
    EXPECT_NEAR(line.right, right.min.x, kPixel);
    EXPECT_NEAR(0.5f * (line.bottom + line.top), -3.0f, kPixel) << "the line is drawn where it stands";
}

// The names come from the first field, which keeps to letters, digits and underscores because
// gtest accepts nothing else in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, BoxFrameTest,
                         ::testing::Values(Shape{"tablet_3_by_4", 1536, 2048}, Shape{"phone_3_by_5", 480, 800},
                                           Shape{"phone_9_by_16", 1080, 1920}, Shape{"phone_9_by_20", 1080, 2400},
                                           Shape{"phone_9_by_21", 1080, 2520}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return p.param.name; });

// The box is measured again only after a change that can move it; each kind
// of change to a wall must still reach the pictures.
struct WallChange {
    std::string name;
    std::function<void(Object& rightWall)> change;
};

// gtest finds this by argument-dependent lookup and shows the name for a failing case. Without it
// the struct would be printed as raw bytes.
void PrintTo(const WallChange& c, std::ostream* os) { *os << c.name; }

class BoxRefitTest : public MatchSceneFixture, public ::testing::WithParamInterface<WallChange> {};

TEST_P(BoxRefitTest, a_wall_changed_after_the_fit_is_followed) {
    LoadMatch();
    // Two frames let the first fit finish, so that only the change made below can cause another
    // one.
    Frame();
    Frame();
    Object& wall = WorldChild("BorderLine_Right");
    const float before = BoxOf(wall).min.x;
    GetParam().change(wall);
    const float after = BoxOf(wall).min.x;
    // Guards the test itself: if the inner face stayed where it was, the old picture would match
    // without any new fit.
    ASSERT_GT(std::fabs(after - before), 0.1f) << "the change did not move the wall's inner face";
    Frame();
    EXPECT_NEAR(DrawnOf(WorldChild("BoxBackground")).right, after, 1.0f / 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Changes, BoxRefitTest,
                         ::testing::Values(WallChange{"moved",
                                                      [](Object& wall) {
                                                          const Vec3 at = wall.Position();
                                                          wall.SetPosition({at.x - 0.5f, at.y, at.z});
                                                      }},
                                           WallChange{"widened",
                                                      [](Object& wall) {
                                                          auto& box = *wall.GetComponent<BoxCollider2D>();
                                                          // The box grows to both sides of its centre, so the
                                                          // inner face moves by half of the added width, times
                                                          // the wall's scale.
                                                          box.SetSize({box.Size().x + 1.0f, box.Size().y});
                                                      }}),
                         [](const ::testing::TestParamInfo<WallChange>& p) { return p.param.name; });

using LoweredLineTest = MatchSceneFixture;

// The smallest fruit at the smallest scale of the shipped rows, resting on the
// floor, is enough for the lowered line to end the match.
TEST_F(LoweredLineTest, the_smallest_fruit_resting_on_the_floor_reaches_above_the_lowered_line) {
    // Set before the match loads. The check on the radius below proves that this value brings in
    // the smaller scales.
    GameDataManager::Instance().maxFruitNumber.SetValue(20);
    LoadMatch();
    Frame();
    FruitManager& fruits = *GameManager::Instance().M_FruitManager();
    Fruit* dropped = fruits.SpawnFruit(One_1, nomal, {2.0f, 0.0f, 0.0f}, fruits.m_SpawnFruitPosTrans.Get(), true);
    ASSERT_NE(dropped, nullptr);
    Object* fruit = &dropped->GetObject();
    Play(2.0f);
    // Half the width of the bounds, which for a circle is its radius at the current scale.
    const float radius = fruit->GetComponent<CircleCollider2D>()->Bounds().Extents().x;
    ASSERT_LT(radius, 0.35f) << "the shrunk row is in use";
    const float floorTop = BoxOf(WorldChild("Floor")).max.y;
    ASSERT_NEAR(fruit->Position().y - radius, floorTop, 0.03f) << "it rests on the floor";
    EXPECT_LT(floorTop, -3.0f) << "the floor lies below the lowered line";
    // With the floor below -3 and the fruit's top above it, the resting fruit crosses the line.
    EXPECT_GT(fruit->Position().y + radius, -3.0f);

    GameManager::Instance().ForceChangeWaveHight();
    // The end of the match is not expected at once: 3.2 seconds, or 192 frames, pass before the
    // request is checked.
    Play(3.2f);
    EXPECT_TRUE(GameManager::Instance().GameOverRequested());
}

} // namespace
} // namespace lumora::test
