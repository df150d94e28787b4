#pragma once
// Fonts and glyph metrics. The font service loads a font by family and pixel
// size, answers metrics per font and per glyph (UTF-8 text is decoded into
// Unicode codepoints), and renders each glyph once into a white texture with
// coverage in alpha, so that a tint colours it. Text layout, rich-text tags
// and text meshes are built on top of these metrics.
//
// Units are pixels of the loaded size. Glyph placement for a pen at (penX,
// baseline) with y down: the bitmap's top-left is (penX + bearingX,
// baseline - bearingY); then the pen moves by advance (+ kerning with the next).
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Rect.h"

namespace lumora {

class Texture;

enum class FontStyle { Regular, Bold };

struct FontHandle {
    int id = 0;
    [[nodiscard]] bool Valid() const { return id > 0; }
    friend bool operator==(const FontHandle&, const FontHandle&) = default;
};

struct FontMetrics {
    float pixelSize = 0.0f;
    // Above the baseline, positive.
    float ascent = 0.0f;
    // Below the baseline, positive.
    float descent = 0.0f;
    // Baseline-to-baseline distance.
    float lineHeight = 0.0f;
};

struct GlyphInfo {
    char32_t codepoint = 0;
    // False when no font of the fallback chain has the codepoint (a box or blank is drawn).
    bool present = false;
    float advance = 0.0f;
    float bearingX = 0.0f;
    float bearingY = 0.0f;
    int width = 0;
    int height = 0;
    // Null for blank glyphs (space); owned by the font provider.
    const Texture* texture = nullptr;
    RectF source{};
};

class IFontProvider {
public:
    virtual ~IFontProvider() = default;

    // Families: "DejaVu Sans" (default; also for any unknown family, with a
    // warning), "Noto Sans", "Thai"; each falls back per codepoint to the
    // others. An invalid handle and an error line when no font file exists.
    virtual FontHandle LoadFont(std::string_view family, int pixelSize, FontStyle style = FontStyle::Regular) = 0;
    [[nodiscard]] virtual FontMetrics Metrics(FontHandle font) const = 0;
    // Stable for the provider's life.
    virtual const GlyphInfo& Glyph(FontHandle font, char32_t codepoint) = 0;
    [[nodiscard]] virtual float Kerning(FontHandle font, char32_t left, char32_t right) = 0;

    // What glyph pictures of a family are drawn from (font files with their sizes and
    // times), for keeping painted text between runs; empty when there are no glyph
    // pictures or their source is unknown: such text is painted each run.
    [[nodiscard]] virtual std::string GlyphSource(std::string_view /*family*/, FontStyle /*style*/) const { return {}; }

    // Width of one line of UTF-8 text in pixels (advances plus kerning).
    float MeasureText(FontHandle font, std::string_view utf8);
};

// The process's font service. Until a backend installs one, a metrics-only
// provider answers (fixed advances, no glyph textures), so that layout works
// in tests without fonts.
class Fonts {
public:
    static IFontProvider& Provider();
    static void SetProvider(std::shared_ptr<IFontProvider> provider);
    // Family used when a caller names none.
    static constexpr std::string_view kDefaultFamily = "DejaVu Sans";
};

} // namespace lumora
