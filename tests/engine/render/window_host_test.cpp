/*
 * Opens a window host on SDL's dummy driver, draws a frame, then queues SDL events and checks that
 * they reach Input and the result of PumpEvents.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/sdl/SdlWindowHost.h"
#include "engine/input/Input.h"

namespace lumora::test {
namespace {

// SDL's "dummy" video driver gives a window without a display.
TEST(SdlWindowHostTest, AWindowDrawsFramesAndStopsWhenAskedToClose) {
    // SDL reads this when its video part starts, so it must be set before Create.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowHost::Options options;
    options.frameWidth = 108;
    options.frameHeight = 192;
    options.windowHeight = 300;
    options.vsync = false;
    auto host = SdlWindowHost::Create(options);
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
    // One pump handles both events: the quit makes it answer false, yet the key before it is still
    // passed on.
    EXPECT_FALSE(host->PumpEvents());
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(KeyCode::Escape));
    Input::Reset();
}

} // namespace
} // namespace lumora::test
