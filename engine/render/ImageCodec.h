#pragma once
// Reading and writing picture files. The render layer does not decode files
// itself: a backend registers a codec (the SDL backend uses SDL_image).
#include <functional>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"

namespace lumora {

class ImageCodec {
public:
    using Decoder = std::function<std::optional<PixelImage>(const std::string& path)>;
    using Encoder = std::function<bool(const std::string& path, const PixelImage& image)>;

    static void SetDecoder(Decoder decoder);
    static void SetEncoder(Encoder encoder);
    [[nodiscard]] static bool HasDecoder();
    // Empty and an error line when no codec is registered or the file is unreadable.
    [[nodiscard]] static std::optional<PixelImage> Decode(const std::string& path);
    // False and an error line when no codec is registered or the file cannot be written.
    static bool EncodePng(const std::string& path, const PixelImage& image);
};

} // namespace lumora
