#pragma once
// Draws textured quads straight into an ARGB8888 surface: any rotation,
// scale, flip, tint and alpha, nearest-texel sampling, clipped. SDL's
// software renderer builds scaled and rotated copies of the texture for each
// such draw; mapping each frame pixel back to its texel is several times
// faster (see bench/draw.cpp).
//
// The frame pixel (x, y) shows the texel under its centre: both texel
// coordinates are linear in x and y, held in 16.16 fixed point and evaluated
// exactly, so that every way of walking a quad (row spans found by integer
// division, stepping along a row, any clip or band of rows) reads the same
// texel for the same pixel.
#include <SDL.h>

#include <cstdint>

#include "engine/backends/sdl/ArgbImage.h"
#include "engine/render/IRenderer.h"

namespace lumora {

// The picture with a tint already applied (the same result as drawing it tinted).
[[nodiscard]] ArgbImage Tinted(const ArgbImage& image, Color tint);
// A tint as 0xRRGGBBAA bytes; 0xFFFFFFFF is no tint.
[[nodiscard]] std::uint32_t PackTint(Color tint);
// `texel` (straight alpha, neither clear nor opaque) over `frame`, each
// channel rounded once: c = (texel * a + frame * (255 - a)) / 255.
[[nodiscard]] std::uint32_t BlendOver(std::uint32_t frame, std::uint32_t texel);

enum class BlitPath {
    Fastest,
    // Every pixel of the quad's bounds mapped on its own: the definition that the fast ways must match.
    PerPixel,
};

// A quad mapped onto the frame once, then drawn whole or band by band: a
// band of rows shows exactly the pixels that drawing the whole quad gives it.
class MappedQuad {
public:
    // False when no pixel of `clip` (within `target`) can show the quad. `source` must outlive the drawing.
    bool Map(const SDL_Surface& target, const SDL_Rect& clip, const ArgbImage& source, const QuadDraw& quad);
    // The rows that may show the quad: [FirstRow(), EndRow()).
    [[nodiscard]] int FirstRow() const { return m_Rows.begin; }
    [[nodiscard]] int EndRow() const { return m_Rows.end; }
    // Frame pixels within the quad's bounds, a measure of its cost.
    [[nodiscard]] std::int64_t Area() const;
    // Draws the quad's pixels in rows [rowBegin, rowEnd); false when none of them shows it.
    bool Draw(SDL_Surface& target, int rowBegin, int rowEnd, BlitPath path = BlitPath::Fastest) const;

    // 16.16 fixed point.
    struct Axis {
        std::int64_t base = 0; // at pixel (0, 0)
        std::int64_t perX = 0;
        std::int64_t perY = 0;
        std::int64_t lo = 0; // the readable texels: [lo, hi)
        std::int64_t hi = 0;
    };
    struct Range {
        int begin = 0;
        int end = 0;
    };

private:
    const ArgbImage* m_Source = nullptr;
    // Texel column and row of each frame pixel.
    Axis m_U;
    Axis m_V;
    // The bounds (a pixel to spare) within the clip.
    Range m_Rows;
    Range m_Cols;
    std::uint32_t m_Tint = 0xFFFFFFFFu; // PackTint
};

// Maps and draws `quad` (its texture given as `source`) into `target` within
// `clip`. Returns false when nothing was drawn.
bool BlitQuad(SDL_Surface* target, const SDL_Rect& clip, const ArgbImage& source, const QuadDraw& quad,
              BlitPath path = BlitPath::Fastest);

} // namespace lumora
