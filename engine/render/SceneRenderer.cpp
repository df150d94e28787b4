/*
 * Draws a frame by gathering drawables from the scene tree, sorting them, and then calling the
 * overlay callbacks. The layer list and the id counter belong to the process rather than to a
 * scene, so a layer stays registered from frame to frame until it is removed or the list is
 * cleared.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/WorldDrawable.h"

namespace lumora {
namespace {

struct LayerEntry {
    int id;
    int order;
    SceneRenderer::Layer layer;
};

std::vector<LayerEntry>& Layers() {
    static std::vector<LayerEntry> layers;
    return layers;
}

int s_NextLayerId = 0;

// Goes depth first, an object's own components before its children, which is the hierarchy order
// the later stable sort preserves. An inactive or destroyed object hides its whole subtree, as the
// return comes before the children are visited.
void Collect(const Object& object, std::vector<WorldDrawable*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<WorldDrawable*>(component.get());
        if (drawable != nullptr && drawable->Enabled() && !drawable->IsDestroyed()) out.push_back(drawable);
    }
    for (const auto& child : object.Children()) Collect(*child, out);
}

} // namespace

int SceneRenderer::AddLayer(Layer layer, const int order) {
    auto& layers = Layers();
    // The first id handed out is 1.
    const int id = ++s_NextLayerId;
    // Insert after every layer of the same order, so equal orders keep registration order.
    const auto at = std::upper_bound(layers.begin(), layers.end(), order,
                                     [](const int o, const LayerEntry& e) { return o < e.order; });
    // With orders 0, 5, 5, 9, a new 5 goes in just before the 9.
    layers.insert(at, LayerEntry{id, order, std::move(layer)});
    return id;
}

void SceneRenderer::RemoveLayer(const int id) {
    std::erase_if(Layers(), [id](const LayerEntry& e) { return e.id == id; });
}

void SceneRenderer::ClearLayers() { Layers().clear(); }

void SceneRenderer::DrawWorld(Scene& scene, IRenderer& renderer, const Camera& camera) {
    std::vector<WorldDrawable*> drawables;
    drawables.reserve(256);
    for (const auto& root : scene.Roots()) Collect(*root, drawables);
    // Stable: equal sorting orders keep hierarchy order.
    std::stable_sort(drawables.begin(), drawables.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (WorldDrawable* drawable : drawables) drawable->Draw(renderer, camera);
}

void SceneRenderer::RenderFrame(Scene& scene, IRenderer& renderer) {
    const Camera* camera = Camera::Main();
    // The frame is begun and ended even without a camera, so overlays still appear, on opaque
    // black.
    renderer.BeginFrame(camera != nullptr ? camera->BackgroundColor() : Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (camera != nullptr) DrawWorld(scene, renderer, *camera);
    // A copy, so that a layer may add or remove layers while drawing.
    const auto layers = Layers();
    // A layer removed by an earlier one is still called this frame; one added now first draws in
    // the next.
    for (const auto& entry : layers) entry.layer(renderer);
    renderer.EndFrame();
}

} // namespace lumora
