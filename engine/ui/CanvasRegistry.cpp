/*
 * Tracks canvases and hands out a scene's root canvases in sorted order. Adding, removing or a
 * call to Changed raises a version number. RootCanvases compares it and the scene's hierarchy
 * version with the pair stored beside the cached list, and rebuilds the list only when one
 * differs.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace lumora {
namespace {

struct RootsCache {
    std::uint64_t hierarchy = 0;
    std::uint64_t registry = 0;
    std::vector<Canvas*> roots;
};

struct State {
    std::vector<Canvas*> canvases;
    // Starts at 1 while a new cache entry holds 0, so the first lookup for a scene rebuilds.
    std::uint64_t version = 1;
    // Keyed by address; the versions tell a later scene at the same address apart.
    std::unordered_map<const Scene*, RootsCache> caches;
};

State& Registry() {
    static State state;
    return state;
}

bool IsRoot(const Canvas& canvas, const Scene& scene) {
    const Object* object = canvas.ObjectPtr();
    if (object == nullptr || &object->GetScene() != &scene) return false;
    if (canvas.IsDestroyed() || !canvas.Enabled()) return false;
    for (const Object* o = object; o != nullptr; o = o->Parent()) {
        if (!o->ActiveSelf() || o->IsDestroyed()) return false;
        // The canvas's own object is tested only for being active and not destroyed; the search
        // for an enabled canvas above begins at its parent.
        if (o == object) continue;
        if (const auto* above = o->GetComponent<Canvas>(); above != nullptr && above->Enabled()) return false;
    }
    return true;
}

// Sibling indices from the scene's root down to the object: hierarchy order is their order.
std::vector<std::size_t> HierarchyPath(const Object& object) {
    std::vector<std::size_t> path;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) path.push_back(o->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

void CanvasRegistry::Add(Canvas& canvas) {
    Registry().canvases.push_back(&canvas);
    Changed();
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase(Registry().canvases, &canvas);
    Changed();
}

void CanvasRegistry::Changed() { ++Registry().version; }

std::uint64_t CanvasRegistry::Version() { return Registry().version; }

const std::vector<Canvas*>& CanvasRegistry::RootCanvases(const Scene& scene) {
    State& state = Registry();
    RootsCache& cache = state.caches[&scene];
    if (cache.hierarchy == scene.HierarchyVersion() && cache.registry == state.version) return cache.roots;
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> found;
    for (Canvas* canvas : state.canvases) {
        if (IsRoot(*canvas, scene)) found.emplace_back(HierarchyPath(canvas->GetObject()), canvas);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second->SortingOrder() != b.second->SortingOrder()) return a.second->SortingOrder() < b.second->SortingOrder();
        // Paths compare element by element, so {0, 2} sorts before {0, 2, 1} and {1}: a parent
        // precedes its descendants, and siblings follow their index.
        return a.first < b.first;
    });
    cache.roots.clear();
    for (const auto& entry : found) cache.roots.push_back(entry.second);
    cache.hierarchy = scene.HierarchyVersion();
    cache.registry = state.version;
    // The reference survives lookups for other scenes, as map growth does not move its elements,
    // but a later rebuild for this scene changes the list behind it.
    return cache.roots;
}

} // namespace lumora
