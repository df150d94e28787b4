/*
 * Saves a sprite with its texture as one binary file and rebuilds it on a later run. The layout is
 * the magic, then version, picture name, sprite name and texture name as length-prefixed texts,
 * then the Header and the raw pixels. Save writes and Load reads these parts in the same order, so
 * both must change together. Load returns null at the first mismatch, while Save fills a side file
 * and renames it into place.
 */
#include "engine/render/PictureStore.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace lumora {
namespace {

// Marks the format; a change to the layout needs a new value here so that older files read as
// absent.
constexpr char kMagic[8] = {'L', 'U', 'M', 'P', 'I', 'C', '0', '1'};
// Both limits are checked before memory is sized from file data, so that a damaged length cannot
// ask for a huge buffer.
constexpr std::uint32_t kMaxSide = 8192;
constexpr std::uint32_t kMaxText = 4096;

// Geometry of the sprite, written as it is in memory (same machine, same build family).
struct Header {
    // Every field is four bytes wide, 56 bytes in all, so the struct has no padding to write out.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t filter = 0;
    float rect[4] = {};
    float pivot[2] = {};
    float pixelsPerUnit = 0.0f;
    float border[4] = {};
};

template <typename T>
bool ReadRaw(std::istream& in, T& out) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&out), sizeof out));
}

bool ReadText(std::istream& in, std::string& out) {
    std::uint32_t size = 0;
    if (!ReadRaw(in, size) || size > kMaxText) return false;
    out.resize(size);
    return static_cast<bool>(in.read(out.data(), static_cast<std::streamsize>(size)));
}

void WriteText(std::ostream& out, const std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    out.write(reinterpret_cast<const char*>(&size), sizeof size);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

// Works byte by byte: "ui/a b" becomes "ui%2Fa%20b.pic". The percent sign is escaped too, so two
// different names give different file names.
std::string PictureStore::FileOf(const std::string_view name) const {
    std::string file;
    for (const char ch : name) {
        // Unsigned, so that bytes from 0x80 up print as two hex digits and not as a sign-extended
        // number.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            file += ch;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            file += escaped;
        }
    }
    return (std::filesystem::path(m_Folder) / (file + ".pic")).string();
}

SpritePtr PictureStore::Load(const std::string_view name, const std::string_view version) const {
    std::ifstream in(FileOf(name), std::ios::binary);
    if (!in) return nullptr;
    char magic[sizeof kMagic];
    std::string storedVersion;
    std::string storedName;
    std::string spriteName;
    std::string textureName;
    Header h;
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return nullptr;
    // Checked before the pixels, so an outdated file costs only a short read.
    if (!ReadText(in, storedVersion) || storedVersion != version) return nullptr;
    // A file system that ignores case can map two names to one file; the stored name tells them
    // apart.
    if (!ReadText(in, storedName) || storedName != name) return nullptr;
    if (!ReadText(in, spriteName) || !ReadText(in, textureName)) return nullptr;
    if (!ReadRaw(in, h) || h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) return nullptr;
    PixelImage pixels(static_cast<int>(h.width), static_cast<int>(h.height));
    // Four bytes per pixel, at most 8192 * 8192 * 4 = 268435456.
    const auto bytes = static_cast<std::streamsize>(h.width) * static_cast<std::streamsize>(h.height) * 4;
    if (!in.read(reinterpret_cast<char*>(pixels.Data()), bytes)) return nullptr;
    if (in.peek() != std::char_traits<char>::eof()) return nullptr; // longer than written: not ours
    const TextureFilter filter = h.filter == 1 ? TextureFilter::Nearest : TextureFilter::Linear;
    auto texture = std::make_shared<Texture>(std::move(pixels), std::move(textureName), filter);
    return std::make_shared<Sprite>(std::move(texture), RectF{h.rect[0], h.rect[1], h.rect[2], h.rect[3]},
                                    Vec2{h.pivot[0], h.pivot[1]}, h.pixelsPerUnit,
                                    SpriteBorder{h.border[0], h.border[1], h.border[2], h.border[3]}, std::move(spriteName));
}

bool PictureStore::Save(const std::string_view name, const std::string_view version, const Sprite& sprite) const {
    const TexturePtr& texture = sprite.GetTexture();
    if (!texture || texture->Pixels().Empty()) return false;
    std::error_code ec;
    // The result is not tested here: without the folder, opening the side file below fails and is
    // reported.
    std::filesystem::create_directories(m_Folder, ec);
    const std::string file = FileOf(name);
    // Written aside and renamed, so that a killed process never leaves half a picture.
    const std::string part = file + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Warning("PictureStore: cannot write " + part);
            return false;
        }
        Header h;
        h.width = static_cast<std::uint32_t>(texture->Width());
        h.height = static_cast<std::uint32_t>(texture->Height());
        h.filter = texture->Filter() == TextureFilter::Nearest ? 1 : 0;
        const RectF& r = sprite.Rect();
        h.rect[0] = r.x;
        h.rect[1] = r.y;
        h.rect[2] = r.w;
        h.rect[3] = r.h;
        h.pivot[0] = sprite.Pivot().x;
        h.pivot[1] = sprite.Pivot().y;
        h.pixelsPerUnit = sprite.PixelsPerUnit();
        const SpriteBorder& b = sprite.Border();
        h.border[0] = b.left;
        h.border[1] = b.bottom;
        h.border[2] = b.right;
        h.border[3] = b.top;
        out.write(kMagic, sizeof kMagic);
        WriteText(out, version);
        WriteText(out, name);
        WriteText(out, sprite.Name());
        WriteText(out, texture->Name());
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(texture->Pixels().Data()),
                  static_cast<std::streamsize>(h.width) * static_cast<std::streamsize>(h.height) * 4);
        // Stream errors stick, so this one test after the flush also covers the writes above.
        if (!out.flush()) {
            Log::Warning("PictureStore: cannot write " + part);
            return false;
        }
    }
    // The end of the block above closed the stream, which some platforms require before a rename.
    // An existing file of that name is replaced.
    std::filesystem::rename(part, file, ec);
    if (ec) {
        // Logged before the cleanup, because remove overwrites ec.
        Log::Warning("PictureStore: cannot write " + file + ": " + ec.message());
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace lumora
