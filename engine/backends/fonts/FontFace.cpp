/*
 * Reads a font file whole into memory, sets up a FreeType face and a HarfBuzz font over those
 * bytes, and turns glyph ids into white pictures with their coverage in alpha. Codepoint lookups
 * go through HarfBuzz and need no size. Line metrics and pictures go through the FreeType face,
 * whose current size is shared state, so both set it first.
 */
#include "engine/backends/fonts/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <fstream>

#include "engine/render/PixelImage.h"

namespace lumora {
namespace {

// 26.6 fixed point up to whole pixels.
float CeilPixels(const FT_Long value) { return static_cast<float>((value + 63) >> 6); }

} // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& path, std::string& error) {
    // Opened at its end, so that tellg gives the number of bytes to allocate.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot read the file";
        return nullptr;
    }
    // From here on an early return is cleaned up by the destructor, which skips handles still
    // null.
    std::unique_ptr<FontFace> face(new FontFace());
    face->m_Path = path;
    const std::streamoff size = in.tellg();
    face->m_Bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(face->m_Bytes.data()), static_cast<std::streamsize>(face->m_Bytes.size()))) {
        error = "cannot read the file";
        return nullptr;
    }
    if (face->m_Bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    // FreeType keeps a pointer to these bytes without copying them, so m_Bytes must not be resized
    // after this.
    if (FT_New_Memory_Face(library, face->m_Bytes.data(), static_cast<FT_Long>(face->m_Bytes.size()), 0,
                           &face->m_Face) != 0 ||
        !FT_IS_SCALABLE(face->m_Face)) {
        error = "not a scalable font";
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face->m_Bytes.data()),
                                     static_cast<unsigned>(face->m_Bytes.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                     nullptr);
    face->m_ShapingFace = hb_face_create(blob, 0);
    // The shaping face holds its own reference to the blob; this gives up ours.
    hb_blob_destroy(blob);
    face->m_Font = hb_font_create(face->m_ShapingFace); // the OpenType functions, at font units
    face->m_UnitsPerEm = static_cast<float>(face->m_Face->units_per_EM > 0 ? face->m_Face->units_per_EM : 1000);
    return face;
}

// The body runs before the members are destroyed, so m_Bytes still exists while the faces are
// released. The FreeType library must still be alive too.
FontFace::~FontFace() {
    if (m_Font != nullptr) hb_font_destroy(m_Font);
    if (m_ShapingFace != nullptr) hb_face_destroy(m_ShapingFace);
    if (m_Face != nullptr) FT_Done_Face(m_Face);
}

unsigned FontFace::GlyphOf(const char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Font, codepoint, &glyph) ? glyph : 0;
}

void FontFace::UseSize(const int pixelSize) {
    if (m_Size == pixelSize) return;
    // The height is in 1/64 pixels, so 16 is passed as 1024; a width of 0 means the same as the
    // height.
    FT_Set_Char_Size(m_Face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0); // 72 dpi: points are pixels
    m_Size = pixelSize;
}

FaceMetrics FontFace::Metrics(const int pixelSize) {
    UseSize(pixelSize);
    // The scale takes font units to 1/64 pixels. At 16 pixels and 2048 units per em it is 0.5, so
    // an ascender of 1900 gives 950, or 14.8 pixels, and becomes 15. The descender is negative
    // below the baseline, hence its change of sign.
    const FT_Fixed scale = m_Face->size->metrics.y_scale;
    return {CeilPixels(FT_MulFix(m_Face->ascender, scale)), -CeilPixels(FT_MulFix(m_Face->descender, scale)),
            CeilPixels(FT_MulFix(m_Face->height, scale))};
}

GlyphBitmap FontFace::Render(const unsigned glyphId, const int pixelSize) {
    GlyphBitmap out;
    UseSize(pixelSize);
    if (FT_Load_Glyph(m_Face, glyphId, FT_LOAD_DEFAULT) != 0) return out;
    // The slot belongs to the face and the next load overwrites it, so pixels and placement are
    // copied out.
    FT_GlyphSlot slot = m_Face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    auto pixels = std::make_unique<PixelImage>(width, height);
    bool inked = false;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            inked = inked || row[x] != 0;
            pixels->Set(x, y, {255, 255, 255, row[x]});
        }
    }
    if (!inked) return out;
    out.pixels = std::move(pixels);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    return out;
}

} // namespace lumora
