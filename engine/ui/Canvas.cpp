/*
 * Fits a root canvas to the screen and reports canvases to the registry that sorts them. The
 * scaling setters store their value and end in Refresh, which takes the factor from ScaleFactor
 * and writes position, rotation, scale and size to the object and its RectTransform. These are
 * written only where a value differs, so repeated calls cost little. For a nested canvas Refresh
 * just clears the driven flag.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

Canvas::Canvas() { CanvasRegistry::Add(*this); }

Canvas::~Canvas() { CanvasRegistry::Remove(*this); }

void Canvas::SetSortingOrder(const int order) {
    if (order == m_SortingOrder) return;
    m_SortingOrder = order;
    // The registry caches its sorted roots by version, so a new order is seen only after this
    // bump.
    CanvasRegistry::Changed();
}

void Canvas::Awake() {
    // Refresh returns early when there is no RectTransform, so one is ensured first.
    RectTransform::Ensure(GetObject());
    Refresh();
}

void Canvas::SetScaleMode(const CanvasScaleMode mode) {
    m_ScaleMode = mode;
    Refresh();
}

void Canvas::SetReferenceResolution(const Vec2 resolution) {
    // ScaleFactor divides by both sides, so a zero or negative one leaves the old resolution in
    // place.
    if (resolution.x > 0.0f && resolution.y > 0.0f) m_ReferenceResolution = resolution;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(const float match) {
    m_Match = Clamp(match, 0.0f, 1.0f);
    Refresh();
}

void Canvas::SetScreenMatch(const CanvasScreenMatch match) {
    m_ScreenMatch = match;
    Refresh();
}

void Canvas::SetConstantScaleFactor(const float factor) {
    if (factor > 0.0f) m_ConstantFactor = factor;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    for (const Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        // Overwritten at each canvas met on the way up, so the topmost one remains.
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return 1.0f;
    if (m_ScaleMode == CanvasScaleMode::ConstantPixelSize) return m_ConstantFactor;
    const float byWidth = static_cast<float>(Screen::Width()) / m_ReferenceResolution.x;
    const float byHeight = static_cast<float>(Screen::Height()) / m_ReferenceResolution.y;
    switch (m_ScreenMatch) {
    case CanvasScreenMatch::Expand: return std::min(byWidth, byHeight);
    case CanvasScreenMatch::Shrink: return std::max(byWidth, byHeight);
    case CanvasScreenMatch::MatchWidthOrHeight: break;
    }
    // Blending the logarithms gives a geometric mean: with a width scale of 2, a height scale of
    // 0.5 and match 0.5, the logs 1 and -1 blend to 0 and the result is 1, where a plain blend
    // would give 1.25.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), m_Match));
}

void Canvas::Refresh() {
    RectTransform* rect = RectTransform::Of(GetObject());
    if (rect == nullptr) return;
    const bool root = IsRootCanvas();
    rect->SetDriven(root);
    if (!root) return;
    Object& object = GetObject();
    const float scale = ScaleFactor();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const Vec3 centre{width * 0.5f, height * 0.5f, 0.0f};
    if (object.Position() != centre) object.SetPosition(centre);
    if (object.LocalRotation() != 0.0f) object.SetRotation(0.0f);
    const Vec3 scale3{scale, scale, 1.0f};
    if (object.LossyScale() != scale3) {
        const Object* parent = object.Parent();
        const Vec3 parentScale = parent != nullptr ? parent->LossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        // Dividing out the parent's scale leaves the wanted overall scale: for 2 under a parent
        // scaled by 4, the local scale is 0.5. A parent axis of zero skips the division.
        object.SetLocalScale({parentScale.x != 0.0f ? scale / parentScale.x : scale,
                              parentScale.y != 0.0f ? scale / parentScale.y : scale, 1.0f});
    }
    // A screen 1080 pixels wide at scale 0.5 is 2160 canvas units wide.
    const Vec2 size{width / scale, height / scale};
    if (rect->SizeDelta() != size || rect->Pivot() != Vec2{0.5f, 0.5f} || rect->AnchorMin() != rect->AnchorMax()) {
        rect->SetDriven(false);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetDriven(true);
    }
}

} // namespace lumora
