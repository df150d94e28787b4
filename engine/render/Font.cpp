/*
 * Measures text through a replaceable font provider. Until another is installed, a built-in one
 * invents metrics from the pixel size alone, so layout works without font data. MeasureText relies
 * only on the provider's Glyph and Kerning.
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
        // The handle's id is the pixel size itself, so Metrics and Glyph need no font table; sizes
        // below 1 become 1.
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
            // References to std::map elements survive later insertions, so a returned glyph stays
            // valid as the cache grows.
            it = m_Glyphs.emplace(key, glyph).first;
        }
        return it->second;
    }
    [[nodiscard]] float Kerning(FontHandle, char32_t, char32_t) override { return 0.0f; }

private:
    std::map<std::pair<int, char32_t>, GlyphInfo> m_Glyphs;
};

std::shared_ptr<IFontProvider>& ProviderSlot() {
    static std::shared_ptr<IFontProvider> provider = std::make_shared<MetricsOnlyFontProvider>();
    return provider;
}

} // namespace

float IFontProvider::MeasureText(const FontHandle font, const std::string_view utf8) {
    float width = 0.0f;
    char32_t previous = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const char32_t cp = NextCodepoint(utf8, offset);
        // Zero means no previous character, so kerning starts with the second one. With the
        // built-in provider at size 20, "ab" measures 10 + 0 + 10 = 20.
        if (previous != 0) width += Kerning(font, previous, cp);
        width += Glyph(font, cp).advance;
        previous = cp;
    }
    return width;
}

// The reference doesn't share ownership: after SetProvider it is valid only if something else
// still holds the old provider.
IFontProvider& Fonts::Provider() { return *ProviderSlot(); }

void Fonts::SetProvider(std::shared_ptr<IFontProvider> provider) {
    ProviderSlot() = provider ? std::move(provider) : std::make_shared<MetricsOnlyFontProvider>();
}

} // namespace lumora
