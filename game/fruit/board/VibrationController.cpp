/*
 * Keeps one haptics component for the process and lets a pulse through only when the platform
 * supports it and the stored switch is on. Awake registers the component and reads the support
 * flag, which OnEnable and OnDisable then use to start and release the service.
 */
#include "game/fruit/board/VibrationController.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/data/DataKeys.h"
#include "game/fruit/board/ProcessComponent.h"

namespace lumora {
namespace {
Ref<VibrationController>& Known() {
    static Ref<VibrationController> known;
    return known;
}
} // namespace

VibrationController& VibrationController::Instance() {
    return ProcessComponent<VibrationController>::Get(Known(), "VibrationManager", "VibrationManager");
}

bool VibrationController::VibrationsEnabled() { return Prefs::Plain().GetInt(DataKeys::VibrationsEnabled, 1) == 1; }

void VibrationController::Awake() {
    Known() = Ref<VibrationController>(this);
    supportsVibrations = Haptics::IsSupported();
}

void VibrationController::OnEnable() {
    if (supportsVibrations) Haptics::Init();
}

void VibrationController::OnDisable() {
    if (supportsVibrations) Haptics::Release();
}

void VibrationController::OnDestroy() {
    // A later component may have registered itself in Awake; its reference must survive this one's
    // end.
    if (Known().Get() == this) Known().Reset();
}

void VibrationController::playVibration(const HapticTypes type) {
    if (!supportsVibrations || !VibrationsEnabled()) return;
    Haptics::Pulse(type);
    Log::Info("bofang");
}

void VibrationController::toggleVibrations(const bool enable) {
    if (enable == VibrationsEnabled()) return;
    // Stored before the pulse, because playVibration reads the switch again and would stay silent.
    Prefs::Plain().SetInt(DataKeys::VibrationsEnabled, enable ? 1 : 0);
    if (enable) playVibration(HapticTypes::Success);
}

} // namespace lumora
