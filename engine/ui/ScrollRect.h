#pragma once
// A scroll list: dragging inside the element moves its `content` (only
// horizontally unless `vertical`), and after the drag the content glides on
// with the drag's speed, slowing by `decelerationRate` per second, within the
// range that keeps the content over the view (content anchored and pivoted
// at its top-left corner). Derived lists (paged lists) take over the press
// and drag hooks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;

    [[nodiscard]] Vec2 Velocity() const { return m_Velocity; }
    [[nodiscard]] bool IsDragging() const { return m_Dragging; }
    // Ends the glide.
    void StopMovement() { m_Velocity = {}; }
    // A movement of the pointer (screen pixels) in the content's parent's units.
    [[nodiscard]] Vec2 LocalDelta(const PointerEventData& event) const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void LateUpdate() override;

private:
    void MoveContent(Vec2 delta);

    Vec2 m_Velocity{};
    bool m_Dragging = false;
};

} // namespace lumora
