/*
 * Turns a pointer click into the button's event, if interactable.
 */
#include "engine/ui/Button.h"

namespace lumora {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) m_OnClick.Invoke();
}

} // namespace lumora
