/*
 * Gathers the engine's start-up calls in two steps: component registration, which needs no scene,
 * and the installing of the systems, done for each scene passed in.
 */
#include "engine/bootstrap/EngineComponents.h"

#include "engine/bootstrap/ComponentGroups.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/PaintQueue.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTemplates.h"

namespace lumora {

void RegisterEngineComponents() {
    bootstrap::RegisterPhysicsComponents();
    bootstrap::RegisterRenderComponents();
    bootstrap::RegisterAudioComponents();
    RegisterUiComponents();
}

// PhysicsWorld::Of is called for its effect on the scene alone, so its result is dropped.
void InstallEngineSystems(Scene& scene) {
    // Each module's own installer does nothing the second time.
    static_cast<void>(PhysicsWorld::Of(scene));
    Tweens::Install(scene);
    UiSystem::Install(scene);
    PaintQueue::Install(scene);
}

} // namespace lumora
