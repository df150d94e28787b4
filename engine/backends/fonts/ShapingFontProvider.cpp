/*
 * Loads fonts by family, size and style, shapes lines of text with HarfBuzz and keeps glyph
 * pictures made by FreeType. A font is a size on top of a chain, the list of opened files tried in
 * order for each piece of text. Shaping is done and kept per chain in ems, and only then rounded
 * to pixels for the font's size, so fonts of different sizes share the work. A shaped glyph names
 * its file by its place in the chain, and pictures are looked up with that pair. Files, chains,
 * fonts and pictures are kept until destruction; only shaped texts are dropped earlier.
 */
#include "engine/backends/fonts/ShapingFontProvider.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/backends/fonts/FontFiles.h"
#include "engine/backends/fonts/ScriptRuns.h"
#include "engine/core/Log.h"

namespace lumora {
namespace {

// Texts kept shaped per chain before the store starts again (labels of a few screens).
constexpr std::size_t kShapedTextsKept = 4096;

// Changes case byte by byte, for comparing family names and as the case-blind part of the store
// keys.
std::string Lowered(const std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](const unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsControl(const char32_t c) { return c < 0x20 || c == 0x7F; }

// Characters a font need not have for a run to take it: controls and invisible format marks.
bool NeedsNoGlyph(const char32_t c) {
    return IsControl(c) || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF;
}

bool IsMark(const char32_t c) {
    const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Pixels from ems at a size, whole pixels so that glyph pictures stay sharp (halves away from 0).
float Pixels(const float ems, const int size) {
    // The cast cuts towards 0, so the half is added on the side of the sign: 0.53 ems at 16 is
    // 8.48 and gives 8, while -0.1 ems is -1.6, makes 2.1 and gives -2.
    const float v = ems * static_cast<float>(size);
    return v >= 0.0f ? static_cast<float>(static_cast<long>(v + 0.5f)) : -static_cast<float>(static_cast<long>(0.5f - v));
}

// Ligatures off: every letter keeps a glyph of its own (link labels count their characters'
// glyphs); kerning and every mark and contextual feature stay on.
const hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

} // namespace

std::size_t ShapingFontProvider::PictureKeyHash::operator()(const PictureKey& k) const {
    const std::size_t a = std::hash<const void*>()(k.face);
    // The multiplication spreads small glyph ids over all bits, and the size goes into the top 16,
    // where LoadFont's limit of 1024 fits. The shift needs a 64-bit size_t.
    return a ^ (static_cast<std::size_t>(k.id) * 0x9E3779B97F4A7C15ULL) ^ (static_cast<std::size_t>(k.size) << 48U);
}

std::shared_ptr<ShapingFontProvider> ShapingFontProvider::Create() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("ShapingFontProvider: FreeType cannot start");
        return nullptr;
    }
    return std::shared_ptr<ShapingFontProvider>(new ShapingFontProvider(library, hb_buffer_create()));
}

// Takes over both handles; the destructor releases them.
ShapingFontProvider::ShapingFontProvider(FT_Library library, hb_buffer_t* buffer)
    : m_Library(library), m_Buffer(buffer) {}

// The stores are emptied by hand because members are destroyed only after this body, when the
// library is already gone. FT_Done_FreeType releases the faces still open, so a FontFace destroyed
// later would release its face a second time.
ShapingFontProvider::~ShapingFontProvider() {
    m_Pictures.clear();
    m_Files.clear(); // the faces before their library
    hb_buffer_destroy(m_Buffer);
    FT_Done_FreeType(m_Library);
}

// The requested family comes first and is not repeated as its own fallback, whatever its case:
// "noto sans" gives "noto sans", "DejaVu Sans", "Thai".
std::vector<std::string> ShapingFontProvider::ChainFamilies(const std::string_view primary) const {
    std::vector<std::string> families{std::string(primary)};
    for (const auto& fallback : FontFiles::FallbackFamilies()) {
        if (Lowered(fallback) != Lowered(primary)) families.push_back(fallback);
    }
    return families;
}

// Describes what glyph pictures depend on: the library versions, then path, size and modification
// time of each font file. The text changes when one of these does, so it can tell whether pictures
// made earlier still match.
std::string ShapingFontProvider::GlyphSource(const std::string_view family, const FontStyle style) const {
    // The same chain LoadFont opens: the first file of the family and of each fallback.
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(m_Library, &major, &minor, &patch);
    std::string source = std::string("harfbuzz ") + hb_version_string() + " freetype " + std::to_string(major) + "." +
                         std::to_string(minor) + "." + std::to_string(patch);
    for (const auto& name : ChainFamilies(family.empty() ? Fonts::kDefaultFamily : family)) {
        const auto files = FontFiles::Find(name, style);
        if (files.empty()) continue;
        std::error_code ec;
        // The error_code forms do not throw if the file disappears after Find saw it; the error
        // value then goes into the text.
        const auto size = std::filesystem::file_size(files.front(), ec);
        const auto time = std::filesystem::last_write_time(files.front(), ec).time_since_epoch().count();
        source += "|" + files.front() + ":" + std::to_string(size) + ":" + std::to_string(time);
    }
    return source;
}

// Opens each path once and shares the face between chains. m_Files owns the faces, while the map
// and the chains hold plain pointers to them. A failure is kept as null, so a bad file is neither
// opened nor warned about again.
FontFace* ShapingFontProvider::FileAt(const std::string& path) {
    if (const auto it = m_FileByPath.find(path); it != m_FileByPath.end()) return it->second;
    std::string error;
    auto face = FontFace::Open(m_Library, path, error);
    FontFace* opened = face.get();
    if (face) {
        m_Files.push_back(std::move(face));
    } else {
        Log::Warning("ShapingFontProvider: cannot open " + path + ": " + error);
    }
    m_FileByPath.emplace(path, opened);
    return opened;
}

// Gives the index in m_Chains of the family's chain, built at the first request, or -1 when no
// file of any family opens; that answer is kept too. A family without a usable file is left out,
// so a place in the chain is not a place in the list of families.
int ShapingFontProvider::ChainOf(const std::string& primary, const FontStyle style) {
    const auto key = std::make_pair(Lowered(primary), style);
    if (const auto it = m_ChainByKey.find(key); it != m_ChainByKey.end()) return it->second;
    auto chain = std::make_unique<Chain>();
    for (const auto& name : ChainFamilies(primary)) {
        for (const auto& path : FontFiles::Find(name, style)) {
            // Find lists the best file first; one that does not open lets the next one of the same
            // family try.
            if (FontFace* face = FileAt(path)) {
                chain->faces.push_back(face);
                break; // one file per family is enough
            }
        }
    }
    const int index = chain->faces.empty() ? -1 : static_cast<int>(m_Chains.size());
    if (index >= 0) m_Chains.push_back(std::move(chain));
    m_ChainByKey.emplace(key, index);
    return index;
}

FontHandle ShapingFontProvider::LoadFont(const std::string_view family, const int pixelSize, const FontStyle style) {
    // Limited before the keys are made, so 0 and 1 give the same font and 5000 becomes 1024.
    const int size = std::clamp(pixelSize, 1, 1024);
    // Looked up with the caller's view as it is, so a repeated request builds no string. A new
    // spelling goes through the lowercase key below and is then added here with the same handle.
    if (const auto it = m_BySpelling.find(std::make_tuple(family, size, style)); it != m_BySpelling.end()) {
        return it->second;
    }
    const auto key = std::make_tuple(Lowered(family), size, style);
    if (const auto it = m_ByKey.find(key); it != m_ByKey.end()) {
        m_BySpelling.emplace(std::make_tuple(std::string(family), size, style), it->second);
        return it->second;
    }

    std::string primary(family.empty() ? Fonts::kDefaultFamily : family);
    // A name outside the table is still accepted when the game's resources have a file for it. A
    // known family with no file installed is not replaced here: its chain simply begins with a
    // fallback.
    if (!FontFiles::IsKnownFamily(primary) && FontFiles::Find(primary, style).empty()) {
        Log::Warning("ShapingFontProvider: unknown font family \"" + primary + "\", using " +
                     std::string(Fonts::kDefaultFamily));
        primary = std::string(Fonts::kDefaultFamily);
    }
    const int chain = ChainOf(primary, style);
    if (chain < 0) {
        Log::Error("ShapingFontProvider: no font file found for \"" + primary + "\"");
        return {};
    }
    auto loaded = std::make_unique<LoadedFont>();
    loaded->chain = chain;
    loaded->size = size;
    // Line metrics come from the chain's first file alone, so a line keeps its height when
    // fallback glyphs appear in it. A chain with an index has at least one face.
    const FaceMetrics m = m_Chains[static_cast<std::size_t>(chain)]->faces.front()->Metrics(size);
    loaded->metrics = {static_cast<float>(size), m.ascent, m.descent, m.lineHeight};
    m_Fonts.push_back(std::move(loaded));
    // Taken after the push, so ids count from 1 and Find subtracts 1. Fonts are only ever
    // appended, which keeps handed-out ids valid.
    const FontHandle handle{static_cast<int>(m_Fonts.size())};
    m_ByKey.emplace(key, handle);
    m_BySpelling.emplace(std::make_tuple(std::string(family), size, style), handle);
    return handle;
}

const ShapingFontProvider::LoadedFont* ShapingFontProvider::Find(const FontHandle font) const {
    if (!font.Valid() || font.id > static_cast<int>(m_Fonts.size())) return nullptr;
    return m_Fonts[static_cast<std::size_t>(font.id - 1)].get();
}

FontMetrics ShapingFontProvider::Metrics(const FontHandle font) const {
    const LoadedFont* loaded = Find(font);
    return loaded != nullptr ? loaded->metrics : FontMetrics{};
}

// Null for an unknown font, for a place outside the chain, and for the face of -1 that
// ShapeSegment gives control characters.
const FontFace* ShapingFontProvider::FaceOf(const FontHandle font, const GlyphRef glyph) const {
    const LoadedFont* loaded = Find(font);
    if (loaded == nullptr || glyph.face < 0) return nullptr;
    const Chain& chain = *m_Chains[static_cast<std::size_t>(loaded->chain)];
    return glyph.face < static_cast<int>(chain.faces.size()) ? chain.faces[static_cast<std::size_t>(glyph.face)] : nullptr;
}

// The first file that has every character from begin up to end, or -1. Characters that need no
// glyph are passed over, so a range of nothing else takes file 0.
int ShapingFontProvider::FaceFor(const Chain& chain, const std::u32string_view text, const int begin,
                                 const int end) const {
    for (std::size_t f = 0; f < chain.faces.size(); ++f) {
        bool all = true;
        for (int i = begin; i < end && all; ++i) {
            const char32_t c = text[static_cast<std::size_t>(i)];
            all = NeedsNoGlyph(c) || chain.faces[f]->GlyphOf(c) != 0;
        }
        if (all) return static_cast<int>(f);
    }
    return -1;
}

// Shapes one stretch with one file and appends its glyphs to out, in ems. The buffer is shared by
// all calls, and clearing it also resets script, direction and cluster level, so they are set
// again each time.
void ShapingFontProvider::ShapeSegment(const Chain& chain, const int face, const std::u32string_view text,
                                       const int begin, const int end, const std::uint32_t script,
                                       std::vector<EmGlyph>& out) {
    FontFace& file = *chain.faces[static_cast<std::size_t>(face)];
    hb_buffer_clear_contents(m_Buffer);
    // The whole line is the context, so letters at a segment's edge take their joined forms.
    hb_buffer_add_utf32(m_Buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), end - begin);
    const auto hbScript = static_cast<hb_script_t>(script);
    hb_buffer_set_script(m_Buffer, hbScript);
    hb_buffer_set_direction(m_Buffer, HB_DIRECTION_LTR);
    // At this level marks keep a cluster of their own instead of merging with their base, so each
    // glyph leads back to a character. Clusters count from the start of the whole line, not of the
    // segment, which is why they index text directly below.
    hb_buffer_set_cluster_level(m_Buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(file.ShapingFont(), m_Buffer, kFeatures, std::size(kFeatures));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_Buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_Buffer, &count);
    const float em = file.UnitsPerEm();
    for (unsigned g = 0; g < count; ++g) {
        const int cluster = static_cast<int>(infos[g].cluster);
        if (IsControl(text[static_cast<std::size_t>(cluster)])) {
            out.push_back({-1, 0, cluster, 0.0f, 0.0f, 0.0f}); // takes no room and draws nothing
            continue;
        }
        // After shaping, codepoint holds a glyph id. Dividing by the em makes the numbers
        // size-free: an advance of 1139 in a 2048 em is 0.556, which Shape turns into 9 pixels at
        // size 16.
        out.push_back({face, infos[g].codepoint, cluster, static_cast<float>(positions[g].x_advance) / em,
                       static_cast<float>(positions[g].x_offset) / em, static_cast<float>(positions[g].y_offset) / em});
    }
}

