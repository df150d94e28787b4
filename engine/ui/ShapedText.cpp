/*
 * Cuts a label's characters into runs that share a font and hold no line feed, has the provider
 * shape each run, and stores the results against indices into the whole label. Both output arrays
 * start afresh on every build.
 */
#include "engine/ui/ShapedText.h"

namespace lumora {

void ShapedText::Build(IFontProvider& provider, const std::vector<RichChar>& chars,
                       const std::vector<FontHandle>& fonts) {
    const int count = static_cast<int>(chars.size());
    advances.assign(chars.size(), 0.0f);
    glyphs.clear();
    glyphs.reserve(chars.size());
    std::u32string text;
    ShapedRun run;
    int begin = 0;
    while (begin < count) {
        if (chars[static_cast<std::size_t>(begin)].codepoint == U'\n') {
            ++begin;
            continue;
        }
        // Read by character index, so `fonts` needs an entry for every character.
        const FontHandle font = fonts[static_cast<std::size_t>(begin)];
        int end = begin;
        text.clear();
        while (end < count && chars[static_cast<std::size_t>(end)].codepoint != U'\n' &&
               fonts[static_cast<std::size_t>(end)] == font) {
            text.push_back(chars[static_cast<std::size_t>(end)].codepoint);
            ++end;
        }
        provider.Shape(font, text, run);
        // Clusters never decrease, so a cluster's pen is the sum of the advances before its first glyph.
        float pen = 0.0f;
        int cluster = -1;
        float clusterPen = 0.0f;
        for (const ShapedGlyph& g : run.glyphs) {
            if (g.cluster != cluster) {
                cluster = g.cluster;
                clusterPen = pen;
            }
            // With glyph clusters 0, 0, 2 and advances 6, 4, 5 in a run beginning at 3,
            // advances[3] becomes 10, advances[4] stays 0 and the third glyph's dx is its x minus
            // 10.
            const int index = begin + cluster;
            advances[static_cast<std::size_t>(index)] += g.advance;
            glyphs.push_back({g.glyph, font, index, g.x - clusterPen, g.y});
            pen += g.advance;
        }
        begin = end;
    }
}

} // namespace lumora
