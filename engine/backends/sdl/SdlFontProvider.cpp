/*
 * Opens font files with SDL_ttf and renders glyphs on demand. LoadFont builds a chain of open
 * fonts for a family, size and style and returns a handle whose id is the one-based place in
 * m_Fonts. Glyph and Kerning find the chain by that handle and fill its glyph cache through
 * MakeGlyph. Fonts and glyphs are kept until the provider is destroyed.
 */
#include "engine/backends/sdl/SdlFontProvider.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <cctype>

#include "engine/backends/sdl/FontFiles.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/core/Log.h"

namespace lumora {
namespace {

std::string Lowered(const std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](const unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The smallest rectangle holding every pixel with some coverage.
RectI InkBounds(const PixelImage& image) {
    // The edges start inverted, so the first inked pixel sets all four; a right edge still at -1
    // at the end means no pixel had coverage.
    int left = image.Width();
    int top = image.Height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

PixelImage Crop(const PixelImage& image, const RectI& r) {
    PixelImage out(r.w, r.h);
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) out.Set(x, y, image.At(r.x + x, r.y + y));
    }
    return out;
}

} // namespace

std::shared_ptr<SdlFontProvider> SdlFontProvider::Create() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("SdlFontProvider: SDL_ttf cannot start: ") + TTF_GetError());
        return nullptr;
    }
    return std::make_shared<SdlFontProvider>();
}

// Covers a provider built without Create; after Create the library already runs and nothing
// happens here.
SdlFontProvider::SdlFontProvider() {
    if (TTF_WasInit() == 0) TTF_Init();
}

// SDL_ttf itself is left running. Fonts have to be closed before it is shut down, so the provider
// must go first.
SdlFontProvider::~SdlFontProvider() {
    for (auto& font : m_Fonts) {
        for (TTF_Font* f : font->chain) TTF_CloseFont(f);
    }
}

// Describes what the glyphs are made from: the library version, then path, size and modification
// time of each family's first file. Replacing or updating one of these files therefore changes the
// text.
std::string SdlFontProvider::GlyphSource(const std::string_view family, const FontStyle style) const {
    // The same chain LoadFont opens: the first file of the family and of each fallback.
    std::vector<std::string> families{std::string(family.empty() ? Fonts::kDefaultFamily : family)};
    for (const auto& fallback : FontFiles::FallbackFamilies()) {
        // Keeps the requested family from appearing twice: "thai" gives thai, DejaVu Sans, Noto
        // Sans.
        if (Lowered(fallback) != Lowered(families.front())) families.push_back(fallback);
    }
    SDL_version ttf{};
    SDL_TTF_VERSION(&ttf);
    std::string source = "sdl_ttf " + std::to_string(ttf.major) + "." + std::to_string(ttf.minor) + "." +
                         std::to_string(ttf.patch);
    for (const auto& name : families) {
        const auto files = FontFiles::Find(name, style);
        if (files.empty()) continue;
        // A file that vanishes after Find sets ec rather than throwing.
        std::error_code ec;
        const auto size = std::filesystem::file_size(files.front(), ec);
        const auto time = std::filesystem::last_write_time(files.front(), ec).time_since_epoch().count();
        source += "|" + files.front() + ":" + std::to_string(size) + ":" + std::to_string(time);
    }
    return source;
}

FontHandle SdlFontProvider::LoadFont(const std::string_view family, const int pixelSize, const FontStyle style) {
    // Clamped before the key is made, so sizes 0 and 1 share one loaded font.
    const int size = std::clamp(pixelSize, 1, 1024);
    const auto key = std::make_tuple(Lowered(family), size, style);
    if (const auto it = m_ByKey.find(key); it != m_ByKey.end()) return it->second;

    std::string primary(family.empty() ? Fonts::kDefaultFamily : family);
    // A name outside the table is still accepted when the game's resources hold a file for it;
    // otherwise the default family takes its place.
    if (!FontFiles::IsKnownFamily(primary) && FontFiles::Find(primary, style).empty()) {
        Log::Warning("SdlFontProvider: unknown font family \"" + primary + "\", using " + std::string(Fonts::kDefaultFamily));
        primary = std::string(Fonts::kDefaultFamily);
    }
    std::vector<std::string> families{primary};
    for (const auto& fallback : FontFiles::FallbackFamilies()) {
        if (Lowered(fallback) != Lowered(primary)) families.push_back(fallback);
    }

    auto loaded = std::make_unique<LoadedFont>();
    for (const auto& name : families) {
        for (const auto& path : FontFiles::Find(name, style)) {
            // When a file cannot be opened, the next file of the same family gets its turn.
            if (TTF_Font* font = TTF_OpenFont(path.c_str(), size)) {
                loaded->chain.push_back(font);
                break; // one file per family is enough
            }
            Log::Warning("SdlFontProvider: cannot open " + path + ": " + TTF_GetError());
        }
    }
    // A failure is not stored in m_ByKey, so asking again searches the disk and logs again.
    if (loaded->chain.empty()) {
        Log::Error("SdlFontProvider: no font file found for \"" + primary + "\"");
        return {};
    }
    // Line metrics come from the first font alone, so a glyph from a fallback does not change
    // them. SDL_ttf gives the descent as a negative number below the baseline: -5 is stored as 5.
    TTF_Font* first = loaded->chain.front();
    loaded->metrics = {static_cast<float>(size), static_cast<float>(TTF_FontAscent(first)),
                       static_cast<float>(-TTF_FontDescent(first)), static_cast<float>(TTF_FontLineSkip(first))};
    // The entries are held by pointer, so a LoadedFont keeps its address while m_Fonts grows, and
    // glyph references handed out earlier stay valid.
    m_Fonts.push_back(std::move(loaded));
    // Taken after the push: the first font gets id 1 and sits at index 0.
    const FontHandle handle{static_cast<int>(m_Fonts.size())};
    m_ByKey.emplace(key, handle);
    return handle;
}

