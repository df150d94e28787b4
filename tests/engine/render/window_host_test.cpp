#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindowHost.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace lumora::test {
namespace {

SdlWindowHost::Options Unsynced(const int frameWidth, const int frameHeight, const int windowHeight) {
    SdlWindowHost::Options options;
    options.frameWidth = frameWidth;
    options.frameHeight = frameHeight;
    options.windowHeight = windowHeight;
    options.vsync = false;
    return options;
}

// SDL's "dummy" video driver gives a window without a display.
TEST(SdlWindowHostTest, AWindowDrawsFramesAndStopsWhenAskedToClose) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto host = SdlWindowHost::Create(Unsynced(108, 192, 300));
    ASSERT_NE(host, nullptr);
    IRenderer& r = host->Renderer();
    EXPECT_EQ(r.Width(), 108);
    EXPECT_EQ(r.Height(), 192);
    r.BeginFrame({1, 0, 0, 1});
    r.FillRect({0, 0, 10, 10}, {0, 1, 0, 1});
    r.EndFrame();
    EXPECT_TRUE(host->PumpEvents());

    Input::Reset();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(host->PumpEvents());
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(KeyCode::Escape));
    Input::Reset();
}

// Pictures reach the GPU in their own byte order and SDL's software renderer
// converted: either way a picture must come back in its own colours.
class WindowPictureColours : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowPictureColours, APictureIsDrawnInItsOwnColours) {
    setenv("SDL_VIDEODRIVER", GetParam(), 1);
    auto host = SdlWindowHost::Create(Unsynced(64, 64, 64));
    if (host == nullptr) GTEST_SKIP() << "no " << GetParam() << " window here";
    auto& renderer = static_cast<SdlRenderer&>(host->Renderer());
    renderer.SetPresentOnEnd(false); // the frame is read back, not shown
    const Rgba8 colours[] = {{200, 30, 10, 255}, {10, 190, 40, 255}, {20, 50, 210, 255}};
    PixelImage pixels(3, 1);
    for (int x = 0; x < 3; ++x) pixels.Set(x, 0, colours[x]);
    const Texture texture(std::move(pixels), "stripes", TextureFilter::Nearest);
    renderer.BeginFrame({0, 0, 0, 1});
    QuadDraw quad;
    quad.texture = &texture;
    quad.position = {0, 0};
    quad.size = {63, 63}; // three 21-pixel columns
    quad.pivot = {0, 0};
    renderer.DrawQuad(quad);
    renderer.EndFrame();
    const auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame.has_value());
    const int scale = frame->Width() / 64; // a window of more pixels than the frame
    ASSERT_GE(scale, 1);
    for (int x = 0; x < 3; ++x) {
        const Rgba8 seen = frame->At((x * 21 + 10) * scale, 32 * scale);
        EXPECT_EQ(seen.r, colours[x].r) << "column " << x;
        EXPECT_EQ(seen.g, colours[x].g) << "column " << x;
        EXPECT_EQ(seen.b, colours[x].b) << "column " << x;
    }
}

// "dummy" draws with SDL's software renderer; "offscreen" with GL where the
// machine has it (skipped where not).
INSTANTIATE_TEST_SUITE_P(VideoDrivers, WindowPictureColours, ::testing::Values("dummy", "offscreen"));

} // namespace
} // namespace lumora::test
