/*
 * Holds the process's current font provider and the default text shaping, which places one glyph
 * per codepoint. Measuring goes through the virtual Shape, so a provider that overrides it gets
 * widths that match its own shaping. Until another provider is set, a metrics-only one answers
 * with sizes computed from the pixel size.
 */
#include "engine/render/Font.h"

#include <map>

#include "engine/render/Utf8.h"

namespace lumora {
namespace {

// Metrics without glyph pictures: every glyph is half the pixel size wide.
class MetricsOnlyFontProvider final : public IFontProvider {
public:
    FontHandle LoadFont(std::string_view /*family*/, const int pixelSize, FontStyle /*style*/) override {
        const int size = pixelSize > 0 ? pixelSize : 1;
        // The id is the pixel size itself, so Metrics and Glyph need no font table; the clamp to 1
        // keeps the handle valid.
        return FontHandle{size};
    }
    [[nodiscard]] FontMetrics Metrics(const FontHandle font) const override {
        const auto size = static_cast<float>(font.Valid() ? font.id : 1);
        return {size, size * 0.8f, size * 0.2f, size * 1.2f};
    }
    const GlyphInfo& Glyph(const FontHandle font, const char32_t codepoint) override {
        const auto key = std::make_pair(font.id, codepoint);
        auto it = m_Glyphs.find(key);
        if (it == m_Glyphs.end()) {
            const auto size = static_cast<float>(font.Valid() ? font.id : 1);
            GlyphInfo glyph;
            glyph.codepoint = codepoint;
            glyph.present = true;
            glyph.advance = codepoint == U'\n' ? 0.0f : size * 0.5f;
            // Inserting into a std::map moves no existing entry, so references returned earlier
            // stay good.
            it = m_Glyphs.emplace(key, glyph).first;
        }
        return it->second;
    }

private:
    std::map<std::pair<int, char32_t>, GlyphInfo> m_Glyphs;
};

std::shared_ptr<IFontProvider>& ProviderSlot() {
    static std::shared_ptr<IFontProvider> provider = std::make_shared<MetricsOnlyFontProvider>();
    return provider;
}

} // namespace

IFontProvider::IFontProvider() {
    static std::uint64_t s_Next = 0;
    m_Serial = ++s_Next;
}

void IFontProvider::Shape(const FontHandle font, const std::u32string_view text, ShapedRun& out) {
    out.glyphs.clear();
    out.width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const GlyphInfo& glyph = Glyph(font, text[i]);
        // Face -1 marks the id as a codepoint, which Picture casts back. Two glyphs of advance 10
        // land at x 0 and 10, width 20.
        out.glyphs.push_back({GlyphRef{-1, static_cast<unsigned>(text[i])}, static_cast<int>(i), out.width, 0.0f,
                              glyph.advance});
        out.width += glyph.advance;
    }
}

const GlyphInfo& IFontProvider::Picture(const FontHandle font, const GlyphRef glyph) {
    return Glyph(font, static_cast<char32_t>(glyph.id));
}

float IFontProvider::MeasureText(const FontHandle font, const std::string_view utf8) {
    ShapedRun run;
    Shape(font, DecodeUtf8(utf8), run);
    return run.width;
}

IFontProvider& Fonts::Provider() { return *ProviderSlot(); }

void Fonts::SetProvider(std::shared_ptr<IFontProvider> provider) {
    // Null installs a fresh metrics-only provider, so the slot is never empty and Provider can
    // dereference it.
    ProviderSlot() = provider ? std::move(provider) : std::make_shared<MetricsOnlyFontProvider>();
}

} // namespace lumora
