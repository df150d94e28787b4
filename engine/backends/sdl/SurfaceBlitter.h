#pragma once
// Draws textured quads straight into an ARGB8888 surface: any rotation,
// scale, flip, tint and alpha, nearest-texel sampling, clipped. SDL's
// software renderer builds scaled and rotated copies of the texture for each
// such draw; mapping each frame pixel back to its texel is several times
// faster (see bench/draw.cpp).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/IRenderer.h"

namespace lumora {

// A picture in the surface's pixel format (0xAARRGGBB), rows packed.
struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

[[nodiscard]] ArgbImage ToArgb(const PixelImage& image);
// The picture with a tint already applied (the same result as drawing it tinted).
[[nodiscard]] ArgbImage Tinted(const ArgbImage& image, Color tint);
// A tint as 0xRRGGBBAA bytes; 0xFFFFFFFF is no tint.
[[nodiscard]] std::uint32_t PackTint(Color tint);

// Draws `quad` (its texture given as `source`) into `target` within `clip`.
// Returns false when nothing was drawn.
bool BlitQuad(SDL_Surface* target, const SDL_Rect& clip, const ArgbImage& source, const QuadDraw& quad);

} // namespace lumora
