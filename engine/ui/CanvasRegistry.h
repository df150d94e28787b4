#pragma once
// Every live canvas of the process, and each scene's root canvases in drawing
// order, kept until the scene's hierarchy or a canvas changes: the UI's
// per-frame passes (events, layout, drawing) find their trees here instead of
// walking the whole scene.
#include <cstdint>
#include <vector>

namespace lumora {

class Canvas;
class Scene;

class CanvasRegistry {
public:
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    // A canvas changed what decides its place among the roots (its sorting order).
    static void Changed();
    // Bumped by every Add, Remove and Changed.
    [[nodiscard]] static std::uint64_t Version();

    // Enabled canvases of the scene on active objects with no enabled canvas
    // above them, by sorting order, then hierarchy order.
    [[nodiscard]] static const std::vector<Canvas*>& RootCanvases(const Scene& scene);
};

} // namespace lumora
