/*
 * Resolves a name in a fixed order: a finished sprite, then a painter, then a PNG file, and keeps
 * the result so that later calls share it. A versioned painter runs only after the shipped
 * pictures and then the writable store have failed to supply its picture. Maps and stores are
 * shared by the whole process. Install the stores before the first Get, since a cached sprite is
 * not looked up in them again.
 */
#include "engine/render/SpriteCache.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/render/PictureStore.h"
#include "engine/resources/Resources.h"

namespace lumora {

// Being created on first call, the map can be used from static initialisers in any order.
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, SpritePtr, std::less<>>& SpriteCache::Sprites() {
    static std::map<std::string, SpritePtr, std::less<>> sprites;
    return sprites;
}

std::map<std::string, SpriteCache::Painter, std::less<>>& SpriteCache::Painters() {
    static std::map<std::string, Painter, std::less<>> painters;
    return painters;
}

namespace {
std::shared_ptr<const PictureStore>& Store() {
    static std::shared_ptr<const PictureStore> store;
    return store;
}
std::shared_ptr<const PictureStore>& Shipped() {
    static std::shared_ptr<const PictureStore> store;
    return store;
}
} // namespace

void SpriteCache::SetPictureStore(std::shared_ptr<const PictureStore> store) { Store() = std::move(store); }
void SpriteCache::SetShippedPictures(std::shared_ptr<const PictureStore> store) { Shipped() = std::move(store); }

SpritePtr SpriteCache::Paint(const std::string_view name, const Painter& painter) {
    const auto& store = Store();
    const auto& shipped = Shipped();
    // The version is asked for only when a store could use it; an empty one skips both stores.
    const std::string version = (store || shipped) && painter.version ? painter.version() : std::string();
    if (!version.empty()) {
        if (shipped) {
            if (SpritePtr stored = shipped->Load(name, version)) return stored;
        }
        if (store) {
            if (SpritePtr stored = store->Load(name, version)) return stored;
        }
    }
    SpritePtr sprite = painter.paint();
    // Only the writable store receives the new picture, and a null sprite is not saved.
    if (store && !version.empty() && sprite) store->Save(name, version, *sprite);
    return sprite;
}

// Works from the painters alone, passing over cached sprites and the installed stores, so each
// versioned picture is painted afresh.
int SpriteCache::PaintEveryVersioned(const PictureStore& store) {
    int stored = 0;
    for (const auto& [name, painter] : Painters()) {
        const std::string version = painter.version ? painter.version() : std::string();
        // Pictures without a version are skipped silently and not counted.
        if (version.empty()) continue;
        const SpritePtr sprite = painter.paint();
        if (!sprite) {
            Log::Error("SpriteCache: the painter of " + name + " gave no picture");
            continue;
        }
        if (store.Save(name, version, *sprite)) ++stored; // a failed save gives its own line
    }
    return stored;
}

SpritePtr SpriteCache::Get(const std::string_view name) {
    auto& sprites = Sprites();
    if (const auto it = sprites.find(name); it != sprites.end()) return it->second;

    SpritePtr sprite;
    // A painter hides a file of the same name: if it gives null, the file is not tried.
    if (const auto painter = Painters().find(name); painter != Painters().end()) {
        sprite = Paint(name, painter->second);
    } else if (const auto path = Resources::FilePath("Sprites/" + std::string(name) + ".png")) {
        if (auto texture = Texture::Load(*path)) sprite = Sprite::Create(std::move(texture), std::string(name));
    }
    // The miss is not put among the sprites, so a name registered later still resolves; only its
    // error line is held back.
    if (!sprite) {
        // Remember the miss so that a missing picture logs once, not every frame.
        static std::set<std::string, std::less<>> reported;
        if (reported.emplace(name).second) Log::Error("SpriteCache: no sprite named " + std::string(name));
        return nullptr;
    }
    sprites.emplace(std::string(name), sprite);
    return sprite;
}

// Neither paints nor loads, so true does not promise a sprite: the painter may give null or the
// file may fail to decode.
bool SpriteCache::Has(const std::string_view name) {
    return Sprites().contains(name) || Painters().contains(name) ||
           Resources::FilePath("Sprites/" + std::string(name) + ".png").has_value();
}

// A painter of the same name stays registered but is hidden, because Get looks among the sprites
// first.
void SpriteCache::Register(std::string name, SpritePtr sprite) { Sprites().insert_or_assign(std::move(name), std::move(sprite)); }

void SpriteCache::RegisterPainter(std::string name, std::function<SpritePtr()> painter, std::string version) {
    // Drops the picture already made, or Get would go on returning the old painter's work. This
    // must come before name is moved from.
    Sprites().erase(name);
    std::function<std::string()> versionOf;
    // An empty version leaves the callback unset, which Paint treats as unversioned.
    if (!version.empty()) versionOf = [version = std::move(version)] { return version; };
    Painters().insert_or_assign(std::move(name), Painter{std::move(painter), std::move(versionOf)});
}

void SpriteCache::RegisterVersionedPainter(std::string name, std::function<SpritePtr()> painter,
                                           std::function<std::string()> version) {
    Sprites().erase(name);
    Painters().insert_or_assign(std::move(name), Painter{std::move(painter), std::move(version)});
}

// The installed stores and the names already reported missing are kept; sprites held elsewhere
// live on through their shared pointers.
void SpriteCache::Clear() {
    Sprites().clear();
    Painters().clear();
}

} // namespace lumora
