/*
 * Builds SDL events by hand, passes them to the event pump and reads the outcome through Input, or
 * through the pump itself for quitting. Pointer events need a BeginFrame after Handle before they
 * can be read.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/input/Input.h"

namespace lumora::test {
namespace {

class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest() { Input::Reset(); }
    ~SdlEventPumpTest() override { Input::Reset(); }
    // The finger test relies on this size to turn fractions into pixels.
    SdlEventPump m_Pump{1080, 1920};
};

TEST_F(SdlEventPumpTest, TheLeftMouseButtonIsThePointerAndMadeUpTouchMiceAreIgnored) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // SDL gives this id to mouse events it makes up from touches. Accepting them would report one
    // finger twice, as touch and as mouse.
    down.button.which = SDL_TOUCH_MOUSEID;
    down.button.x = 5;
    down.button.y = 6;
    m_Pump.Handle(down);
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());

    down.button.which = 0;
    m_Pump.Handle(down);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPositionTopLeft(), (Vec2{5, 6}));
}

TEST_F(SdlEventPumpTest, FingersArriveNormalisedAndBecomeFramePixels) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    m_Pump.Handle(finger);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // 0.5 * 1080 = 540 and 0.25 * 1920 = 480. The finger id 77 is not the index; the touch is the
    // first in the list.
    EXPECT_EQ(Input::GetTouch(0).positionTopLeft, (Vec2{540, 480}));
    finger.type = SDL_FINGERUP;
    m_Pump.Handle(finger);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(SdlEventPumpTest, EscapeAndTheBackKeyReadAsEscapeAndQuitStopsThePump) {
    EXPECT_EQ(SdlEventPump::MapKey(SDLK_ESCAPE), KeyCode::Escape);
    // SDL reports Android's back button with this key code.
    EXPECT_EQ(SdlEventPump::MapKey(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(SdlEventPump::MapKey(SDLK_q), KeyCode::None);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    m_Pump.Handle(quit);
    EXPECT_TRUE(m_Pump.QuitRequested());
}

} // namespace
} // namespace lumora::test
