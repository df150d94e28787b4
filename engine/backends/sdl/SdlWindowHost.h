#pragma once
// The desktop window: resizable, portrait, showing the frame (the logical
// screen size) scaled and letterboxed; its renderer and its event pump.
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlRenderer.h"

struct SDL_Window;

namespace lumora {

class SdlWindowHost {
public:
    struct Options {
        std::string title = "Lumora";
        int frameWidth = 1080;
        int frameHeight = 1920;
        // Window height in pixels; 0 = about 85% of the display's usable height.
        // Either way the window is fitted into the usable area (WindowFit).
        int windowHeight = 0;
        bool vsync = true;
    };

    // nullptr and an error line when no window can be opened (no display).
    [[nodiscard]] static std::unique_ptr<SdlWindowHost> Create(const Options& options);
    ~SdlWindowHost();
    SdlWindowHost(const SdlWindowHost&) = delete;
    SdlWindowHost& operator=(const SdlWindowHost&) = delete;

    [[nodiscard]] IRenderer& Renderer() { return *m_Renderer; }
    // Feeds pending window events to Input; false once the window was closed.
    bool PumpEvents() { return m_Events.Pump(); }

private:
    SdlWindowHost(SDL_Window* window, SDL_Renderer* renderer, const Options& options);
    SDL_Window* m_Window;
    SDL_Renderer* m_SdlRenderer;
    std::unique_ptr<SdlRenderer> m_Renderer;
    SdlEventPump m_Events;
};

} // namespace lumora
