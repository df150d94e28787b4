/*
 * Switches SDL's text input on at a field's place and off again, and reads the clipboard.
 */
#include "engine/backends/sdl/SdlTextInputHost.h"

#include <SDL.h>

#include <cmath>

namespace lumora {

SdlTextInputHost::SdlTextInputHost(const int frameHeight) : m_FrameHeight(frameHeight) {
    // SDL starts with text input on; the keyboard shows only for a field.
    SDL_StopTextInput();
}

void SdlTextInputHost::Start(const TextFieldRect& fieldRect) {
    // The field's y is its bottom edge, counted up from the frame's bottom. With a frame height of
    // 1920, y 100 and height 80, SDL's top is 1740.
    SDL_Rect rect{static_cast<int>(std::lround(fieldRect.x)),
                  static_cast<int>(std::lround(static_cast<float>(m_FrameHeight) - fieldRect.y - fieldRect.height)),
                  static_cast<int>(std::lround(fieldRect.width)), static_cast<int>(std::lround(fieldRect.height))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInputHost::Stop() { SDL_StopTextInput(); }

std::string SdlTextInputHost::ClipboardText() {
    // SDL allocates this text for the caller, hence the copy before SDL_free.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace lumora
