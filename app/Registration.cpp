#include "app/Registration.h"

#include "engine/bootstrap/EngineComponents.h"
#include "engine/core/Scene.h"
#include "game/art/FruitArt.h"
#include "game/fruit/FruitComponents.h"
#include "game/fruit/board/BoardComponents.h"
#include "game/fruit/special/SpecialComponents.h"
#include "game/scenes/MatchScene.h"
#include "game/ui/UiComponents.h"

namespace lumora::app {

void RegisterEverything(Scene& scene) {
    RegisterEngineComponents();
    InstallEngineSystems(scene);
    RegisterFruitComponents();
    RegisterBoardComponents();
    RegisterSpecialComponents();
    RegisterMainUIComponents();
    FruitArt::RegisterPainters();
    RegisterMatchScene(scene);
}

} // namespace lumora::app
