#include "game/scenes/MatchScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/bootstrap/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/scenes/GameComponents.h"
#include "game/scenes/LaunchPreparation.h"
#include "game/scenes/ScenePictures.h"
#include "game/sdk/NativeMessageQueue.h"

namespace lumora {

void RegisterMatchScene(Scene& scene) {
    ScenePictures::Register();
    scene.RegisterScene(kMatchSceneName, [](Scene&) { BuildMatchScene(); });
}

void PrepareForMatch(Scene& scene) {
    RegisterEngineComponents();
    InstallEngineSystems(scene);
    NativeMessageQueue::Install(scene); // SDK messages arrive at the start of each frame
    RegisterGameComponents();
    RegisterMatchScene(scene);
}

bool BuildMatchScene() {
    // The launch's first build paints what it needs behind the loading popup.
    LaunchPreparation::DeferFirstBuildsPictures();
    Object* const holder = Resources::Instantiate(kMatchSceneTemplate);
    LaunchPreparation::EndFirstBuild();
    if (holder == nullptr) {
        Log::Error(std::string("Match scene: the template ") + kMatchSceneTemplate + " cannot be built");
        return false;
    }
    // The template has one root; the scene's roots ("World", "UI", "GameStart") are its children.
    const std::vector<std::shared_ptr<Object>> roots = holder->Children();
    for (const auto& root : roots) root->SetParent(nullptr, true);
    Object::Destroy(holder);
    return true;
}

} // namespace lumora
