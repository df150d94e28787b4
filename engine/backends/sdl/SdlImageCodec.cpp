/*
 * Moves pictures between files, SDL surfaces and PixelImage. Install registers Decode and
 * EncodePng with ImageCodec, so it has to run before pictures are loaded or saved that way. Decode
 * loads a file and leaves the conversion to FromSurface.
 */
#include "engine/backends/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace lumora {

void SdlImageCodec::Install() {
    IMG_Init(IMG_INIT_PNG);
    ImageCodec::SetDecoder(&SdlImageCodec::Decode);
    ImageCodec::SetEncoder(&SdlImageCodec::EncodePng);
}

std::optional<PixelImage> SdlImageCodec::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    PixelImage image(surface->w, surface->h);
    // Some surfaces, such as RLE-encoded ones, give access to their pixels only while locked. The
    // unlock comes before the result check so that a failed conversion releases the lock too.
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // Source rows may be padded, so the surface's own pitch is passed. RGBA32 means bytes in the
    // order R, G, B, A on any machine.
    const int result = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                         SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch());
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (result != 0) return std::nullopt;
    return image;
}

std::optional<PixelImage> SdlImageCodec::Decode(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        Log::Error("SdlImageCodec: " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    auto image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

bool SdlImageCodec::EncodePng(const std::string& path, const PixelImage& image) {
    // The surface borrows the picture's pixels; SDL only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Data()), image.Width(),
                                                              image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // Frees only the surface; the pixels still belong to the image.
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace lumora
