/*
 * Owns a surface, an SDL software renderer on it, the drawing threads and the SdlRenderer that
 * uses all three. Create makes the SDL objects and passes them to the constructor, which wires the
 * renderer for direct drawing without presenting. The calls that read the frame finish pending
 * draws first, so they can be made at any point between draws.
 */
#include "engine/backends/sdl/SdlSoftwareTarget.h"

#include <SDL.h>

#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/core/Log.h"

namespace lumora {

std::unique_ptr<SdlSoftwareTarget> SdlSoftwareTarget::Create(const int width, const int height, const int helpers) {
    if (width < 1 || height < 1) {
        Log::Error("SdlSoftwareTarget: bad frame size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    // The same ARGB8888 layout that SetDirectSurface expects, since quads are written into these
    // pixels without SDL.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("SdlSoftwareTarget: cannot create surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error(std::string("SdlSoftwareTarget: cannot create software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here on the target owns the surface and the renderer; the failures above free what was
    // made so far.
    return std::unique_ptr<SdlSoftwareTarget>(new SdlSoftwareTarget(surface, renderer, helpers));
}

SdlSoftwareTarget::SdlSoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer, const int helpers)
    : m_Surface(surface), m_SdlRenderer(renderer), m_Workers(std::make_unique<BandWorkers>(helpers)),
      m_Renderer(std::make_unique<SdlRenderer>(renderer, surface->w, surface->h)) {
    m_Renderer->SetPresentOnEnd(false);
    m_Renderer->SetDirectSurface(surface, m_Workers.get());
}

SdlSoftwareTarget::~SdlSoftwareTarget() {
    m_Renderer.reset(); // its textures belong to the SDL renderer; it draws on the workers
    m_Workers.reset();
    // The renderer draws on the surface, so it goes first.
    SDL_DestroyRenderer(m_SdlRenderer);
    SDL_FreeSurface(m_Surface);
}

int SdlSoftwareTarget::Width() const { return m_Surface->w; }
int SdlSoftwareTarget::Height() const { return m_Surface->h; }

bool SdlSoftwareTarget::SavePng(const std::string& path) const {
    std::string error;
    if (!RgbPng::Write(path, CopyRgb(), error)) {
        Log::Error("SdlSoftwareTarget: " + error);
        return false;
    }
    return true;
}

RgbFrame SdlSoftwareTarget::CopyRgb() const {
    m_Renderer->Flush();
    // SdlRenderer::Flush returns early when no quads are queued, and rectangles drawn after the
    // last quad may still wait in SDL's own batch.
    SDL_RenderFlush(m_SdlRenderer);
    return RgbPng::Copy(m_Surface);
}

PixelImage SdlSoftwareTarget::Capture() const {
    m_Renderer->Flush();
    SDL_RenderFlush(m_SdlRenderer);
    // A failed conversion gives an empty picture, so callers check for that.
    return SdlImageCodec::FromSurface(m_Surface).value_or(PixelImage{});
}

} // namespace lumora
