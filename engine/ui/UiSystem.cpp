/*
 * Hooks the UI into a scene's frame and into the renderer. Install adds one scene system for
 * pointer events and one for layout, then lists the event system in a process-wide registry that
 * EventsOf searches. Drawing is a single layer shared by the scenes, guarded by its own id.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UiTree.h"

namespace lumora {
namespace {

struct Installed {
    const Scene* scene;
    std::weak_ptr<UIEventSystem> events; // owned by the scene's system
};

std::vector<Installed>& Registry() {
    static std::vector<Installed> registry;
    // Drops scenes that are gone, so a new scene at a reused address is not taken for an installed
    // one.
    std::erase_if(registry, [](const Installed& i) { return i.events.expired(); });
    return registry;
}

// 0 stands for no layer added.
int s_LayerId = 0;

} // namespace

void UiSystem::Install(Scene& scene) {
    InstallDrawing();
    if (EventsOf(scene) != nullptr) return;
    auto events = std::make_shared<UIEventSystem>();
    Scene* target = &scene;
    scene.AddSystem(FramePhase::PreUpdate, [events, target] { events->Process(*target); });
    scene.AddSystem(FramePhase::PostLateUpdate, [target] { (void)UiTree::Layout(*target); });
    Registry().push_back({&scene, events});
}

UIEventSystem* UiSystem::EventsOf(const Scene& scene) {
    for (const auto& entry : Registry()) {
        if (entry.scene == &scene) return entry.events.lock().get();
    }
    return nullptr;
}

void UiSystem::InstallDrawing() {
    if (s_LayerId != 0) return;
    s_LayerId = SceneRenderer::AddLayer(
        [](IRenderer& renderer) {
            if (Scene::HasCurrent()) UIRenderer::Draw(Scene::Current(), renderer);
        },
        kLayerOrder);
}

void UiSystem::RemoveDrawing() {
    if (s_LayerId == 0) return;
    SceneRenderer::RemoveLayer(s_LayerId);
    s_LayerId = 0;
}

} // namespace lumora
