/*
 * Moves the content with the pointer and lets it glide on afterwards. OnDrag and LateUpdate both
 * go through MoveContent, which keeps the position in range. OnDrag also records the speed that
 * LateUpdate later spends, and m_Dragging holds the glide back until OnEndDrag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace lumora {
namespace {
constexpr float kStopSpeed = 1.0f; // units per second
}

Vec2 ScrollRect::LocalDelta(const PointerEventData& event) const {
    const RectTransform* rect = content.Get();
    const Object* parent = rect != nullptr ? rect->GetObject().Parent() : nullptr;
    const RectTransform* space = parent != nullptr ? RectTransform::Of(*parent) : nullptr;
    if (space == nullptr) return event.delta;
    // Subtracting two converted points cancels the parent's offset and leaves its scale and
    // rotation.
    return space->ScreenToLocal(event.position) - space->ScreenToLocal(event.position - event.delta);
}

void ScrollRect::OnPointerDown(const PointerEventData& /*event*/) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& /*event*/) {
    m_Dragging = true;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const Vec2 delta = LocalDelta(event);
    MoveContent(delta);
    const float dt = Time::UnscaledDeltaTime();
    // 12 units in 0.02 s give 600 units per second; a zero time step keeps the previous speed.
    if (dt > 0.0f) m_Velocity = {delta.x / dt, delta.y / dt};
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) { m_Dragging = false; }

void ScrollRect::MoveContent(const Vec2 delta) {
    RectTransform* rect = content.Get();
    if (rect == nullptr) return;
    const Vec2 view = RectTransform::Ensure(GetObject()).Size();
    const Vec2 size = rect->Size();
    Vec2 p = rect->AnchoredPosition();
    // An 800 wide content in a 300 wide view may stand from -500 to 0; a narrower one is held at
    // 0. The vertical range is mirrored, from 0 upwards.
    if (horizontal) p.x = std::clamp(p.x + delta.x, std::min(0.0f, view.x - size.x), 0.0f);
    if (vertical) p.y = std::clamp(p.y + delta.y, 0.0f, std::max(0.0f, size.y - view.y));
    rect->SetAnchoredPosition(p);
}

void ScrollRect::LateUpdate() {
    if (m_Dragging || !inertia) return;
    if (std::fabs(m_Velocity.x) < kStopSpeed && std::fabs(m_Velocity.y) < kStopSpeed) {
        m_Velocity = {};
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    MoveContent({m_Velocity.x * dt, m_Velocity.y * dt});
    // The power makes the slowdown independent of frame rate: at 0.135, 13.5% of the speed is left
    // after one second.
    const float k = std::pow(decelerationRate, dt);
    m_Velocity = {m_Velocity.x * k, m_Velocity.y * k};
}

} // namespace lumora
