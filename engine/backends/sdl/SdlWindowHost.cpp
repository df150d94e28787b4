/*
 * Opens a window with its SDL renderer and ties both to the life of one host object. Create takes
 * the steps that can fail, each resting on the one before: video, window, renderer. Only then does
 * it run the constructor, which wraps the SDL renderer for the engine and registers the text input
 * host. The destructor takes these down in reverse order.
 */
#include "engine/backends/sdl/SdlWindowHost.h"

#include <SDL.h>


#include "engine/backends/sdl/SdlTextInputHost.h"
#include "engine/backends/sdl/WindowFit.h"
#include "engine/core/Log.h"
#include "engine/input/TextInput.h"

namespace lumora {

std::unique_ptr<SdlWindowHost> SdlWindowHost::Create(const Options& options) {
    if (options.frameWidth < 1 || options.frameHeight < 1) {
        Log::Error("SdlWindowHost: bad frame size");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlWindowHost: no video: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // create one; "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    // These values stay in use when SDL cannot tell the display's bounds, so a failure here only
    // warns.
    SDL_Rect usable{0, 0, 800, 1000};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) Log::Warning(std::string("SdlWindowHost: no display bounds: ") + SDL_GetError());
    const WindowRect place =
        FitWindow(options.frameWidth, options.frameHeight, options.windowHeight, {usable.x, usable.y, usable.w, usable.h});
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error(std::string("SdlWindowHost: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) | vsync;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // Without an accelerated renderer the software one is tried, and then without the vsync flag,
    // whatever the options ask.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(std::string("SdlWindowHost: cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The logical size scales the frame into the window with bars on the sides
    // that do not fit, and maps mouse and finger positions back to frame pixels.
    SDL_RenderSetLogicalSize(renderer, options.frameWidth, options.frameHeight);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<SdlWindowHost>(new SdlWindowHost(window, renderer, options));
}

SdlWindowHost::SdlWindowHost(SDL_Window* window, SDL_Renderer* renderer, const Options& options)
    : m_Window(window), m_SdlRenderer(renderer),
      m_Renderer(std::make_unique<SdlRenderer>(renderer, options.frameWidth, options.frameHeight)),
      m_Events(options.frameWidth, options.frameHeight) {
    m_Renderer->SetLetterboxed(true);
    TextInput::SetHost(std::make_shared<SdlTextInputHost>(options.frameHeight));
}

SdlWindowHost::~SdlWindowHost() {
    TextInput::SetHost(nullptr);
    // The wrapper was built on the raw SDL renderer, so it goes first, then that renderer, then
    // its window.
    m_Renderer.reset();
    SDL_DestroyRenderer(m_SdlRenderer);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

} // namespace lumora
