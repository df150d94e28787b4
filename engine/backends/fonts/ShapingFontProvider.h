#pragma once
// Fonts shaped with HarfBuzz and drawn with FreeType. A loaded font is a
// chain of files: the requested family, then the fallback families. Each run
// of one script takes the first file of the chain that has all of its
// characters (a run no file covers whole is split where its characters'
// files change), so a word is never drawn in two fonts. Every file is read
// into memory once and both libraries open it from there. Shaping happens
// at the file's own units and is kept per text, so a text measured at many
// sizes (best fit) is shaped once; glyph pictures are rendered once per
// (file, glyph, size), only when drawn.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/backends/fonts/FontFace.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

typedef struct hb_buffer_t hb_buffer_t;

namespace lumora {

class ShapingFontProvider final : public IFontProvider {
public:
    // nullptr and an error line when FreeType cannot start.
    [[nodiscard]] static std::shared_ptr<ShapingFontProvider> Create();
    ~ShapingFontProvider() override;
    ShapingFontProvider(const ShapingFontProvider&) = delete;
    ShapingFontProvider& operator=(const ShapingFontProvider&) = delete;

    FontHandle LoadFont(std::string_view family, int pixelSize, FontStyle style) override;
    [[nodiscard]] FontMetrics Metrics(FontHandle font) const override;
    const GlyphInfo& Glyph(FontHandle font, char32_t codepoint) override;
    void Shape(FontHandle font, std::u32string_view text, ShapedRun& out) override;
    const GlyphInfo& Picture(FontHandle font, GlyphRef glyph) override;
    [[nodiscard]] std::string GlyphSource(std::string_view family, FontStyle style) const override;

    // Font files read so far; each is read once for the provider's life.
    [[nodiscard]] int FilesRead() const { return static_cast<int>(m_Files.size()); }
    // Glyph pictures rendered so far (each once per file, glyph and size).
    [[nodiscard]] int PicturesRendered() const { return static_cast<int>(m_Pictures.size()); }
    // The file of a shaped glyph of `font` (for tests and tools), or null.
    [[nodiscard]] const FontFace* FaceOf(FontHandle font, GlyphRef glyph) const;

private:
    ShapingFontProvider(FT_Library library, hb_buffer_t* buffer);

    // A glyph shaped at font units, in ems.
    struct EmGlyph {
        int face = 0;
        unsigned id = 0;
        int cluster = 0;
        float advance = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    // Texts are looked up by view: a kept run is found without copying the text.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view text) const { return std::hash<std::u32string_view>()(text); }
    };
    struct Chain {
        std::vector<FontFace*> faces;
        std::unordered_map<std::u32string, std::vector<EmGlyph>, TextHash, std::equal_to<>> shaped;
    };
    struct LoadedFont {
        int chain = 0;
        int size = 0;
        FontMetrics metrics;
        std::map<char32_t, GlyphInfo> byCodepoint;
    };
    struct PictureKey {
        const FontFace* face;
        unsigned id;
        int size;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
    };
    struct PictureKeyHash {
        std::size_t operator()(const PictureKey& k) const;
    };
    struct PictureEntry {
        GlyphInfo info;
        TexturePtr texture;
    };

    [[nodiscard]] const LoadedFont* Find(FontHandle font) const;
    [[nodiscard]] std::vector<std::string> ChainFamilies(std::string_view primary) const;
    int ChainOf(const std::string& primary, FontStyle style);
    FontFace* FileAt(const std::string& path);
    const std::vector<EmGlyph>& ShapeEms(Chain& chain, std::u32string_view text);
    void ShapeSegment(const Chain& chain, int face, std::u32string_view text, int begin, int end,
                      std::uint32_t script, std::vector<EmGlyph>& out);
    [[nodiscard]] int FaceFor(const Chain& chain, std::u32string_view text, int begin, int end) const;
    const PictureEntry& Render(FontFace& face, unsigned id, int size);

    FT_Library m_Library;
    hb_buffer_t* m_Buffer;
    std::vector<std::unique_ptr<FontFace>> m_Files;
    std::map<std::string, FontFace*> m_FileByPath; // also the files that failed (null)
    std::vector<std::unique_ptr<Chain>> m_Chains;
    std::map<std::pair<std::string, FontStyle>, int> m_ChainByKey;
    std::vector<std::unique_ptr<LoadedFont>> m_Fonts; // handle id - 1
    std::map<std::tuple<std::string, int, FontStyle>, FontHandle> m_ByKey;
    // The family as the caller spelt it: labels ask again and again with the same words.
    std::map<std::tuple<std::string, int, FontStyle>, FontHandle, std::less<>> m_BySpelling;
    std::unordered_map<PictureKey, PictureEntry, PictureKeyHash> m_Pictures;
    GlyphInfo m_Missing;
};

} // namespace lumora
