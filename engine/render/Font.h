#pragma once
// Fonts and glyph metrics. The font service loads a font by family and pixel
// size, shapes a run of text into positioned glyphs of the font's files (a
// glyph is a glyph of a file, not a codepoint: marks, contextual forms and
// reordering come from the shaper), answers metrics per font, and renders each
// glyph once per size into a white texture with coverage in alpha, so that a
// tint colours it. Text layout, rich-text tags and text meshes are built on
// top of shaped runs.
//
// Units are pixels of the loaded size. Glyph placement for a pen at (penX,
// baseline) with y down: the bitmap's top-left is (penX + bearingX,
// baseline - bearingY); then the pen moves by advance.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// One glyph of a font file: the index of the file in the font's fallback chain and
// the glyph's id there. `face` -1 names a codepoint (providers that do not shape).
struct GlyphRef {
    int face = -1;
    unsigned id = 0;
    friend bool operator==(const GlyphRef&, const GlyphRef&) = default;
};

// A glyph placed by the shaper. Positions are pixels from the run's start pen,
// x right and y up (a mark raised above its base has y > 0).
struct ShapedGlyph {
    GlyphRef glyph;
    // Index in the shaped text of the first codepoint this glyph shows; glyphs of
    // one run come in visual order, clusters never decrease (left-to-right scripts).
    int cluster = 0;
    float x = 0.0f;
    float y = 0.0f;
    float advance = 0.0f;
};

struct ShapedRun {
    std::vector<ShapedGlyph> glyphs;
    float width = 0.0f; // the sum of the advances
};

class IFontProvider {
public:
    IFontProvider();
    virtual ~IFontProvider() = default;
    IFontProvider(const IFontProvider&) = delete;
    IFontProvider& operator=(const IFontProvider&) = delete;

    // Different for every provider of the process (an address may be reused), for keeping
    // answers that depend on a provider's fonts.
    [[nodiscard]] std::uint64_t Serial() const { return m_Serial; }

    // Families: "DejaVu Sans" (default; also for any unknown family, with a
    // warning), "Noto Sans", "Thai"; each falls back per codepoint to the
    // others. An invalid handle and an error line when no font file exists.
    virtual FontHandle LoadFont(std::string_view family, int pixelSize, FontStyle style = FontStyle::Regular) = 0;
    [[nodiscard]] virtual FontMetrics Metrics(FontHandle font) const = 0;
    // The glyph that stands for one codepoint alone (no shaping). Stable for the provider's life.
    virtual const GlyphInfo& Glyph(FontHandle font, char32_t codepoint) = 0;
    // Shapes one line of text (no line feeds) with the font and its fallback chain into
    // `out` (replaced). The default places each codepoint's own glyph by its advance.
    virtual void Shape(FontHandle font, std::u32string_view text, ShapedRun& out);
    // The picture of a shaped glyph at the font's size. Stable for the provider's life.
    virtual const GlyphInfo& Picture(FontHandle font, GlyphRef glyph);

    // What glyph pictures of a family are drawn from (font files with their sizes and
    // times), for keeping painted text between runs; empty when there are no glyph
    // pictures or their source is unknown: such text is painted each run.
    [[nodiscard]] virtual std::string GlyphSource(std::string_view /*family*/, FontStyle /*style*/) const { return {}; }

    // Width of one line of UTF-8 text in pixels (the shaped advances).
    float MeasureText(FontHandle font, std::string_view utf8);

private:
    std::uint64_t m_Serial;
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
