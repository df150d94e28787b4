#pragma once
// One call that installs the SDL-based services: the picture codec, the
// font service and (when asked and a device exists) SDL_mixer sound, falling
// back to the silent backend.
#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lumora {

class IFontProvider;
class IAudioBackend;
class DeferredAudioBackend;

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
    // started when it can be), so the first frames do not wait for it. Once open, the
    // same thread decodes `preload` (the clips the game will play) so that no
    // first play decodes inside a frame; nothing else is touched there until
    // the future hands the backend over. Yields null, with a warning, when no
    // device opens. Call on the main thread, after the window is open: SDL and its
    // audio subsystem are started here (SDL's start-up and its hints are not safe
    // on two threads at once), so that the other thread only opens the device and
    // decodes while this one runs frames.
    [[nodiscard]] static AudioOpening OpenAudioAsync(std::vector<AudioClipPtr> preload = {});
    // Installs the sound of a device being opened (after Install(false), before
    // anything plays) without waiting for it: the backend returned stands for
    // the device until it is ready, and is to be polled every frame.
    static std::shared_ptr<DeferredAudioBackend> InstallAudio(AudioOpening audio);
    // The same before the opening starts: it is given later (DeferredAudioBackend::Begin).
    static std::shared_ptr<DeferredAudioBackend> InstallAudio();
};

} // namespace lumora