// Returns the kept glyphs of a text, shaping it on first use. The reference points into the store
// and may die at the next call for the same chain, so it has to be used up before that.
const std::vector<ShapingFontProvider::EmGlyph>& ShapingFontProvider::ShapeEms(Chain& chain,
                                                                                const std::u32string_view text) {
    if (const auto it = chain.shaped.find(text); it != chain.shaped.end()) return it->second;
    // Drops every text at once rather than the oldest, and ends references returned earlier.
    if (chain.shaped.size() >= kShapedTextsKept) chain.shaped.clear();
    std::vector<EmGlyph> glyphs;
    glyphs.reserve(text.size());
    for (const ScriptRun& run : SplitScripts(text)) {
        // One file for the whole run is preferred, since kerning and contextual forms do not work
        // across a change of file.
        if (const int face = FaceFor(chain, text, run.begin, run.end); face >= 0) {
            ShapeSegment(chain, face, text, run.begin, run.end, run.script, glyphs);
            continue;
        }
        // No file has the whole run: each character takes the first file that has it (a mark
        // stays with its base when that file has it too), and equal neighbours shape together.
        int begin = run.begin;
        int face = -1;
        // Goes one step past the last character, to shape the stretch still open. With file 0
        // having the first two of three characters and file 1 the third, step 2 shapes 0 to 2 with
        // file 0, and step 3 shapes 2 to 3 with file 1.
        for (int i = run.begin; i <= run.end; ++i) {
            int next = -1;
            if (i < run.end) {
                const char32_t c = text[static_cast<std::size_t>(i)];
                if (face >= 0 && (NeedsNoGlyph(c) || IsMark(c)) &&
                    (NeedsNoGlyph(c) || chain.faces[static_cast<std::size_t>(face)]->GlyphOf(c) != 0)) {
                    next = face;
                } else {
                    // A character that no file has goes to file 0, where it becomes glyph 0, the
                    // font's sign for a missing character.
                    next = std::max(0, FaceFor(chain, text, i, i + 1));
                }
            }
            if (i == run.end || (face >= 0 && next != face)) {
                if (face >= 0) ShapeSegment(chain, face, text, begin, i, run.script, glyphs);
                begin = i;
            }
            face = next;
        }
    }
    // The key is a copy, because the caller's text may not outlive the call.
    return chain.shaped.emplace(std::u32string(text), std::move(glyphs)).first->second;
}

