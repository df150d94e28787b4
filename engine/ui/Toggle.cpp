/*
 * Holds the on/off value and keeps the check mark object's active state equal to it, whether the
 * change comes from a click or from code.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace lumora {

void Toggle::SetIsOn(const bool on) {
    if (on == m_IsOn) return;
    SetIsOnWithoutNotify(on);
    // The value and mark are already updated here, so a listener that calls SetIsOn with the same
    // value returns early.
    m_OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(const bool on) {
    m_IsOn = on;
    ShowCheckMark();
}

void Toggle::SetCheckMark(Object* checkMark) {
    m_CheckMark = checkMark;
    ShowCheckMark();
}

void Toggle::ShowCheckMark() const {
    if (Object* mark = m_CheckMark.Get(); mark != nullptr && mark->ActiveSelf() != m_IsOn) mark->SetActive(m_IsOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

} // namespace lumora
