#pragma once
// One call that installs the SDL-based services: the picture codec, the
// font service and (when asked and a device exists) SDL_mixer sound, falling
// back to the silent backend.
#include <future>
#include <memory>

namespace lumora {

class IFontProvider;
class IAudioBackend;

class SdlServices {
public:
    struct Installed {
        std::shared_ptr<IFontProvider> fonts; // null when FreeType failed (metrics-only fonts stay)
        std::shared_ptr<IAudioBackend> audio; // the installed backend, silent or SDL_mixer
        bool realAudio = false;
    };
    static Installed Install(bool withAudio);

    using AudioOpening = std::future<std::shared_ptr<IAudioBackend>>;
    // Starts opening the sound device on a thread of its own. Opening can take
    // about 100 ms (a sound server that is not running is looked for, and
    // started when it can be), so the window opens meanwhile. Call on the main
    // thread before the window: SDL is set up here first, so that the other
    // thread only touches the audio subsystem.
    [[nodiscard]] static AudioOpening OpenAudioAsync();
    // Installs the sound of a device being opened (after Install(false), before
    // anything plays): waits for it; the silent backend when none opened.
    static std::shared_ptr<IAudioBackend> InstallAudio(AudioOpening audio);
};

} // namespace lumora
