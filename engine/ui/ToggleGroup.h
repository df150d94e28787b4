#pragma once
// Toggles that exclude one another: switching one on switches the others
// of the group off. Without allowSwitchOff a tap on the toggle that is on
// leaves it on, so one stays selected.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Called by a member switched on: the others go off (with their events).
    void NotifyToggleOn(const Toggle& toggle);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> Toggles() const;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    std::vector<Ref<Toggle>> m_Toggles;
};

} // namespace lumora
