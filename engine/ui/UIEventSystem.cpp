/*
 * Each frame Process finds the object under the pointer, updates hover, then handles press,
 * movement and release in that order. A press looks up its down, click and drag targets once and
 * keeps them, so later events go to those objects even when the pointer has left them. Lookups
 * climb from the hit object through its parents, while sending looks only at the chosen object and
 * skips it if it is destroyed or no longer has a usable handler.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRaycaster.h"

namespace lumora {
namespace {

// The first handler of kind T on `object`, on an active and enabled component.
template <typename T>
T* HandlerOn(const Object& object) {
    for (const auto& component : object.Components()) {
        // Disabled or destroyed components are passed over, so a lookup that climbs the parents
        // can settle on an ancestor instead.
        if (component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<T*>(component.get())) return handler;
    }
    return nullptr;
}

// The nearest object from `object` upwards with a handler of kind T.
template <typename T>
Object* HandlerObject(Object* object) {
    for (Object* o = object; o != nullptr; o = o->Parent()) {
        if (HandlerOn<T>(*o) != nullptr) return o;
    }
    return nullptr;
}

// Sends to the handler of kind T on `target` (if it is still there).
template <typename T, typename Send>
void SendTo(Object* target, Send send) {
    if (target == nullptr || target->IsDestroyed()) return;
    if (T* handler = HandlerOn<T>(*target)) send(*handler);
}

PointerEventData MakeEvent(Object* hit, const Vec2 position, const Vec2 pressPosition, const Vec2 last,
                           Object* pressTarget) {
    PointerEventData event;
    event.position = position;
    event.pressPosition = pressPosition;
    event.delta = position - last;
    event.hit = hit;
    event.pressTarget = pressTarget;
    return event;
}

} // namespace

void UIEventSystem::Reset() {
    m_Held = false;
    m_Dragging = false;
    m_PressTarget.Reset();
    m_ClickTarget.Reset();
    m_DragTarget.Reset();
    m_Hovered.Reset();
    m_HasLastHit = false;
    m_HasEnterHandler = false;
}

Object* UIEventSystem::HitUnder(const Scene& scene, const Vec2 position, const bool pressedOrReleased) {
    Object* last = m_LastHit.Get();
    const bool lastGone = last != nullptr && last->IsDestroyed();
    // m_HasLastHit tells a remembered miss from no raycast yet, so a null answer can be reused
    // too. A press or release always raycasts afresh, and a destroyed last hit is never returned.
    if (m_HasLastHit && !pressedOrReleased && !lastGone && position == m_LastHitPosition &&
        scene.HierarchyVersion() == m_LastHitHierarchy) {
        return last;
    }
    Graphic* graphic = UIRaycaster::Raycast(scene, position);
    Object* hit = graphic != nullptr ? &graphic->GetObject() : nullptr;
    m_LastHit = hit;
    m_LastHitPosition = position;
    m_LastHitHierarchy = scene.HierarchyVersion();
    m_HasLastHit = true;
    return hit;
}

void UIEventSystem::Process(const Scene& scene) {
    const Vec2 position = Input::PointerPosition();
    Object* hit = HitUnder(scene, position, Input::PointerPressed() || Input::PointerReleased());
    // Hover runs before the press, so an object gets its enter event ahead of a down event in the
    // same frame.
    Hover(EnterHandlerUnder(scene, hit), hit, position);
    if (Input::PointerPressed()) {
        Press(hit, position);
    } else if (m_Held && Input::PointerHeld()) {
        Move(hit, position);
    }
    // This is not an else branch: a press and release reported in the same frame send both down
    // and up. Without m_Held, as after a Reset during a press, the release is ignored.
    if (Input::PointerReleased() && m_Held) Release(hit, position);
    // Updated last, because the events above take their delta from the previous frame's position.
    m_LastPosition = position;
}

Object* UIEventSystem::EnterHandlerUnder(const Scene& scene, Object* hit) {
    // Handlers come, go and are enabled only with a change of the hierarchy
    // version, which also keeps the two addresses good while it holds.
    if (!m_HasEnterHandler || hit != m_EnterHandlerHit || scene.HierarchyVersion() != m_EnterHandlerHierarchy) {
        m_EnterHandler = HandlerObject<IPointerEnterHandler>(hit);
        m_EnterHandlerHit = hit;
        m_EnterHandlerHierarchy = scene.HierarchyVersion();
        m_HasEnterHandler = true;
    }
    return m_EnterHandler;
}

void UIEventSystem::Hover(Object* entered, Object* hit, const Vec2 position) {
    Object* previous = m_Hovered.Get();
    if (entered == previous) return;
    const PointerEventData event = MakeEvent(hit, position, m_PressPosition, m_LastPosition, m_PressTarget.Get());
    // Stored before the events go out, so handlers already run against the new hover state. Either
    // side may be null, when the pointer comes from or goes to empty space, and SendTo then skips
    // it.
    m_Hovered = entered;
    SendTo<IPointerExitHandler>(previous, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    SendTo<IPointerEnterHandler>(entered, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
}

void UIEventSystem::Press(Object* hit, const Vec2 position) {
    m_Held = true;
    m_Dragging = false;
    m_PressPosition = position;
    m_LastPosition = position;
    // The three targets are searched separately and may be different objects: a press on a button
    // inside a draggable list can click the button yet drag the list.
    Object* pressTarget = HandlerObject<IPointerDownHandler>(hit);
    m_PressTarget = pressTarget;
    m_ClickTarget = HandlerObject<IPointerClickHandler>(hit);
    m_DragTarget = HandlerObject<IDragHandler>(hit);
    // Passing the same position three times gives the down event a zero delta.
    const PointerEventData event = MakeEvent(hit, position, position, position, pressTarget);
    SendTo<IPointerDownHandler>(pressTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UIEventSystem::Move(Object* hit, const Vec2 position) {
    Object* dragTarget = m_DragTarget.Get();
    if (dragTarget == nullptr) return;
    const PointerEventData event = MakeEvent(hit, position, m_PressPosition, m_LastPosition, m_PressTarget.Get());
    if (!m_Dragging) {
        // Distance is measured from the press point, not from the last frame, so slow movement
        // adds up. With the threshold of 10, an offset of (6, 8) has length 10 and starts the
        // drag, while (6, 7) does not.
        if ((position - m_PressPosition).Length() < kDragThreshold) return;
        m_Dragging = true;
        SendTo<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    if (event.delta.x != 0.0f || event.delta.y != 0.0f) {
        // The target is read again because OnBeginDrag may have called Reset, which leaves it null
        // and sends nothing. A pointer that rests during a drag sends no OnDrag.
        SendTo<IDragHandler>(m_DragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
    }
}

void UIEventSystem::Release(Object* hit, const Vec2 position) {
    Move(hit, position); // the last movement before the release
    Object* pressTarget = m_PressTarget.Get();
    const PointerEventData event = MakeEvent(hit, position, m_PressPosition, m_LastPosition, pressTarget);
    // The press state is copied out before Reset clears it; the handlers below then run with no
    // press in progress and may change the system freely.
    const bool dragged = m_Dragging;
    Object* clickTarget = m_ClickTarget.Get();
    Object* dragTarget = m_DragTarget.Get();
    Reset();
    // Reset also cleared the hover, so it is restored here; otherwise the next frame would send a
    // second enter event to an object the pointer never left.
    m_Hovered = HandlerObject<IPointerEnterHandler>(hit);
    SendTo<IPointerUpHandler>(pressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (dragged) {
        // A drag ends with OnEndDrag and never clicks. Otherwise the click target is looked up
        // again from the release point, so pressing one child of a button and releasing on another
        // still clicks the button.
        SendTo<IEndDragHandler>(dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    } else if (clickTarget != nullptr && HandlerObject<IPointerClickHandler>(hit) == clickTarget) {
        SendTo<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

} // namespace lumora
