/*
 * Leaves all of the scene's registration to PrepareForMatch.
 */
#include "app/Registration.h"

#include "engine/core/Scene.h"
#include "game/scenes/MatchScene.h"

namespace lumora::app {

void RegisterEverything(Scene& scene) {
    PrepareForMatch(scene);
}

} // namespace lumora::app
