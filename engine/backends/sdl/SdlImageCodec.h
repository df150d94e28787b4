#pragma once
// Picture files through SDL_image: installs the decoder and the PNG encoder
// of ImageCodec.
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"

struct SDL_Surface;

namespace lumora {

class SdlImageCodec {
public:
    static void Install();
    [[nodiscard]] static std::optional<PixelImage> Decode(const std::string& path);
    static bool EncodePng(const std::string& path, const PixelImage& image);
    // Copies any surface into an RGBA picture (converting its format).
    [[nodiscard]] static std::optional<PixelImage> FromSurface(SDL_Surface* surface);
};

} // namespace lumora
