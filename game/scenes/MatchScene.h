#pragma once
// The match scene "Match": the world of the board ("World": camera, walls,
// floor, warning and aim lines, spawn point, box background), the HUD ("UI"
// with the main-screen controller) and the start-up object "GameStart", all
// built from the template "Scenes/Match". The template's top-level children
// become the roots of the scene.
namespace lumora {

class Scene;

inline constexpr const char* kMatchSceneName = "Match";
inline constexpr const char* kMatchSceneTemplate = "Scenes/Match";

// Registers the scene builder (and the pictures the scene uses).
void RegisterMatchScene(Scene& scene);
// Everything a scene needs before the match can be loaded into it: the
// engine's and the game's template components, the engine systems of the
// scene and the match scene builder. The game binary, tests and benchmarks
// all prepare a scene this way.
void PrepareForMatch(Scene& scene);
// Builds the scene into the current scene (what the builder runs); false with
// an error line when the template is missing.
bool BuildMatchScene();

} // namespace lumora
