/*
 * Tracks pointer state and shows it as a tint on a graphic. The pointer handlers change the two
 * flags and then call RefreshState, which works the tint out afresh. A press shows while the
 * pointer is also inside, so sliding off hides it and sliding back before release shows it again.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace lumora {

void Selectable::SetInteractable(const bool interactable) {
    m_Interactable = interactable;
    // Dropping the press here keeps the control from looking pressed when it is switched on again.
    if (!interactable) m_Pressed = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(GetObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    // A target object without a Graphic gives null; the own graphic is used just when no target
    // object is set.
    if (const Object* target = m_TargetObject.Get()) return target->GetComponent<Graphic>();
    return GetObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(const Graphic* graphic) {
    m_TargetObject = graphic != nullptr ? graphic->ObjectPtr() : nullptr;
    RefreshState();
}

void Selectable::SetTransition(const SelectionTransition transition) {
    m_Transition = transition;
    RefreshState();
}

void Selectable::SetColors(const Color normal, const Color pressed, const Color disabled) {
    m_NormalColor = normal;
    m_PressedColor = pressed;
    m_DisabledColor = disabled;
    RefreshState();
}

void Selectable::RefreshState() {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) return;
    if (m_Transition == SelectionTransition::None) {
        // White is the neutral tint, since drawing multiplies by it.
        graphic->SetStateTint({1.0f, 1.0f, 1.0f, 1.0f});
        return;
    }
    // Tested first so that the disabled colour wins over a press still held.
    if (!IsInteractable()) {
        graphic->SetStateTint(m_DisabledColor);
    } else if (IsPressed()) {
        graphic->SetStateTint(m_PressedColor);
    } else {
        graphic->SetStateTint(m_NormalColor);
    }
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    // A press implies the pointer is inside, even if no enter event came before it.
    m_PointerInside = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    m_Pressed = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
    m_PointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
    m_PointerInside = false;
    RefreshState();
}

void Selectable::OnDisable() {
    m_Pressed = false;
    m_PointerInside = false;
    RefreshState();
}

} // namespace lumora