// Places the glyphs of a text in whole pixels from a pen starting at 0. An unknown font or an
// empty text leaves an empty run of width 0, whatever out held before.
void ShapingFontProvider::Shape(const FontHandle font, const std::u32string_view text, ShapedRun& out) {
    out.glyphs.clear();
    out.width = 0.0f;
    const LoadedFont* loaded = Find(font);
    if (loaded == nullptr || text.empty()) return;
    const std::vector<EmGlyph>& ems = ShapeEms(*m_Chains[static_cast<std::size_t>(loaded->chain)], text);
    out.glyphs.reserve(ems.size());
    float pen = 0.0f;
    for (const EmGlyph& g : ems) {
        // Each advance is rounded before it is added, so the pen stays on whole pixels. Three
        // advances of 0.53 ems at 16 give 8 each and a width of 24, not the 25 of the rounded sum.
        // Offsets move only their own glyph, not the pen.
        const float advance = Pixels(g.advance, loaded->size);
        out.glyphs.push_back({GlyphRef{g.face, g.id}, g.cluster, pen + Pixels(g.x, loaded->size),
                              Pixels(g.y, loaded->size), advance});
        pen += advance;
    }
    out.width = pen;
}

// Makes the picture of a glyph once per file, id and size, so fonts that share a file share its
// pictures. Glyph 0 counts as not present but still gets its picture.
const ShapingFontProvider::PictureEntry& ShapingFontProvider::Render(FontFace& face, const unsigned id,
                                                                     const int size) {
    const PictureKey key{&face, id, size};
    if (const auto it = m_Pictures.find(key); it != m_Pictures.end()) return it->second;
    PictureEntry entry;
    entry.info.present = id != 0;
    // Taken from the shaping font and rounded as in Shape, so that a glyph's own advance agrees
    // with an unkerned one in a shaped run.
    entry.info.advance = Pixels(static_cast<float>(hb_font_get_glyph_h_advance(face.ShapingFont(), id)) /
                                    face.UnitsPerEm(),
                                size);
    GlyphBitmap bitmap = face.Render(id, size);
    // A glyph without ink, such as a space, keeps its advance and gets no texture.
    if (bitmap.pixels) {
        entry.info.bearingX = static_cast<float>(bitmap.left);
        entry.info.bearingY = static_cast<float>(bitmap.top);
        entry.info.width = bitmap.pixels->Width();
        entry.info.height = bitmap.pixels->Height();
        entry.info.source = {0.0f, 0.0f, static_cast<float>(entry.info.width), static_cast<float>(entry.info.height)};
        entry.texture = Texture::FromPixels(std::move(*bitmap.pixels), "glyph");
        // Points at the texture itself, not at the entry, so it stays right when the entry is
        // moved into the store, which then owns the texture.
        entry.info.texture = entry.texture.get();
    }
    return m_Pictures.emplace(key, std::move(entry)).first->second;
}

