/*
 * Feeds raw pointer, touch and key events into the static Input state and checks what the game
 * reads after BeginFrame. Fed events become visible only at the next BeginFrame, and a quick down
 * and up is spread over several frames so that neither is lost. Screen height matters as well,
 * because positions can be read from the top or from the bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace lumora::test {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Input is static, so whatever one test leaves behind would reach the next; it is reset on
    // both sides.
    InputTest() { Input::Reset(); }
    ~InputTest() override {
        Input::Reset();
        // One test changes the screen size, which is static too.
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    }
    // "P" pressed, "H" held, "R" released, "-" none, per frame.
    static std::string Frame() {
        // Each call advances input by one frame, so calling this twice in one check would consume
        // two frames.
        Input::BeginFrame();
        std::string s;
        if (Input::PointerPressed()) s += "P";
        if (Input::PointerHeld()) s += "H";
        if (Input::PointerReleased()) s += "R";
        return s.empty() ? "-" : s;
    }
};

TEST_F(InputTest, APressIsPressedForOneFrameHeldUntilReleasedAndReleasedForOneFrame) {
    Input::FeedPress(10, 20);
    // The frame of the press already counts as held, hence both letters.
    EXPECT_EQ(Frame(), "PH");
    EXPECT_EQ(Frame(), "H");
    Input::FeedMove(30, 40);
    EXPECT_EQ(Frame(), "H");
    Input::FeedRelease(30, 40);
    EXPECT_EQ(Frame(), "R");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Input::FeedPress(5, 5);
    Input::FeedMove(6, 6);
    Input::FeedRelease(6, 6);
    Input::FeedPress(7, 7);
    Input::FeedRelease(7, 7);
    // A braced list evaluates its elements from left to right, so the five frames run in the order
    // written.
    const std::vector<std::string> frames{Frame(), Frame(), Frame(), Frame(), Frame()};
    // A release waits for the frame after its press, and the second press waits for the frame
    // after that release. Five events fed at once thus take four frames.
    EXPECT_EQ(frames, (std::vector<std::string>{"PH", "R", "PH", "R", "-"}));
}

TEST_F(InputTest, PositionsReadBottomLeftAndTopLeft) {
    Screen::SetSize(1080, 1920);
    Input::FeedPress(100, 300);
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPositionTopLeft(), (Vec2{100, 300}));
    // The vertical axis is flipped by the screen height: 1920 - 300 = 1620.
    EXPECT_EQ(Input::PointerPosition(), (Vec2{100, 1620}));
    Input::FeedMove(200, 1920);
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), (Vec2{200, 0}));
}

TEST_F(InputTest, TheFirstFingerDownIsThePrimaryPointerAndTouchesAreCounted) {
    Input::FeedPress(10, 10, 1);
    Input::FeedPress(50, 50, 2);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::FeedMove(60, 60, 2);
    Input::FeedRelease(10, 10, 1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPositionTopLeft(), (Vec2{10, 10}));
    // An ended touch stays in the list for the frame that reports its end and is gone in the next,
    // where the count drops to 1.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The second finger does not become primary on its own: no press is reported.
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, AReleaseWithoutAPressAndARepeatedPressAreIgnored) {
    Input::FeedRelease(1, 1);
    EXPECT_EQ(Frame(), "-");
    Input::FeedPress(1, 1);
    EXPECT_EQ(Frame(), "PH");
    // The pointer is already down, so this must not start a second press.
    Input::FeedPress(2, 2);
    EXPECT_EQ(Frame(), "H");
}

TEST_F(InputTest, AKeyIsPressedOnlyInTheFrameItWentDown) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(KeyCode::Escape));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Escape));
    EXPECT_FALSE(Input::KeyPressed(KeyCode::Return));
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyPressed(KeyCode::Escape));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Escape));
    // The key goes up and down again between two frames. The release shows in the first frame and
    // the new press in the second, so the game sees both.
    Input::FeedKey(KeyCode::Escape, false);
    Input::FeedKey(KeyCode::Escape, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyHeld(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(KeyCode::Escape));
}

} // namespace
} // namespace lumora::test
