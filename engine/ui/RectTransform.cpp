/*
 * Computes rectangles on demand from the anchors, pivot and size delta, asking the parent for its
 * rectangle up the hierarchy. Only the pivot's position is stored in the object, and Sync
 * reconciles the two: it adopts a direct move of the object or else writes the anchored position
 * back. Setters that move the anchor point sync before and after the change, and world and screen
 * queries first sync the whole chain of ancestors.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace lumora {

std::uint64_t RectTransform::s_LayoutVersion = 0;

// An inactive element leaves the layout version alone; an active one raises it and also tells its
// scene which object changed.
void RectTransform::Changed() const {
    const Object* object = ObjectPtr();
    if (object != nullptr && !object->ActiveInHierarchy()) return;
    ++s_LayoutVersion;
    if (object != nullptr && object->ScenePtr() != nullptr) object->ScenePtr()->NoteLayoutChange(*object);
}

void RectTransform::SetDriven(const bool driven) {
    if (driven == m_Driven) return;
    m_Driven = driven;
    Changed();
}

RectTransform& RectTransform::Ensure(Object& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

// Without a parent rectangle the result is empty at the origin, so anchors add nothing and the
// size delta is the full size.
UiRect RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    const RectTransform* rect = parent != nullptr ? Of(*parent) : nullptr;
    return rect != nullptr ? rect->Rect() : UiRect{};
}

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180.
Vec2 RectTransform::SizeIn(const UiRect& parent) const {
    return {(m_AnchorMax.x - m_AnchorMin.x) * parent.width + m_SizeDelta.x,
            (m_AnchorMax.y - m_AnchorMin.y) * parent.height + m_SizeDelta.y};
}

Vec2 RectTransform::Size() const { return SizeIn(ParentRect()); }

UiRect RectTransform::Rect() const {
    const Vec2 size = Size();
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

// The point between the anchors, picked by the pivot, in the parent's space.
Vec2 RectTransform::AnchorReference() const {
    const UiRect parent = ParentRect();
    const Vec2 min{parent.x + m_AnchorMin.x * parent.width, parent.y + m_AnchorMin.y * parent.height};
    const Vec2 max{parent.x + m_AnchorMax.x * parent.width, parent.y + m_AnchorMax.y * parent.height};
    return {Lerp(min.x, max.x, m_Pivot.x), Lerp(min.y, max.y, m_Pivot.y)};
}

void RectTransform::Sync() const {
    Object& object = GetObject();
    // From its first placement on, a move of the element tells the layout pass.
    object.SetTransformWatched(true);
    // A driven element is still watched, but its position is neither adopted nor written here.
    if (m_Driven) return;
    const Vec3 local = object.LocalPosition();
    const Vec2 reference = AnchorReference();
    // First placement keeps where the object already is; later, a position
    // other than the one placed here means the object was moved directly.
    if (!m_HasPlaced || local.x != m_Placed.x || local.y != m_Placed.y) {
        // Measured from the current anchor point, so the object stays where it was moved to.
        m_AnchoredPosition = Vec2{local.x, local.y} - reference;
    }
    const Vec2 placed = reference + m_AnchoredPosition;
    // Writes only a real difference, and keeps the object's depth.
    if (placed.x != local.x || placed.y != local.y) object.SetLocalPosition({placed.x, placed.y, local.z});
    // The next Sync compares against this value to detect a direct move.
    m_Placed = placed;
    m_HasPlaced = true;
}

void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        if (const RectTransform* rect = Of(*o)) chain.push_back(rect);
    }
    // The top of the chain may be a root canvas that follows the screen.
    if (!chain.empty()) {
        if (auto* canvas = chain.back()->GetObject().GetComponent<Canvas>()) canvas->Refresh();
    }
    // The chain was collected from the element upwards, so the reverse walk places ancestors
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vec2 position) {
    Sync(); // adopt a pending direct move first, so that it does not override this one
    if (position == m_AnchoredPosition) return;
    Changed();
    m_AnchoredPosition = position;
    Sync();
}

// Changes that move the anchor point keep the anchored position.
void RectTransform::SetAnchorMin(const Vec2 anchor) { SetAnchors(anchor, m_AnchorMax); }

void RectTransform::SetAnchorMax(const Vec2 anchor) { SetAnchors(m_AnchorMin, anchor); }

void RectTransform::SetAnchors(const Vec2 min, const Vec2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    // Adopts a pending direct move against the old anchor point; after the change it would be
    // measured from the new one. The Sync at the end then moves the object to keep its anchored
    // position.
    Sync();
    Changed();
    m_AnchorMin = min;
    m_AnchorMax = max;
    Sync();
}

void RectTransform::SetPivot(const Vec2 pivot) {
    if (pivot == m_Pivot) return;
    Sync();
    Changed();
    m_Pivot = pivot;
    Sync();
}

// No Sync is needed, because the element's own size has no part in its anchor point. Children that
// depend on it are placed again when they are synced.
void RectTransform::SetSizeDelta(const Vec2 size) {
    if (size == m_SizeDelta) return;
    m_SizeDelta = size;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(const bool vertical, const float size) {
    const UiRect parent = ParentRect();
    Vec2 delta = m_SizeDelta;
    if (vertical) {
        // Solves SizeIn for the delta: a size of 50 with anchors spanning half of a parent 200
        // high gives 50 - 100 = -50.
        delta.y = size - (m_AnchorMax.y - m_AnchorMin.y) * parent.height;
    } else {
        delta.x = size - (m_AnchorMax.x - m_AnchorMin.x) * parent.width;
    }
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    // The anchors go first, but the position is cleared last, since SetAnchors keeps the anchored
    // position it finds.
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    SyncChain();
    const UiRect r = Rect();
    const Object& o = GetObject();
    return {o.TransformPoint({r.x, r.y, 0.0f}), o.TransformPoint({r.x, r.YMax(), 0.0f}),
            o.TransformPoint({r.XMax(), r.YMax(), 0.0f}), o.TransformPoint({r.XMax(), r.y, 0.0f})};
}

UiRect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The chain must be placed before the inverse transform, or the point would be converted with
// outdated positions.
Vec2 RectTransform::ScreenToLocal(const Vec2 screen) const {
    SyncChain();
    return GetObject().InverseTransformPoint({screen.x, screen.y, 0.0f}).XY();
}

bool RectTransform::ContainsScreenPoint(const Vec2 screen) const { return Rect().Contains(ScreenToLocal(screen)); }

} // namespace lumora
