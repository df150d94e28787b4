#pragma once
// One of our painted pictures: its sprite name, pixel size, scale, nine-slice
// borders and the function that paints it. Painted on first use through the
// sprite cache.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace lumora {

class PixelCanvas;

struct PaintedPicture {
    const char* name;
    int width;
    int height;
    float pixelsPerUnit;
    SpriteBorder border; // nine-slice borders for stretched panels
    void (*paint)(PixelCanvas& canvas, float w, float h);
};

// A colour from 0xRRGGBB and an alpha.
[[nodiscard]] constexpr Color HexColor(const unsigned rgb, const float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The sprite the picture's painter makes at a pixel size, known without painting.
[[nodiscard]] SpriteShape ShapeOf(const PaintedPicture& picture, int width, int height);
// Registers the picture's painter at a pixel size under a sprite name (a canvas
// painter of the sprite cache: painted on first use, or in bands behind a
// loading screen).
void RegisterPaintedPicture(const PaintedPicture& picture, int width, int height, std::string name, std::string version);
// Registers a painter for each picture (once: a second call does nothing).
// The version names what the painters draw: painted pictures are kept in the
// picture cache under it, so a change to a painter must change its version.
template <std::size_t N>
void RegisterPaintedPictures(const PaintedPicture (&pictures)[N], const char* version);
void RegisterPaintedPictures(const PaintedPicture* pictures, std::size_t count, const char* version);

template <std::size_t N>
void RegisterPaintedPictures(const PaintedPicture (&pictures)[N], const char* version) {
    RegisterPaintedPictures(pictures, N, version);
}

} // namespace lumora
