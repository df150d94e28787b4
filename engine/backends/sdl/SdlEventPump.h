#pragma once
// Turns SDL events into Input feed calls: the left mouse button is touch 0,
// fingers are touches 1, 2, ...; Escape and the Android back key read as
// KeyCode::Escape. Text and input-method events, and editing keys while a
// text field has the focus, go to TextInput. Positions are frame pixels (the renderer's logical size
// maps window pixels, letterbox included).
#include <SDL.h>

#include <map>

#include "engine/input/KeyCode.h"

namespace lumora {

class SdlEventPump {
public:
    SdlEventPump(int frameWidth, int frameHeight) : m_FrameWidth(frameWidth), m_FrameHeight(frameHeight) {}

    // Handles all pending events; false once the window asks to close.
    bool Pump();
    // One event (public for tests).
    void Handle(const SDL_Event& event);
    [[nodiscard]] bool QuitRequested() const { return m_Quit; }

    [[nodiscard]] static KeyCode MapKey(SDL_Keycode key);

private:
    int FingerId(SDL_FingerID finger, bool create);
    // Backspace, delete, caret keys, Return and paste of a focused text field.
    static void FeedEditKey(const SDL_Keysym& key);

    int m_FrameWidth;
    int m_FrameHeight;
    bool m_Quit = false;
    std::map<SDL_FingerID, int> m_Fingers;
    int m_NextFinger = 1;
};

} // namespace lumora
