/*
 * Draws real pixels with SdlSoftwareTarget and checks single points of the result, from a PNG read
 * back from disk or from a captured frame. Two tests run the whole path from camera and sprites
 * through SceneRenderer, and one drives the renderer directly between BeginFrame and EndFrame. The
 * screen size and the layers are static state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

SpritePtr SolidSprite(const Rgba8 colour, const int size, const std::string& name) {
    return Sprite::Create(Texture::FromPixels(PixelImage(size, size, colour), name), name);
}

class SoftwareFrameTest : public SceneTest {
protected:
    SoftwareFrameTest() {
        SdlImageCodec::Install();
        SceneRenderer::ClearLayers();
    }
    ~SoftwareFrameTest() override {
        SceneRenderer::ClearLayers();
        // Tests shrink the shared screen, so later tests in the same process need the reference
        // size back.
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        // Removing a file that does not exist is no error, so tests that write no PNG can share
        // this step.
        std::filesystem::remove(m_Png);
    }
    // One file per process: the test runner runs cases in parallel processes.
    std::string m_Png =
        (std::filesystem::temp_directory_path() / ("lumora_software_frame_" + std::to_string(getpid()) + ".png")).string();
};

TEST_F(SoftwareFrameTest, TheFrameIsWrittenAsAPngOfTheScreenSizeWithTheSpriteWhereTheCameraPutsIt) {
    Screen::SetSize(300, 400);
    Object& cameraObject = Object::Create("Main Camera");
    cameraObject.SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    // The orthographic size is half the view's height: 400 pixels over 2 x 2 units gives the 100.
    camera.SetOrthographicSize(2.0f); // 100 pixels per unit
    camera.SetBackgroundColor(Color::FromRgba8(0, 0, 80));

    // A 50-pixel red square at 100 ppu is half a unit wide; placed at (1, 1).
    Object& fruit = Object::Create("Fruit");
    fruit.SetPosition({1, 1, 0});
    fruit.AddComponent<SpriteRenderer>(SolidSprite({255, 0, 0, 255}, 50, "red"));

    // The target takes its size from Screen, so the camera's view and the image agree.
    auto target = SdlSoftwareTarget::Create(Screen::Width(), Screen::Height());
    ASSERT_NE(target, nullptr);
    SceneRenderer::RenderFrame(m_Scene, target->Renderer());
    ASSERT_TRUE(target->SavePng(m_Png));

    const auto png = SdlImageCodec::Decode(m_Png);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->Width(), 300);
    EXPECT_EQ(png->Height(), 400);
    // World (1, 1) is 100 px right of and 100 px above the centre (150, 200).
    EXPECT_EQ(png->At(250, 100), (Rgba8{255, 0, 0, 255}));
    // The square reaches 25 pixels from its centre each way. An offset of 20 is still red, while
    // the offset of 30 below is already background.
    EXPECT_EQ(png->At(250 + 20, 100 - 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(png->At(250 + 30, 100), (Rgba8{0, 0, 80, 255}));
    EXPECT_EQ(png->At(5, 395), (Rgba8{0, 0, 80, 255}));
}

TEST_F(SoftwareFrameTest, OverlayLayersDrawOverTheWorldWithTintAndClip) {
    Screen::SetSize(100, 100);
    Object::Create("Main Camera").AddComponent<Camera>().SetBackgroundColor({0, 0, 0, 1});
    // 1000 pixels are 10 units, and the default camera shows 10 units from top to bottom, so white
    // fills the frame.
    Object::Create("Back").AddComponent<SpriteRenderer>(SolidSprite({255, 255, 255, 255}, 1000, "white"));
    SceneRenderer::AddLayer([](IRenderer& r) {
        r.PushClip({0, 0, 50, 100});
        r.FillRect({0, 0, 100, 100}, {0, 1, 0, 1}); // only the left half survives the clip
        r.PopClip();
    });
    auto target = SdlSoftwareTarget::Create(100, 100);
    ASSERT_NE(target, nullptr);
    SceneRenderer::RenderFrame(m_Scene, target->Renderer());
    // Left of x = 50 the green layer covers the white sprite; to the right the clip has kept the
    // sprite visible.
    const PixelImage frame = target->Capture();
    EXPECT_EQ(frame.At(10, 50), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(90, 50), (Rgba8{255, 255, 255, 255}));
}

TEST_F(SoftwareFrameTest, AQuadTurnsCounterClockwiseAboutItsPivot) {
    auto target = SdlSoftwareTarget::Create(100, 100);
    ASSERT_NE(target, nullptr);
    IRenderer& r = target->Renderer();
    r.BeginFrame({0, 0, 0, 1});
    // A bar 40 long pointing right from (50, 50), turned 90 degrees: it points up.
    QuadDraw bar;
    bar.position = {50, 50};
    bar.size = {40, 6};
    // This pivot is the middle of the left edge, so that point sits on the position and the bar
    // turns about it.
    bar.pivot = {0, 0.5f};
    bar.rotation = 90;
    // No texture is set, so the tint alone gives the colour.
    bar.tint = {1, 1, 0, 1};
    r.DrawQuad(bar);
    r.EndFrame();
    const PixelImage frame = target->Capture();
    // y grows downwards, so a bar pointing up covers (50, 30). A clockwise turn would cover (50,
    // 70), and no turn at all (70, 50).
    EXPECT_EQ(frame.At(50, 30), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(frame.At(50, 70), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(70, 50), (Rgba8{0, 0, 0, 255}));
}

TEST(SoftwareTargetTest, RefusesAnEmptyFrame) { EXPECT_EQ(SdlSoftwareTarget::Create(0, 10), nullptr); }

} // namespace
} // namespace lumora::test
