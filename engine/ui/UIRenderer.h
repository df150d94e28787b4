#pragma once
// Draws the UI of a scene over the world, in drawing order (see UiTree), with
// canvas-group opacity and mask clips.
namespace lumora {

class IRenderer;
class Scene;

class UIRenderer {
public:
    static void Draw(const Scene& scene, IRenderer& renderer);
};

} // namespace lumora
