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
        // A placing pass (no visitor, no clip hook) needs neither effects nor clips.
        if (!Visits()) {
            for (const auto& child : object.Children()) Walk(*child, effect, clip);
            return;
        }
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

    [[nodiscard]] bool Visits() const { return (visitor != nullptr && *visitor) || (clipHook != nullptr && *clipHook); }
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

// The root canvas object above `object` (itself included), when every object
// on the way is active and not being destroyed; null otherwise.
const Object* PlacedRoot(const Object& object, const std::vector<Canvas*>& roots) {
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (!o->ActiveSelf() || o->IsDestroyed()) return nullptr;
        for (const Canvas* canvas : roots) {
            if (&canvas->GetObject() == o) return o;
        }
    }
    return nullptr;
}

// Places only the elements noted as changed, each with its subtree (a change
// of its rectangle moves its children's anchors). False when that is not
// enough: a root canvas had to follow the screen again.
bool PlaceChanged(const Scene& scene) {
    // The registry's list stays as it is: placing adds and removes no canvas.
    const std::vector<Canvas*>& roots = CanvasRegistry::RootCanvases(scene);
    const std::uint64_t rects = RectTransform::LayoutVersion();
    const std::uint64_t transforms = scene.WatchedTransformVersion();
    for (Canvas* canvas : roots) canvas->Refresh();
    if (RectTransform::LayoutVersion() != rects || scene.WatchedTransformVersion() != transforms) return false;
    // By index, as many as were noted: the placements note their own writes
    // behind them (and may fill the list, which then stands for "many").
    const ChangedObjects& changes = scene.LayoutChanges();
    const Walker walker{nullptr, nullptr};
    const std::size_t noted = changes.Objects().size();
    for (std::size_t i = 0; i < noted && !changes.Overflowed(); ++i) {
        const Object* object = changes.Objects()[i];
        if (PlacedRoot(*object, roots) != nullptr) walker.Walk(*object, {}, std::nullopt);
    }
    return !changes.Overflowed();
}

} // namespace

bool UiTree::Layout(const Scene& scene) {
    auto& marks = LayoutMarks();
    const auto found = marks.find(&scene);
    const LayoutMark now = MarkOf(scene);
    if (found != marks.end() && found->second == now) return false;
    // Nothing came, went or moved in the hierarchy, no canvas or screen
    // changed: the noted elements are all that can have moved, and their
    // addresses are still good.
    const bool onlyNoted = found != marks.end() && found->second.hierarchy == now.hierarchy &&
                           found->second.canvases == now.canvases && found->second.screenWidth == now.screenWidth &&
                           found->second.screenHeight == now.screenHeight && !scene.LayoutChanges().Overflowed();
    if (!onlyNoted || !PlaceChanged(scene)) Visit(scene, {});
    // Taken after the pass: the placements it wrote are its own, not changes.
    scene.LayoutChanges().Clear();
    marks[&scene] = MarkOf(scene);
    return true;
}

} // namespace lumora
