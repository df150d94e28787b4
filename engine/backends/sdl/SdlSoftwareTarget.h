#pragma once
// An off-screen frame of exactly the screen size, drawn by SDL's software
// renderer on a surface: the headless host's renderer and screenshots. It
// draws the very same frame as a window (same SdlRenderer), without a display.
//
// Textured quads skip SDL: they are mapped straight into the surface, and a
// frame's worth of them is drawn in bands of rows on a few threads of the
// target's own (BandWorkers, made with the target and joined with it). The
// threads live only inside the drawing of queued quads: callers draw from one
// thread as with any renderer, and the frame is the same as when drawn on one.
#include <memory>
#include <string>

#include "engine/backends/sdl/BandWorkers.h"
#include "engine/backends/sdl/RgbPng.h"
#include "engine/backends/sdl/SdlRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace lumora {

class SdlSoftwareTarget {
public:
    // nullptr and an error line when the surface or renderer cannot be made.
    // `helpers`: drawing threads besides the caller; by default one per spare core, a few at most.
    [[nodiscard]] static std::unique_ptr<SdlSoftwareTarget> Create(int width, int height,
                                                                   int helpers = BandWorkers::HelpersForThisMachine());
    ~SdlSoftwareTarget();
    SdlSoftwareTarget(const SdlSoftwareTarget&) = delete;
    SdlSoftwareTarget& operator=(const SdlSoftwareTarget&) = delete;

    [[nodiscard]] IRenderer& Renderer() { return *m_Renderer; }
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Writes the last frame as PNG (RgbPng); false and an error line on failure.
    bool SavePng(const std::string& path) const;
    // The last frame's pixels, to be written elsewhere (RgbPng::Write).
    [[nodiscard]] RgbFrame CopyRgb() const;
    [[nodiscard]] PixelImage Capture() const;

private:
    SdlSoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer, int helpers);
    SDL_Surface* m_Surface;
    SDL_Renderer* m_SdlRenderer;
    std::unique_ptr<BandWorkers> m_Workers;
    std::unique_ptr<SdlRenderer> m_Renderer;
};

} // namespace lumora
