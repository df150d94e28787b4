/*
 * Draws a line of text as one textured quad per visible glyph, shaped by the current font
 * provider.
 */
#include "engine/render/IRenderer.h"

#include "engine/render/Utf8.h"

namespace lumora {

float IRenderer::DrawText(const TextRun& run) {
    IFontProvider& fonts = Fonts::Provider();
    ShapedRun shaped;
    fonts.Shape(run.font, DecodeUtf8(run.utf8), shaped);
    for (const ShapedGlyph& placed : shaped.glyphs) {
        const GlyphInfo& glyph = fonts.Picture(run.font, placed.glyph);
        // Blank glyphs draw nothing, but their advance still counts in shaped.width.
        if (glyph.texture == nullptr || glyph.width <= 0 || glyph.height <= 0) continue;
        QuadDraw quad;
        quad.texture = glyph.texture;
        quad.source = glyph.source;
        // Shaped y points up and frame y down: baseline 100, placed.y 0, bearingY 12 and scale 2
        // put the top at 76.
        quad.position = {run.baseline.x + (placed.x + glyph.bearingX) * run.scale,
                         run.baseline.y - (placed.y + glyph.bearingY) * run.scale};
        quad.size = {static_cast<float>(glyph.width) * run.scale, static_cast<float>(glyph.height) * run.scale};
        quad.pivot = {0.0f, 0.0f};
        quad.tint = run.color;
        DrawQuad(quad);
    }
    return shaped.width * run.scale;
}

} // namespace lumora
