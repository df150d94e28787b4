#pragma once
// One font file, read into memory once: FreeType renders its glyphs and
// HarfBuzz shapes with it, both over the same bytes. Shaping is done at the
// file's own units (size-free), so one shaped run serves every size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_face_t hb_face_t;
typedef struct hb_font_t hb_font_t;

namespace lumora {

class PixelImage;

// A rendered glyph: coverage in alpha of a white picture, placed from the pen.
struct GlyphBitmap {
    std::unique_ptr<PixelImage> pixels; // null when the glyph has no ink
    int left = 0;                       // pen to the picture's left edge
    int top = 0;                        // baseline up to the picture's top edge
};

// Line metrics at one pixel size, whole pixels.
struct FaceMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

class FontFace {
public:
    // nullptr when the file cannot be read or is no font (the reason in `error`).
    [[nodiscard]] static std::unique_ptr<FontFace> Open(FT_Library library, const std::string& path, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_Path; }
    [[nodiscard]] hb_font_t* ShapingFont() const { return m_Font; }
    // Font units per em: shaped positions divided by it are ems.
    [[nodiscard]] float UnitsPerEm() const { return m_UnitsPerEm; }
    // The glyph id of a codepoint, 0 when the file lacks it.
    [[nodiscard]] unsigned GlyphOf(char32_t codepoint) const;

    [[nodiscard]] FaceMetrics Metrics(int pixelSize);
    [[nodiscard]] GlyphBitmap Render(unsigned glyphId, int pixelSize);

private:
    FontFace() = default;
    void UseSize(int pixelSize);

    std::string m_Path;
    std::vector<unsigned char> m_Bytes; // outlives both faces below
    FT_Face m_Face = nullptr;
    hb_face_t* m_ShapingFace = nullptr;
    hb_font_t* m_Font = nullptr;
    float m_UnitsPerEm = 1000.0f;
    int m_Size = 0;
};

} // namespace lumora
