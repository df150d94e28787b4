#pragma once
// Which UI graphic is under a screen point: graphics that are raycast
// targets, on active objects, not under a CanvasGroup that lets raycasts
// through, and inside every mask above them. Later in drawing order is on top
// (a later sibling over an earlier one, a later canvas over an earlier one).
#include <vector>

#include "engine/core/Math.h"

namespace lumora {

class Graphic;
class Scene;

class UIRaycaster {
public:
    // Top-most first; points are screen pixels, origin bottom-left, y up.
    [[nodiscard]] static std::vector<Graphic*> RaycastAll(const Scene& scene, Vec2 screen);
    [[nodiscard]] static Graphic* Raycast(const Scene& scene, Vec2 screen);
    [[nodiscard]] static bool IsPointerOverUI(const Scene& scene, Vec2 screen);
    // In the current scene.
    [[nodiscard]] static Graphic* Raycast(Vec2 screen);
    [[nodiscard]] static bool IsPointerOverUI(Vec2 screen);
    // The primary pointer, or any touch, over the UI of the current scene.
    [[nodiscard]] static bool IsPointerOverUI();
};

} // namespace lumora
