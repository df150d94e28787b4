/*
 * Feeds hand-built SDL events to an SdlEventPump and reads the outcome back through the static
 * Input and TextInput interfaces. The pointer and touch tests call Handle, then Input::BeginFrame,
 * and only then query Input for what that frame saw. Text events are queued instead and drained
 * with TextInput::TakeEvents, with no frame step between. Both interfaces hold shared state, so
 * the fixtures set it up before each test and put it back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace lumora::test {
namespace {

class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest() { Input::Reset(); }
    ~SdlEventPumpTest() override { Input::Reset(); }
    // The frame size in pixels, by which finger coordinates are scaled.
    SdlEventPump m_Pump{1080, 1920};
};

TEST_F(SdlEventPumpTest, TheLeftMouseButtonIsThePointerAndMadeUpTouchMiceAreIgnored) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // SDL gives this id to mouse events it makes up from touches. The finger arrives as a finger
    // event too, so taking both would count one touch twice.
    down.button.which = SDL_TOUCH_MOUSEID;
    down.button.x = 5;
    down.button.y = 6;
    m_Pump.Handle(down);
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());

    // Only the mouse id differs from the ignored event, so it alone decides the outcome.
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
    // SDL sends finger positions as fractions of the window: 0.5 of 1080 is 540 and 0.25 of 1920
    // is 480.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    m_Pump.Handle(finger);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).positionTopLeft, (Vec2{540, 480}));
    // The lift keeps fingerId 77, which ties it to the press. A lone finger also drives the
    // pointer, so the release is read from there.
    finger.type = SDL_FINGERUP;
    m_Pump.Handle(finger);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
}

TEST_F(SdlEventPumpTest, EscapeAndTheBackKeyReadAsEscapeAndQuitStopsThePump) {
    EXPECT_EQ(SdlEventPump::MapKey(SDLK_ESCAPE), KeyCode::Escape);
    EXPECT_EQ(SdlEventPump::MapKey(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(SdlEventPump::MapKey(SDLK_q), KeyCode::None);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    m_Pump.Handle(quit);
    EXPECT_TRUE(m_Pump.QuitRequested());
}

} // namespace
} // namespace lumora::test

namespace lumora::test {
namespace {

class SdlTextEventsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so m_Host already exists. Receiving stands for a
    // focused field; while it is off, events are dropped.
    SdlTextEventsTest() {
        m_Host->clipboard = "pasted";
        TextInput::SetHost(m_Host);
        TextInput::SetReceiving(true);
    }
    ~SdlTextEventsTest() override {
        TextInput::SetReceiving(false);
        TextInput::SetHost(nullptr);
    }
    void Key(const SDL_Keycode sym, const Uint16 mod = 0, const Uint8 repeat = 0) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        key.key.keysym.mod = mod;
        key.key.repeat = repeat;
        m_Pump.Handle(key);
    }
    std::shared_ptr<RecordingTextInputHost> m_Host = std::make_shared<RecordingTextInputHost>();
    SdlEventPump m_Pump{1080, 1920};
};

TEST_F(SdlTextEventsTest, TextCompositionEditingKeysAndPasteReachTheFocusedField) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\xA9t\xC3\xA9");
    m_Pump.Handle(text);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::snprintf(edit.edit.text, sizeof edit.edit.text, "%s", "ka");
    edit.edit.start = 2;
    m_Pump.Handle(edit);
    Key(SDLK_BACKSPACE);
    Key(SDLK_BACKSPACE, 0, 1); // held: repeats
    Key(SDLK_v, KMOD_LCTRL);
    Key(SDLK_v); // a plain v is text, sent as such by SDL_TEXTINPUT

    // Six events went in and five come out: the plain v adds none. The paste carries the host's
    // clipboard text, not anything from the key event.
    const std::vector<TextInputEvent> events = TextInput::TakeEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(events[1].kind, TextInputEvent::Kind::Compose);
    EXPECT_EQ(events[1].cursor, 2);
    EXPECT_EQ(events[2].key, TextEditKey::Backspace);
    EXPECT_EQ(events[3].key, TextEditKey::Backspace);
    EXPECT_EQ(events[4].kind, TextInputEvent::Kind::Paste);
    EXPECT_EQ(events[4].text, "pasted");
}

TEST_F(SdlTextEventsTest, WithoutAFocusedFieldNothingIsKept) {
    // Undoes what the fixture switched on. Both a text event and an editing key must then be
    // dropped.
    TextInput::SetReceiving(false);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "x");
    m_Pump.Handle(text);
    Key(SDLK_BACKSPACE);
    EXPECT_TRUE(TextInput::TakeEvents().empty());
}

} // namespace
} // namespace lumora::test
