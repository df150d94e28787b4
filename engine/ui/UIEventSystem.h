#pragma once
// Turns the primary pointer into UI events, once per frame after input has
// been read: down on the handler under the press, up on that same handler,
// click when the release lands on the same click handler as the press (and no
// drag began), enter and exit as the pointer moves over handlers, and drags
// once a held pointer has moved DragThreshold() pixels. The UI is raycast
// again only when the pointer moved, pressed or released, or the scene's
// hierarchy changed (an element appeared, went or was hidden under it);
// otherwise the last answer stands.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumora {

class Object;
class Scene;

class UIEventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;

    // One frame of the pointer as Input reports it.
    void Process(const Scene& scene);
    // Forgets a press in progress (scene reloads).
    void Reset();
    [[nodiscard]] Object* PressTarget() const { return m_PressTarget.Get(); }
    [[nodiscard]] bool Dragging() const { return m_Dragging; }

private:
    [[nodiscard]] Object* HitUnder(const Scene& scene, Vec2 position, bool pressedOrReleased);
    // The enter handler under `hit`, looked up again only when the hit or the hierarchy changed.
    [[nodiscard]] Object* EnterHandlerUnder(const Scene& scene, Object* hit);
    void Hover(Object* entered, Object* hit, Vec2 position);
    void Press(Object* hit, Vec2 position);
    void Move(Object* hit, Vec2 position);
    void Release(Object* hit, Vec2 position);

    bool m_Held = false;
    bool m_Dragging = false;
    Vec2 m_PressPosition{};
    Vec2 m_LastPosition{};
    Ref<Object> m_PressTarget; // took the down event
    Ref<Object> m_ClickTarget; // click handler under the press
    Ref<Object> m_DragTarget;  // drag handler under the press
    Ref<Object> m_Hovered;     // enter handler under the pointer
    // The last raycast: what it hit, where and over which hierarchy.
    Ref<Object> m_LastHit;
    Vec2 m_LastHitPosition{};
    std::uint64_t m_LastHitHierarchy = 0;
    bool m_HasLastHit = false;
    Object* m_EnterHandlerHit = nullptr;
    Object* m_EnterHandler = nullptr;
    std::uint64_t m_EnterHandlerHierarchy = 0;
    bool m_HasEnterHandler = false;
};

} // namespace lumora
