/*
 * Keeps the current backend in a function-local static, built silent on first use, so sound calls
 * work even during static initialisation.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioBackend.h"

namespace lumora {
namespace {
std::shared_ptr<IAudioBackend>& Slot() {
    static std::shared_ptr<IAudioBackend> backend = std::make_shared<SilentAudioBackend>();
    return backend;
}
} // namespace

IAudioBackend& Audio::Backend() { return *Slot(); }

// Drops this slot's hold on the old backend, so do not keep a Backend() reference across the call.
void Audio::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_shared<SilentAudioBackend>();
}

} // namespace lumora
