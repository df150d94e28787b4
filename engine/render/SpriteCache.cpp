#include "engine/render/SpriteCache.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace lumora {

std::map<std::string, SpritePtr, std::less<>>& SpriteCache::Sprites() {
    static std::map<std::string, SpritePtr, std::less<>> sprites;
    return sprites;
}

std::map<std::string, std::function<SpritePtr()>, std::less<>>& SpriteCache::Painters() {
    static std::map<std::string, std::function<SpritePtr()>, std::less<>> painters;
    return painters;
}

SpritePtr SpriteCache::Get(const std::string_view name) {
    auto& sprites = Sprites();
    if (const auto it = sprites.find(name); it != sprites.end()) return it->second;

    SpritePtr sprite;
    if (const auto painter = Painters().find(name); painter != Painters().end()) {
        sprite = painter->second();
    } else if (const auto path = Resources::FilePath("Sprites/" + std::string(name) + ".png")) {
        if (auto texture = Texture::Load(*path)) sprite = Sprite::Create(std::move(texture), std::string(name));
    }
    if (!sprite) {
        // Remember the miss so that a missing picture logs once, not every frame.
        static std::set<std::string, std::less<>> reported;
        if (reported.emplace(name).second) Log::Error("SpriteCache: no sprite named " + std::string(name));
        return nullptr;
    }
    sprites.emplace(std::string(name), sprite);
    return sprite;
}

bool SpriteCache::Has(const std::string_view name) {
    return Sprites().contains(name) || Painters().contains(name) ||
           Resources::FilePath("Sprites/" + std::string(name) + ".png").has_value();
}

void SpriteCache::Register(std::string name, SpritePtr sprite) { Sprites().insert_or_assign(std::move(name), std::move(sprite)); }

void SpriteCache::RegisterPainter(std::string name, std::function<SpritePtr()> painter) {
    Sprites().erase(name);
    Painters().insert_or_assign(std::move(name), std::move(painter));
}

void SpriteCache::Clear() {
    Sprites().clear();
    Painters().clear();
}

} // namespace lumora
