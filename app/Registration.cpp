#include "app/Registration.h"

#include "engine/core/Scene.h"

namespace lumora::app {

void RegisterEverything(Scene& /*scene*/) {
    // Filled in as the engine's and the game's component sets land.
}

} // namespace lumora::app
