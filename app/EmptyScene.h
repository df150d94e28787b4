#pragma once
// A camera and nothing else (`--scene Empty`): the launch's floor, what the
// process, its window and the first frame cost without the game, for start-up
// figures taken in the same session.
namespace lumora {
class Scene;
}

namespace lumora::app {

inline constexpr const char* kEmptyScene = "Empty";
void RegisterEmptyScene(Scene& scene);

} // namespace lumora::app