SdlFontProvider::LoadedFont* SdlFontProvider::Find(const FontHandle font) {
    if (!font.Valid() || font.id > static_cast<int>(m_Fonts.size())) return nullptr;
    return m_Fonts[static_cast<std::size_t>(font.id - 1)].get();
}

FontMetrics SdlFontProvider::Metrics(const FontHandle font) const {
    if (!font.Valid() || font.id > static_cast<int>(m_Fonts.size())) return {};
    return m_Fonts[static_cast<std::size_t>(font.id - 1)]->metrics;
}

// On each early return the entry keeps what is known so far: the codepoint at least, and the
// advance once the metrics were read.
SdlFontProvider::GlyphEntry SdlFontProvider::MakeGlyph(const LoadedFont& font, const char32_t codepoint) const {
    GlyphEntry entry;
    entry.info.codepoint = codepoint;
    if (codepoint < 0x20 || codepoint == 0x7F) return entry; // control characters take no room

    // If no font has the codepoint, chosen stays 0: the first font is asked for it anyway, and
    // present stays false.
    std::size_t chosen = 0;
    bool present = false;
    for (std::size_t i = 0; i < font.chain.size(); ++i) {
        if (TTF_GlyphIsProvided32(font.chain[i], static_cast<Uint32>(codepoint)) != 0) {
            chosen = i;
            present = true;
            break;
        }
    }
    TTF_Font* ttf = font.chain[chosen];
    entry.chainIndex = static_cast<int>(chosen);
    entry.info.present = present;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return entry;
    entry.info.advance = static_cast<float>(advance);

    SDL_Surface* surface = TTF_RenderGlyph32_Blended(ttf, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return entry;
    const auto pixels = SdlImageCodec::FromSurface(surface);
    // FromSurface made a copy, so the surface can go before the result is checked, and it is freed
    // on both outcomes.
    SDL_FreeSurface(surface);
    if (!pixels) return entry;
    const RectI ink = InkBounds(*pixels);
    // A space keeps its advance but gets no texture and a zero-size picture.
    if (ink.Empty()) return entry; // blank glyph (space)

    // Placement from the glyph's own metrics; pixels cropped to the ink.
    entry.info.bearingX = static_cast<float>(minX);
    // maxY is the height of the glyph's top above the baseline.
    entry.info.bearingY = static_cast<float>(maxY);
    entry.info.width = ink.w;
    entry.info.height = ink.h;
    entry.texture = Texture::FromPixels(Crop(*pixels, ink), "glyph");
    // A plain pointer to the texture that this entry owns; it stays right when the entry moves
    // into the cache, because the owner moves along with it.
    entry.info.texture = entry.texture.get();
    entry.info.source = {0.0f, 0.0f, static_cast<float>(ink.w), static_cast<float>(ink.h)};
    return entry;
}

// Renders a glyph at its first request and caches the outcome, failed ones included. Entries of a
// std::map do not move, so the reference survives later insertions. An invalid handle gives the
// shared empty m_Missing.
const GlyphInfo& SdlFontProvider::Glyph(const FontHandle font, const char32_t codepoint) {
    LoadedFont* loaded = Find(font);
    if (loaded == nullptr) return m_Missing;
    auto it = loaded->glyphs.find(codepoint);
    if (it == loaded->glyphs.end()) it = loaded->glyphs.emplace(codepoint, MakeGlyph(*loaded, codepoint)).first;
    return it->second.info;
}

float SdlFontProvider::Kerning(const FontHandle font, const char32_t left, const char32_t right) {
    LoadedFont* loaded = Find(font);
    if (loaded == nullptr) return 0.0f;
    // Called only to fill the cache: without them the at() calls below would throw for a glyph not
    // yet asked for.
    Glyph(font, left);
    Glyph(font, right);
    const GlyphEntry& a = loaded->glyphs.at(left);
    const GlyphEntry& b = loaded->glyphs.at(right);
    // Kerning pairs exist only within one font file.
    if (a.chainIndex != b.chainIndex) return 0.0f;
    TTF_Font* ttf = loaded->chain[static_cast<std::size_t>(a.chainIndex)];
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(ttf, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

} // namespace lumora
