#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace lumora {
namespace {

std::optional<UiRect> Intersect(const std::optional<UiRect>& a, const UiRect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->XMax(), b.XMax());
    const float y1 = std::min(a->YMax(), b.YMax());
    return UiRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walker {
    const UiTree::Visitor* visitor;
    const UiTree::ClipHook* clipHook;

    void Walk(const Object& object, CanvasGroup::Effect effect, const std::optional<UiRect>& clip) const {
        if (!object.ActiveSelf() || object.IsDestroyed()) return;
        const RectTransform* rect = RectTransform::Of(object);
        if (rect != nullptr) rect->Sync();
        effect = CanvasGroup::Apply(object, effect);
        if (visitor != nullptr && *visitor) {
            for (const auto& component : object.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic != nullptr && graphic->Enabled() && !graphic->IsDestroyed()) (*visitor)({*graphic, effect, clip});
            }
        }
        std::optional<UiRect> childClip = clip;
        const auto* mask = object.GetComponent<RectMask>();
        const bool masks = mask != nullptr && mask->Enabled() && rect != nullptr;
        if (masks) {
            childClip = Intersect(clip, rect->ScreenRect());
            if (clipHook != nullptr && *clipHook) (*clipHook)(*childClip, true);
        }
        for (const auto& child : object.Children()) Walk(*child, effect, childClip);
        if (masks && clipHook != nullptr && *clipHook) (*clipHook)(*childClip, false);
    }
};

} // namespace

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) { return CanvasRegistry::RootCanvases(scene); }

void UiTree::Visit(const Scene& scene, const Visitor& visitor, const ClipHook& clipHook) {
    const Walker walker{&visitor, &clipHook};
    // A copy: a visitor may add or remove canvases.
    const std::vector<Canvas*> roots = CanvasRegistry::RootCanvases(scene);
    for (Canvas* canvas : roots) {
        canvas->Refresh();
        const Object& object = canvas->GetObject();
        // Groups above a root canvas (on plain parents) still count.
        const Object* parent = object.Parent();
        const CanvasGroup::Effect above = parent != nullptr ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
        walker.Walk(object, above, std::nullopt);
    }
}

namespace {

// What the last layout pass of a scene saw; an equal mark means nothing to place.
struct LayoutMark {
    std::uint64_t hierarchy = 0;
    std::uint64_t watchedTransforms = 0;
    std::uint64_t rects = 0;
    std::uint64_t canvases = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    friend bool operator==(const LayoutMark&, const LayoutMark&) = default;
};

LayoutMark MarkOf(const Scene& scene) {
    return {scene.HierarchyVersion(), scene.WatchedTransformVersion(), RectTransform::LayoutVersion(),
            CanvasRegistry::Version(), Screen::Width(), Screen::Height()};
}

std::unordered_map<const Scene*, LayoutMark>& LayoutMarks() {
    static std::unordered_map<const Scene*, LayoutMark> marks;
    return marks;
}

} // namespace

bool UiTree::Layout(const Scene& scene) {
    LayoutMark& last = LayoutMarks()[&scene];
    if (last == MarkOf(scene)) return false;
    Visit(scene, {});
    // Taken after the pass: the placements it wrote are its own, not changes.
    last = MarkOf(scene);
    return true;
}

} // namespace lumora
