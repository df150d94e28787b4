#pragma once
// Component types of the engine and the game for templates, engine systems of
// the scene, and the scenes by name.
namespace lumora {
class Scene;
}

namespace lumora::app {

void RegisterEverything(Scene& scene);

} // namespace lumora::app
