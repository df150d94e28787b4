#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle:
// anchors (normalised points of the parent rectangle), a pivot (normalised
// point of this rectangle), the size beyond the anchors (sizeDelta) and the
// pivot's offset from the anchor point (anchoredPosition). Units are canvas
// units (the reference resolution), y up.
//
// The element's object keeps its local position at the pivot. Moving the
// object directly (a tween of its position) is adopted as a new anchored
// position; otherwise the anchored position is kept when the parent's
// rectangle changes or the element moves to another parent, and the object is
// placed again when read, drawn or hit-tested.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumora {

// A rectangle in a local space, y up: (x, y) is the bottom-left corner.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const UiRect&, const UiRect&) = default;
    [[nodiscard]] float XMax() const { return x + width; }
    [[nodiscard]] float YMax() const { return y + height; }
    [[nodiscard]] Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(const Vec2 p) const { return p.x >= x && p.y >= y && p.x <= XMax() && p.y <= YMax(); }
};

class RectTransform : public Component {
public:
    // The element's RectTransform, added when the object has none.
    static RectTransform& Ensure(Object& object);
    [[nodiscard]] static RectTransform* Of(const Object& object) { return object.GetComponent<RectTransform>(); }

    [[nodiscard]] Vec2 AnchorMin() const { return m_AnchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return m_AnchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return m_Pivot; }
    [[nodiscard]] Vec2 SizeDelta() const { return m_SizeDelta; }
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    // Both anchors at one point.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size);
    void SetAnchoredPosition(Vec2 position);
    // Size along one axis without touching the anchors (sizeDelta adjusted).
    void SetSizeWithCurrentAnchors(bool vertical, float size);
    // Stretches over the whole parent: anchors (0,0)-(1,1), no offsets.
    void Stretch();

    // The rectangle in its own local space (origin at the pivot).
    [[nodiscard]] UiRect Rect() const;
    [[nodiscard]] Vec2 Size() const;
    // Corners in world space (screen pixels under a screen canvas): bottom-left,
    // top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners, screen pixels, y up.
    [[nodiscard]] UiRect ScreenRect() const;
    // A screen point (pixels, origin bottom-left) in this element's local space.
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screen) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screen) const;

    // Places this element and its ancestors at their anchored positions.
    void SyncChain() const;
    // Places this element (its parent assumed placed) at its anchored position.
    void Sync() const;
    // Driven elements (a root canvas) are placed by their driver.
    void SetDriven(bool driven);
    [[nodiscard]] bool Driven() const { return m_Driven; }

    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // Bumped by every change of the anchors, pivot, size or anchored position of
    // an element that is active in the hierarchy, so that the layout pass can
    // tell when it has nothing to do (an inactive element is placed once it is
    // shown: activation changes the scene's hierarchy version).
    [[nodiscard]] static std::uint64_t LayoutVersion() { return s_LayoutVersion; }

private:
    void Changed() const;
    static std::uint64_t s_LayoutVersion;

    [[nodiscard]] UiRect ParentRect() const;
    [[nodiscard]] Vec2 AnchorReference() const;
    [[nodiscard]] Vec2 SizeIn(const UiRect& parent) const;

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{100.0f, 100.0f};
    mutable Vec2 m_AnchoredPosition{};
    // The local position this component last wrote, to tell direct moves apart.
    mutable Vec2 m_Placed{};
    mutable bool m_HasPlaced = false;
    bool m_Driven = false;
};

} // namespace lumora
