#pragma once
// The process-wide haptics controller: pulses through the platform's haptics
// service while supported and the stored switch "VibrationsEnabled" is 1.
#include "engine/core/Component.h"
#include "engine/platform/Haptics.h"

namespace lumora {

class VibrationController : public Component {
public:
    // The live component, or a new one from the template "VibrationManager"
    // (built in code when the template is missing); kept for the process.
    [[nodiscard]] static VibrationController& Instance();

    // Whether the platform has haptics; asked when the controller is created.
    static inline bool supportsVibrations = true;

    // The stored switch, read afresh (1 = on, default 1).
    [[nodiscard]] static bool VibrationsEnabled();

    void playVibration(HapticTypes type);
    // Stores a changed switch; switching on gives one Success pulse.
    void toggleVibrations(bool enable);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace lumora
