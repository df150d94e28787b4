#pragma once
// Walks the UI of a scene in drawing order: root canvases by sorting order
// (then hierarchy order), each tree depth first in sibling order, skipping
// inactive objects. Elements are placed at their anchored positions on the
// way, canvases follow the screen, and each graphic is visited with the
// effect of the canvas groups above it and the clip of the masks above it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

class Canvas;
class Graphic;
class Scene;

struct UiVisit {
    Graphic& graphic;
    CanvasGroup::Effect effect;
    std::optional<UiRect> clip; // screen pixels, y up
};

class UiTree {
public:
    using Visitor = std::function<void(const UiVisit&)>;
    // Called around the subtree of a mask: push (with its clip), then pop.
    using ClipHook = std::function<void(const UiRect& clip, bool push)>;

    [[nodiscard]] static std::vector<Canvas*> RootCanvases(const Scene& scene);
    static void Visit(const Scene& scene, const Visitor& visitor, const ClipHook& clipHook = {});
    // Places every element of the scene's UI (the per-frame layout pass), when
    // anything it depends on changed since its last pass: the hierarchy
    // (objects, components, activation, order), a placed element's transform,
    // a RectTransform's settings, a canvas, the screen size. True if it walked.
    static bool Layout(const Scene& scene);
};

} // namespace lumora
