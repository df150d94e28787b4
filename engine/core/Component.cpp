/*
 * Holds the component's own enabled and destroyed flags, and passes enable changes and routines on
 * to the scene that owns its object.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lumora {

Component::~Component() = default;

void Component::SetEnabled(const bool enabled) {
    // Setting the same value again must not notify the scene twice.
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // Without a live object, only the flag changes.
    if (m_Object != nullptr && !m_Destroyed) m_Object->GetScene().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Destroyed && m_Object != nullptr && m_Object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Object == nullptr || m_Destroyed) {
        Log::Error("StartRoutine: the host component is destroyed");
        // The empty handle tells the caller that nothing was started.
        return {};
    }
    return m_Object->GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
    if (m_Object != nullptr) m_Object->GetScene().StopRoutinesOf(*this);
}

} // namespace lumora
