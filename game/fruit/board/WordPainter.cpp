/*
 * Turns a word into a picture by way of coverage masks. Paint sizes the picture from the measured
 * text, LayOut stamps the glyphs' alpha into one mask, and Grow widens that mask into the outline.
 * Both masks have the picture's size, so one x, y addresses the same pixel in all of them. The
 * layers are then blended back to front: shadow, outline, letters; another order would cover the
 * letters.
 */
#include "game/fruit/board/WordPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "engine/render/Utf8.h"

namespace lumora {
namespace {

// Coverage per pixel, 0..1.
struct Mask {
    int width = 0;
    int height = 0;
    // Row by row from the top: pixel x, y is at y * width + x.
    std::vector<float> cover;

    Mask(const int w, const int h) : width(w), height(h), cover(static_cast<std::size_t>(w * h), 0.0f) {}
    [[nodiscard]] float At(const int x, const int y) const {
        // Outside counts as empty, so neighbour and shifted reads need no bounds checks of their
        // own.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return cover[static_cast<std::size_t>(y * width + x)];
    }
    void Max(const int x, const int y, const float v) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        float& slot = cover[static_cast<std::size_t>(y * width + x)];
        // Keeps the stronger value instead of adding, so overlapping glyphs or discs stay within
        // 0..1.
        slot = std::max(slot, v);
    }
};

// The glyphs' alpha laid out along one baseline.
Mask LayOut(const std::u32string& text, const FontHandle font, const int width, const int height, const float pad,
            const float baseline) {
    Mask mask(width, height);
    IFontProvider& fonts = Fonts::Provider();
    ShapedRun run;
    fonts.Shape(font, text, run);
    for (const ShapedGlyph& placed : run.glyphs) {
        const GlyphInfo& glyph = fonts.Picture(font, placed.glyph);
        if (glyph.texture == nullptr) continue;
        const PixelImage& pixels = glyph.texture->Pixels();
        const int left = static_cast<int>(std::lround(pad + placed.x + glyph.bearingX));
        // Rows grow downward while placed.y and bearingY count upward, hence the minus signs.
        const int top = static_cast<int>(std::lround(baseline - placed.y - glyph.bearingY));
        const int sx0 = static_cast<int>(glyph.source.x);
        const int sy0 = static_cast<int>(glyph.source.y);
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                mask.Max(left + x, top + y, static_cast<float>(pixels.At(sx0 + x, sy0 + y).a) / 255.0f);
            }
        }
    }
    return mask;
}

// The mask grown by `radius` pixels, with a one-pixel soft edge. The growth
// of a shape is the shape plus discs around its edge pixels, so only those
// are spread: the cost follows the outline's length, not the picture's area.
Mask Grow(const Mask& mask, const float radius) {
    struct Offset {
        int dx;
        int dy;
        float weight;
    };
    std::vector<Offset> disc;
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            // With radius 8, an offset at distance 7 weighs 1, at 8 it weighs 0.5, and from 8.5 on
            // it drops out.
            const float weight = Clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0.0f) disc.push_back({dx, dy, weight});
        }
    }
    // Starting from a copy keeps the inner pixels, which the loop below skips. Reads stay on
    // `mask`, so grown pixels are not grown again.
    Mask grown = mask;
    const auto isEdge = [&](const int x, const int y) {
        return mask.At(x, y) < 1.0f || mask.At(x - 1, y) < 1.0f || mask.At(x + 1, y) < 1.0f ||
               mask.At(x, y - 1) < 1.0f || mask.At(x, y + 1) < 1.0f;
    };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const float v = mask.At(x, y);
            if (v <= 0.0f || !isEdge(x, y)) continue;
            // Scaling by v lets a half-covered edge pixel spread at half strength, which keeps the
            // outline smooth.
            for (const Offset& o : disc) grown.Max(x + o.dx, y + o.dy, v * o.weight);
        }
    }
    return grown;
}

} // namespace

PixelImage WordPainter::Paint(const std::string_view utf8, const WordStyle& style) {
    IFontProvider& fonts = Fonts::Provider();
    const FontHandle font = fonts.LoadFont(Fonts::kDefaultFamily, style.pixelSize, FontStyle::Bold);
    const FontMetrics metrics = fonts.Metrics(font);
    // Room on each side for the outline and the shifted shadow, plus two spare pixels: 8 + 6 + 2 =
    // 16 by default.
    const float pad = style.outlinePixels + style.shadowPixels + 2.0f;
    const int width = static_cast<int>(std::ceil(fonts.MeasureText(font, utf8) + 2.0f * pad));
    const int height = static_cast<int>(std::ceil(metrics.ascent + metrics.descent + 2.0f * pad));
    PixelImage image(std::max(width, 1), std::max(height, 1));
    if (!font.Valid()) return image;

    const float baseline = pad + metrics.ascent;
    const Mask glyphs = LayOut(DecodeUtf8(utf8), font, image.Width(), image.Height(), pad, baseline);
    const Mask outline = Grow(glyphs, style.outlinePixels);
    const int shadow = static_cast<int>(std::lround(style.shadowPixels));
    const float top = pad;
    const float bottom = pad + metrics.ascent + metrics.descent;

    PixelCanvas canvas(image);
    const Color shade{0.0f, 0.0f, 0.0f, 0.35f};
    for (int y = 0; y < image.Height(); ++y) {
        // Reading `shadow` rows higher moves the shape down by that much; the topmost rows read
        // outside the mask and get nothing.
        for (int x = 0; x < image.Width(); ++x) canvas.Blend(x, y, shade, outline.At(x, y - shadow));
    }
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) canvas.Blend(x, y, style.outline, outline.At(x, y));
    }
    for (int y = 0; y < image.Height(); ++y) {
        // 0 at the ascent line, 1 at the descent line, clamped in the padding; the max avoids
        // dividing by zero.
        const float t = Clamp((static_cast<float>(y) - top) / std::max(1.0f, bottom - top), 0.0f, 1.0f);
        Color fill{Lerp(style.top.r, style.bottom.r, t), Lerp(style.top.g, style.bottom.g, t),
                   Lerp(style.top.b, style.bottom.b, t), 1.0f};
        // A glossy band across the upper part of the letters.
        if (t > 0.18f && t < 0.42f) {
            // Half a sine wave: 0 at both ends of the band, so no seam shows, and at most 0.28
            // towards white at t = 0.30.
            const float gloss = 0.28f * std::sin((t - 0.18f) / 0.24f * kPi);
            fill = {Lerp(fill.r, 1.0f, gloss), Lerp(fill.g, 1.0f, gloss), Lerp(fill.b, 1.0f, gloss), 1.0f};
        }
        for (int x = 0; x < image.Width(); ++x) canvas.Blend(x, y, fill, glyphs.At(x, y));
    }
    return image;
}

} // namespace lumora
