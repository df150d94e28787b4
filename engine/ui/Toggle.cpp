/*
 * Keeps an on/off value in step with its check mark, its listeners and its group; clicks go
 * through SetIsOn like calls from code.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace lumora {

void Toggle::SetIsOn(const bool on) {
    if (on == m_IsOn) return;
    // Stored before the event, so listeners already read the new value; the group's other toggles
    // go off only afterwards.
    SetIsOnWithoutNotify(on);
    m_OnValueChanged.Invoke(on);
    if (on) {
        if (ToggleGroup* group = m_Group.Get()) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving before joining means that setting the same group again moves the toggle to the end
    // of its list.
    if (ToggleGroup* old = m_Group.Get()) old->Unregister(*this);
    m_Group = Ref<ToggleGroup>(group);
    if (group != nullptr) group->Register(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_Group.Get()) group->Unregister(*this);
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
    if (!IsInteractable()) return;
    // The one selected toggle of a group stays on when tapped again.
    const ToggleGroup* group = m_Group.Get();
    if (m_IsOn && group != nullptr && !group->allowSwitchOff) return;
    SetIsOn(!m_IsOn);
}

} // namespace lumora
