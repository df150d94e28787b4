/*
 * Checks that the camera maps screen points to world points and back, that top-left coordinates
 * are the same mapping with y flipped, which camera Camera::Main picks, and which size strings
 * parse. The camera tests run in the scene of SceneTest and build their cameras through
 * MakeCamera. The screen size is static state, so the fixture puts the reference size back after
 * each test; the last test relies on finding it.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class CameraTest : public SceneTest {
protected:
    ~CameraTest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
    Camera& MakeCamera(const Vec3 position, const float size) {
        // Camera::Main prefers this name, so a camera built here wins over one added earlier to an
        // object named otherwise.
        Object& o = Object::Create("Main Camera");
        o.SetPosition(position);
        Camera& camera = o.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

void ExpectNear(const Vec3 actual, const Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct ScreenCase {
    const char* name;
    int width, height;
    Vec3 cameraAt;
    float size;
    Vec3 screen; // bottom-left origin, z = depth
    Vec3 world;
};

TEST_F(CameraTest, ScreenPointsMapToTheWorldAtTheGivenDepth) {
    // The size is half the view height in world units, and the half width follows the aspect: 5 *
    // 1080 / 1920 = 2.8125. For the moved camera the corner lies at 1 - 2.8125 = -1.8125 and 2 - 5
    // = -3, and depth 4 gives z = -10 + 4 = -6.
    const ScreenCase cases[] = {
        {"centre", 1080, 1920, {0, 0, -10}, 5, {540, 960, 10}, {0, 0, 0}},
        {"bottom-left corner", 1080, 1920, {0, 0, -10}, 5, {0, 0, 10}, {-2.8125f, -5, 0}},
        {"top-right corner", 1080, 1920, {0, 0, -10}, 5, {1080, 1920, 10}, {2.8125f, 5, 0}},
        {"moved camera", 1080, 1920, {1, 2, -10}, 5, {0, 0, 4}, {-1.8125f, -3, -6}},
        {"twice as wide screen", 2160, 1920, {0, 0, -10}, 5, {0, 0, 10}, {-5.625f, -5, 0}},
        {"smaller view", 1080, 1920, {0, 0, -10}, 2.5f, {1080, 960, 10}, {1.40625f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Camera& camera = MakeCamera(c.cameraAt, c.size);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        Object::Destroy(camera.ObjectPtr());
        // Destruction is deferred to the flush; without it the cameras of earlier rows would still
        // be in the scene.
        m_Scene.FlushDestroyed();
    }
}

TEST_F(CameraTest, TopLeftPixelsAreTheSamePointsWithYFlipped) {
    Camera& camera = MakeCamera({0, 0, -10}, 5);
    // Top-left y 0 is bottom-left y 1920, hence world y +5 and not -5.
    ExpectNear(camera.ScreenToWorldPointTopLeft({0, 0, 10}), {-2.8125f, 5, 0});
    ExpectNear(camera.ScreenToWorldPointTopLeft({540, 1920, 10}), {0, -5, 0});
    ExpectNear(camera.WorldToScreenPointTopLeft({0, 5, 0}), {540, 0, 10});
}

TEST_F(CameraTest, TheMainCameraIsTheActiveOneNamedMainCamera) {
    Object& other = Object::Create("Other");
    Camera& first = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    Camera& main = MakeCamera({}, 5);
    EXPECT_EQ(Camera::Main(), &main);
    main.GetObject().SetActive(false);
    // The name is only a preference: with the named camera inactive, another enabled one answers.
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(ScreenTest, SizesParseFromWidthByHeight) {
    EXPECT_EQ(Screen::Parse("1080x1920"), (ScreenSize{1080, 1920}));
    EXPECT_EQ(Screen::Parse("720X1280"), (ScreenSize{720, 1280}));
    for (const char* bad : {"", "1080", "x1920", "1080x", "0x100", "-5x10", "10x10x", "axb", "99999x10"}) {
        EXPECT_FALSE(Screen::Parse(bad).has_value()) << bad;
    }
    // A refused size must leave the current one untouched.
    EXPECT_FALSE(Screen::SetSize(0, 100));
    EXPECT_EQ(Screen::Width(), Screen::kReferenceWidth);
}

} // namespace
} // namespace lumora::test
