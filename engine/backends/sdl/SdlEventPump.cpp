/*
 * Drains SDL's event queue and forwards each event to Input or TextInput as a feed call. Pump
 * passes the events one by one to Handle, which sorts them by type and uses MapKey, FeedEditKey
 * and FingerId to translate them. Two things last between events: the quit flag, which stays set
 * once raised, and the table of fingers now down, which ties the press, moves and release of a
 * finger to one touch number.
 */
#include "engine/backends/sdl/SdlEventPump.h"

#include "engine/input/Input.h"
#include "engine/input/TextInput.h"

namespace lumora {

// Keys without an entry give None, which Handle does not feed to Input.
KeyCode SdlEventPump::MapKey(const SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_F2:
        return KeyCode::F2;
    case SDLK_F12:
        return KeyCode::F12;
    default:
        return KeyCode::None;
    }
}

// Ctrl or the GUI key with V pastes, as does Shift with Insert. A plain V does nothing here, since
// typed characters arrive through SDL_TEXTINPUT.
void SdlEventPump::FeedEditKey(const SDL_Keysym& key) {
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key.sym) {
    case SDLK_BACKSPACE: TextInput::FeedEdit(TextEditKey::Backspace); break;
    case SDLK_DELETE: TextInput::FeedEdit(TextEditKey::Delete); break;
    case SDLK_LEFT: TextInput::FeedEdit(TextEditKey::Left); break;
    case SDLK_RIGHT: TextInput::FeedEdit(TextEditKey::Right); break;
    case SDLK_HOME: TextInput::FeedEdit(TextEditKey::Home); break;
    case SDLK_END: TextInput::FeedEdit(TextEditKey::End); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: TextInput::FeedEdit(TextEditKey::Submit); break;
    case SDLK_v:
        if (command) TextInput::FeedPaste();
        break;
    case SDLK_INSERT:
        if ((key.mod & KMOD_SHIFT) != 0) TextInput::FeedPaste();
        break;
    default: break;
    }
}

// Numbers count up and are not reused: a finger that gets 1, lifts and touches again gets 2. A
// finger not in the table yields -1 unless `create` is set.
int SdlEventPump::FingerId(const SDL_FingerID finger, const bool create) {
    if (const auto it = m_Fingers.find(finger); it != m_Fingers.end()) return it->second;
    if (!create) return -1;
    const int id = m_NextFinger++;
    m_Fingers.emplace(finger, id);
    return id;
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        m_Quit = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touch screens also send made-up mouse events; the finger events count.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            Input::FeedPress(static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0);
        } else {
            Input::FeedRelease(static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        // Moves are fed whether or not the button is held.
        Input::FeedMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), 0);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // With a logical size set, SDL reports fingers normalised to the frame.
        const float x = event.tfinger.x * static_cast<float>(m_FrameWidth);
        const float y = event.tfinger.y * static_cast<float>(m_FrameHeight);
        // Only a press may add a finger; a move or release with no known press gets -1 and is
        // dropped.
        const int id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (event.type == SDL_FINGERDOWN) {
            Input::FeedPress(x, y, id);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::FeedMove(x, y, id);
        } else {
            Input::FeedRelease(x, y, id);
            // Forgotten only after the release is fed; SDL may use the same finger id for a later
            // touch, which must then count as a new one.
            m_Fingers.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_TEXTINPUT:
        TextInput::FeedText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        TextInput::FeedComposition(event.edit.text, event.edit.start);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Editing keys repeat while held, as in any text field.
        if (event.type == SDL_KEYDOWN && TextInput::Receiving()) FeedEditKey(event.key.keysym);
        // Comes after the editing call so that a held Backspace keeps deleting text, while Input
        // sees one press and one release. With a field focused, a key such as Return reaches both
        // TextInput and Input.
        if (event.key.repeat != 0) break;
        const KeyCode key = MapKey(event.key.keysym.sym);
        if (key != KeyCode::None) Input::FeedKey(key, event.type == SDL_KEYDOWN);
        break;
    }
    default:
        break;
    }
}

// A quit event does not stop the loop: events queued behind it are still handled, and this and
// every later call return false.
bool SdlEventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    return !m_Quit;
}

} // namespace lumora
