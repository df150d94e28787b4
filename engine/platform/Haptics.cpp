/*
 * Forwards the static haptics calls to one shared service, which starts as the desktop one and is
 * never null, so the forwarders dereference it unchecked.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace lumora {
namespace {
std::shared_ptr<IHapticsService>& Slot() {
    static std::shared_ptr<IHapticsService> service = std::make_shared<DesktopHaptics>();
    return service;
}
} // namespace

void DesktopHaptics::Pulse(HapticTypes /*kind*/) {
    // The flag belongs to this instance, so a newly installed desktop service logs once again.
    if (m_Reported) return;
    m_Reported = true;
    Log::Info("Haptics: not supported on this device, pulses are ignored");
}

bool Haptics::IsSupported() { return Slot()->IsSupported(); }
void Haptics::Init() { Slot()->Init(); }
void Haptics::Release() { Slot()->Release(); }
void Haptics::Pulse(const HapticTypes kind) { Slot()->Pulse(kind); }

void Haptics::SetService(std::shared_ptr<IHapticsService> service) {
    Slot() = service ? std::move(service) : std::make_shared<DesktopHaptics>();
}

} // namespace lumora
