#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace lumora {
namespace {

void FindRootCanvases(const Object& object, std::vector<Canvas*>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
        out.push_back(canvas); // canvases below it belong to its tree
        return;
    }
    for (const auto& child : object.Children()) FindRootCanvases(*child, out);
}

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

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (const auto& root : scene.Roots()) FindRootCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

void UiTree::Visit(const Scene& scene, const Visitor& visitor, const ClipHook& clipHook) {
    const Walker walker{&visitor, &clipHook};
    for (Canvas* canvas : RootCanvases(scene)) {
        canvas->Refresh();
        const Object& object = canvas->GetObject();
        // Groups above a root canvas (on plain parents) still count.
        const Object* parent = object.Parent();
        const CanvasGroup::Effect above = parent != nullptr ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
        walker.Walk(object, above, std::nullopt);
    }
}

void UiTree::Layout(const Scene& scene) { Visit(scene, {}); }

} // namespace lumora
