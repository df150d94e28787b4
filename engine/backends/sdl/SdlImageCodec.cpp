#include "engine/backends/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace lumora {

void SdlImageCodec::Install() {
    IMG_Init(IMG_INIT_PNG);
    ImageCodec::SetDecoder(&SdlImageCodec::Decode);
    ImageCodec::SetEncoder(&SdlImageCodec::EncodePng);
}

std::optional<PixelImage> SdlImageCodec::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const unsigned char*>(rgba->pixels);
    auto* dest = reinterpret_cast<unsigned char*>(image.Data());
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(dest + static_cast<std::ptrdiff_t>(y) * image.Pitch(), source + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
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
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace lumora
