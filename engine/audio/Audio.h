#pragma once
// The process's sound output. The host installs a backend (SDL_mixer on
// desktop); until then, and whenever none is installed, a silent backend
// answers, so game code never checks for sound.
#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace lumora {

class Audio {
public:
    [[nodiscard]] static IAudioBackend& Backend();
    // nullptr installs a fresh silent backend.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);
};

} // namespace lumora
