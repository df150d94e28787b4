#pragma once
// An off-screen frame of exactly the screen size, drawn by SDL's software
// renderer on a surface: the headless host's renderer and screenshots. It
// draws the very same frame as a window (same SdlRenderer), without a display.
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace lumora {

class SdlSoftwareTarget {
public:
    // nullptr and an error line when the surface or renderer cannot be made.
    [[nodiscard]] static std::unique_ptr<SdlSoftwareTarget> Create(int width, int height);
    ~SdlSoftwareTarget();
    SdlSoftwareTarget(const SdlSoftwareTarget&) = delete;
    SdlSoftwareTarget& operator=(const SdlSoftwareTarget&) = delete;

    [[nodiscard]] IRenderer& Renderer() { return *m_Renderer; }
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Writes the last frame as PNG (SDL_image); false and an error line on failure.
    bool SavePng(const std::string& path) const;
    [[nodiscard]] PixelImage Capture() const;

private:
    SdlSoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* m_Surface;
    SDL_Renderer* m_SdlRenderer;
    std::unique_ptr<SdlRenderer> m_Renderer;
};

} // namespace lumora
