#include "engine/backends/sdl/SdlServices.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlMixerBackend.h"
#include "engine/backends/sdl/SdlThreadScope.h"
#include "engine/core/Log.h"

namespace lumora {

namespace {

constexpr const char* kNoDevice = "SdlServices: no audio device, sound is silent";

} // namespace

void SdlServices::Install() {
    SdlImageCodec::Install();
    if (auto fonts = ShapingFontProvider::Create()) Fonts::SetProvider(std::move(fonts));
    Audio::SetBackend(std::make_shared<SilentAudioBackend>());
}

SdlServices::AudioOpening SdlServices::OpenAudioAsync(std::vector<AudioClipPtr> preload) {
    SDL_Init(0);
    // The audio subsystem starts here, on the main thread (a few ms); only the
    // device's opening and the decoding go to the thread below.
    if (!SdlMixerBackend::StartAudio()) {
        Log::Warning(kNoDevice);
        std::promise<std::shared_ptr<IAudioBackend>> none;
        none.set_value(nullptr);
        return none.get_future();
    }
    return std::async(std::launch::async, [preload = std::move(preload)]() -> std::shared_ptr<IAudioBackend> {
        const SdlThreadScope sdlThread;
        auto mixer = SdlMixerBackend::OpenDevice(); // the subsystem stays for the process when this fails
        if (!mixer) {
            Log::Warning(kNoDevice);
            return nullptr;
        }
        for (const auto& clip : preload) mixer->Load(*clip);
        return mixer;
    });
}

std::shared_ptr<DeferredAudioBackend> SdlServices::InstallAudio() {
    auto sound = std::make_shared<DeferredAudioBackend>();
    Audio::SetBackend(sound);
    return sound;
}

} // namespace lumora
