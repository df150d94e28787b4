#include "app/Registration.h"

#include "engine/bootstrap/EngineComponents.h"
#include "engine/core/Scene.h"
#include "game/scenes/GameComponents.h"
#include "game/scenes/MatchScene.h"

namespace lumora::app {

void RegisterEverything(Scene& scene) {
    RegisterEngineComponents();
    InstallEngineSystems(scene);
    RegisterGameComponents();
    RegisterMatchScene(scene);
}

} // namespace lumora::app
