#pragma once
// A small scene that shows the media layer at work: sprites, particles and a
// label over a camera's world (`--scene MediaTest`).
namespace lumora {
class Scene;
}

namespace lumora::app {

inline constexpr const char* kMediaTestScene = "MediaTest";
void RegisterMediaTestScene(Scene& scene);

} // namespace lumora::app
