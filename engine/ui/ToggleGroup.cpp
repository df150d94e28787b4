/*
 * Keeps weak track of member toggles and, when one reports being switched on, switches the others
 * off through their own setter.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace lumora {

void ToggleGroup::Register(Toggle& toggle) {
    const auto present = std::ranges::any_of(m_Toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle; });
    if (!present) m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    // Toggles() returns a copy, so listeners may register or unregister members without upsetting
    // this loop.
    for (Toggle* other : Toggles()) {
        if (other != &toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(m_Toggles, [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& t : m_Toggles) {
        if (Toggle* toggle = t.Get()) live.push_back(toggle);
    }
    return live;
}

} // namespace lumora
