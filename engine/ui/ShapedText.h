#pragma once
// A label's characters shaped: consecutive characters of one font (family,
// size, style) and one line form a run, shaped as a whole by the font
// provider. Each character gets the advance of the glyphs of its cluster
// (0 when the shaper merged it into a neighbour's), so lines can be broken
// between characters while every glyph keeps the shaper's placement.
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"

namespace lumora {

struct ShapedText {
    struct Glyph {
        GlyphRef ref;
        FontHandle font;
        int charIndex = 0;   // the first character of its cluster
        float dx = 0.0f;     // from that character's pen position
        float dy = 0.0f;     // up from the baseline
    };
    std::vector<float> advances; // one per character
    std::vector<Glyph> glyphs;   // in character order

    // `fonts` holds the font of each character.
    void Build(IFontProvider& provider, const std::vector<RichChar>& chars, const std::vector<FontHandle>& fonts);
};

} // namespace lumora
