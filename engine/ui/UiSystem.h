#pragma once
// Wires the UI into a scene and into drawing: a PreUpdate system that sends
// pointer events (install it after Input::Install, so that it reads this
// frame's pointer), a PostLateUpdate system that places every element, and
// the SceneRenderer layer that draws the current scene's UI over the world.
namespace lumora {

class Scene;
class UIEventSystem;

class UiSystem {
public:
    // Drawing order of the UI layer among the scene renderer's layers.
    static constexpr int kLayerOrder = 100;

    // Once per scene (again does nothing); installs the drawing layer once per process.
    static void Install(Scene& scene);
    // The event system of a scene, or nullptr when the UI is not installed there.
    [[nodiscard]] static UIEventSystem* EventsOf(const Scene& scene);
    static void InstallDrawing();
    static void RemoveDrawing();
};

} // namespace lumora
