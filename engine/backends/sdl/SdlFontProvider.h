#pragma once
// Fonts through SDL_ttf. A loaded font is a chain: the requested family,
// then the fallback families, each at the same pixel size; a codepoint is
// drawn with the first font of the chain that has it. Glyphs are rendered
// once, white with coverage in alpha, cropped to their ink.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace lumora {

class SdlFontProvider final : public IFontProvider {
public:
    // nullptr and an error line when SDL_ttf cannot start.
    [[nodiscard]] static std::shared_ptr<SdlFontProvider> Create();
    SdlFontProvider();
    ~SdlFontProvider() override;
    SdlFontProvider(const SdlFontProvider&) = delete;
    SdlFontProvider& operator=(const SdlFontProvider&) = delete;

    FontHandle LoadFont(std::string_view family, int pixelSize, FontStyle style) override;
    [[nodiscard]] FontMetrics Metrics(FontHandle font) const override;
    const GlyphInfo& Glyph(FontHandle font, char32_t codepoint) override;
    [[nodiscard]] float Kerning(FontHandle font, char32_t left, char32_t right) override;
    [[nodiscard]] std::string GlyphSource(std::string_view family, FontStyle style) const override;

private:
    struct GlyphEntry {
        GlyphInfo info;
        TexturePtr texture;
        int chainIndex = 0;
    };
    struct LoadedFont {
        std::vector<TTF_Font*> chain;
        FontMetrics metrics;
        std::map<char32_t, GlyphEntry> glyphs;
    };
    LoadedFont* Find(FontHandle font);
    GlyphEntry MakeGlyph(const LoadedFont& font, char32_t codepoint) const;

    std::vector<std::unique_ptr<LoadedFont>> m_Fonts; // handle id - 1
    std::map<std::tuple<std::string, int, FontStyle>, FontHandle> m_ByKey;
    GlyphInfo m_Missing;
};

} // namespace lumora
