#pragma once
// Haptic pulses. A platform installs its service (Android: the vibrator);
// the desktop service reports "unsupported" and ignores pulses.
#include <memory>

namespace lumora {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

class IHapticsService {
public:
    virtual ~IHapticsService() = default;
    [[nodiscard]] virtual bool IsSupported() const = 0;
    virtual void Init() = 0;
    virtual void Release() = 0;
    virtual void Pulse(HapticTypes kind) = 0;
};

// No haptics on a desktop: pulses are ignored, with one log line the first time.
class DesktopHaptics final : public IHapticsService {
public:
    [[nodiscard]] bool IsSupported() const override { return false; }
    void Init() override {}
    void Release() override {}
    void Pulse(HapticTypes kind) override;

private:
    bool m_Reported = false;
};

class Haptics {
public:
    [[nodiscard]] static bool IsSupported();
    static void Init();
    static void Release();
    static void Pulse(HapticTypes kind);
    // nullptr installs the desktop service.
    static void SetService(std::shared_ptr<IHapticsService> service);
};

} // namespace lumora
