#pragma once
// An on/off switch: a click flips it; its graphic (a check mark object) is
// shown while on; OnValueChanged reports every change. In a ToggleGroup,
// switching it on switches the group's others off.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace lumora {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] bool IsOn() const { return m_IsOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    // Changes the value without raising the event.
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] Event<bool>& OnValueChanged() { return m_OnValueChanged; }
    // The object shown while on.
    void SetCheckMark(Object* checkMark);
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* Group() const { return m_Group.Get(); }

    void OnPointerClick(const PointerEventData& event) override;
    void Start() override { ShowCheckMark(); }
    void OnDestroy() override;

private:
    void ShowCheckMark() const;

    bool m_IsOn = false;
    Ref<Object> m_CheckMark;
    Ref<ToggleGroup> m_Group;
    Event<bool> m_OnValueChanged;
};

} // namespace lumora
