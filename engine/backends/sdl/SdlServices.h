#pragma once
// The SDL-based services: the picture codec and the font service installed in
// one call (with silent sound), and the SDL_mixer sound device opened beside
// the frames and installed without a wait.
#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lumora {

class IAudioBackend;
class DeferredAudioBackend;

class SdlServices {
public:
    // The picture codec, the fonts (the metrics-only fonts stay when FreeType
    // fails) and a fresh silent sound backend.
    static void Install();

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
    // Installs the stand-in for a sound device whose opening is given later
    // (DeferredAudioBackend::Begin with OpenAudioAsync's future; after Install,
    // before anything plays): it never waits for the device, and is to be
    // polled every frame.
    static std::shared_ptr<DeferredAudioBackend> InstallAudio();
};

} // namespace lumora