const GlyphInfo& ShapingFontProvider::Picture(const FontHandle font, const GlyphRef glyph) {
    const LoadedFont* loaded = Find(font);
    if (loaded == nullptr) return m_Missing;
    // Without a file the id is read as a codepoint. A control character from ShapeSegment has id
    // 0, which Glyph answers with an empty info that takes no room.
    if (glyph.face < 0) return Glyph(font, static_cast<char32_t>(glyph.id));
    const Chain& chain = *m_Chains[static_cast<std::size_t>(loaded->chain)];
    if (glyph.face >= static_cast<int>(chain.faces.size())) return m_Missing;
    return Render(*chain.faces[static_cast<std::size_t>(glyph.face)], glyph.id, loaded->size).info;
}

// Finds a single character without shaping, and keeps the answer in the font itself. The
// const_cast is for that store: Find is const, but the fonts it points to are not.
const GlyphInfo& ShapingFontProvider::Glyph(const FontHandle font, const char32_t codepoint) {
    auto* loaded = const_cast<LoadedFont*>(Find(font));
    if (loaded == nullptr) return m_Missing;
    if (const auto it = loaded->byCodepoint.find(codepoint); it != loaded->byCodepoint.end()) return it->second;
    GlyphInfo info;
    if (!IsControl(codepoint)) { // control characters take no room
        const Chain& chain = *m_Chains[static_cast<std::size_t>(loaded->chain)];
        const int face = std::max(0, FaceFor(chain, std::u32string_view(&codepoint, 1), 0, 1));
        FontFace& file = *chain.faces[static_cast<std::size_t>(face)];
        info = Render(file, file.GlyphOf(codepoint), loaded->size).info;
    }
    // Set on a copy, because several codepoints can share one glyph and so one kept picture. The
    // copy's texture still belongs to m_Pictures.
    info.codepoint = codepoint;
    return loaded->byCodepoint.emplace(codepoint, info).first->second;
}

} // namespace lumora
