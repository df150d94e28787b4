#pragma once
// Draws one frame: clear to the main camera's background, the world layer
// (sprites and particles of active objects, by sorting order then hierarchy
// order) through the main camera, then the registered overlay layers (the UI
// canvas) in their order. Without a camera the world layer is skipped.
#include <functional>

namespace lumora {

class Camera;
class IRenderer;
class Scene;

class SceneRenderer {
public:
    using Layer = std::function<void(IRenderer&)>;

    // Layers draw over the world, lower order first; returns an id for RemoveLayer.
    static int AddLayer(Layer layer, int order = 0);
    static void RemoveLayer(int id);
    static void ClearLayers();

    // BeginFrame, world, layers, EndFrame.
    static void RenderFrame(Scene& scene, IRenderer& renderer);
    // The world layer alone (no begin/end).
    static void DrawWorld(Scene& scene, IRenderer& renderer, const Camera& camera);
};

} // namespace lumora
