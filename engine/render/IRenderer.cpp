/*
 * Turns a line of UTF-8 text into one DrawQuad call per glyph that has pixels, using the metrics
 * and textures of the current font provider, so a backend that implements DrawQuad gets text along
 * with it.
 */
#include "engine/render/IRenderer.h"

#include "engine/render/Utf8.h"

namespace lumora {

float IRenderer::DrawText(const TextRun& run) {
    IFontProvider& fonts = Fonts::Provider();
    float pen = run.baseline.x;
    char32_t previous = 0;
    std::size_t offset = 0;
    while (offset < run.utf8.size()) {
        const char32_t cp = NextCodepoint(run.utf8, offset);
        // Zero marks that no glyph came before, so the first one gets no kerning.
        if (previous != 0) pen += fonts.Kerning(run.font, previous, cp) * run.scale;
        const GlyphInfo& glyph = fonts.Glyph(run.font, cp);
        if (glyph.texture != nullptr && glyph.width > 0 && glyph.height > 0) {
            QuadDraw quad;
            quad.texture = glyph.texture;
            quad.source = glyph.source;
            quad.position = {pen + glyph.bearingX * run.scale, run.baseline.y - glyph.bearingY * run.scale};
            quad.size = {static_cast<float>(glyph.width) * run.scale, static_cast<float>(glyph.height) * run.scale};
            quad.pivot = {0.0f, 0.0f};
            quad.tint = run.color;
            DrawQuad(quad);
        }
        // Blank glyphs such as spaces move the pen too.
        pen += glyph.advance * run.scale;
        previous = cp;
    }
    return pen - run.baseline.x;
}

} // namespace lumora
