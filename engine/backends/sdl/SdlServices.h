#pragma once
// One call that installs the SDL-based services: the picture codec, the
// font service and (when asked and a device exists) SDL_mixer sound, falling
// back to the silent backend.
#include <memory>

namespace lumora {

class IFontProvider;
class IAudioBackend;

class SdlServices {
public:
    struct Installed {
        std::shared_ptr<IFontProvider> fonts; // null when SDL_ttf failed (metrics-only fonts stay)
        std::shared_ptr<IAudioBackend> audio; // the installed backend, silent or SDL_mixer
        bool realAudio = false;
    };
    static Installed Install(bool withAudio);
};

} // namespace lumora
