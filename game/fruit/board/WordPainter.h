#pragma once
// Paints a short word as a sticker picture: bold glyphs from the font
// service with a vertical colour gradient, a thick soft outline and a drop
// shadow. Without glyph pictures (the metrics-only font service of tests and
// headless runs) the picture keeps its size and stays blank.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace lumora {

struct WordStyle {
    int pixelSize = 96;
    Color top{1.0f, 1.0f, 1.0f, 1.0f};
    Color bottom{1.0f, 0.8f, 0.2f, 1.0f};
    Color outline{0.35f, 0.12f, 0.05f, 1.0f};
    float outlinePixels = 8.0f;
    float shadowPixels = 6.0f;
};

class WordPainter {
public:
    [[nodiscard]] static PixelImage Paint(std::string_view utf8, const WordStyle& style);
};

} // namespace lumora
