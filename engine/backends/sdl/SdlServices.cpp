#include "engine/backends/sdl/SdlServices.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace lumora {

namespace {

SdlServices::Installed InstallWith(std::shared_ptr<IAudioBackend> audio, const bool withAudio) {
    SdlServices::Installed installed;
    SdlImageCodec::Install();
    if (auto fonts = ShapingFontProvider::Create()) {
        Fonts::SetProvider(fonts);
        installed.fonts = std::move(fonts);
    }
    if (withAudio && !audio) Log::Warning("SdlServices: no audio device, sound is silent");
    installed.realAudio = audio != nullptr;
    if (!audio) audio = std::make_shared<SilentAudioBackend>();
    Audio::SetBackend(audio);
    installed.audio = std::move(audio);
    return installed;
}

} // namespace

SdlServices::Installed SdlServices::Install(const bool withAudio) {
    std::shared_ptr<IAudioBackend> audio;
    if (withAudio) audio = SdlMixerBackend::Create();
    return InstallWith(std::move(audio), withAudio);
}

SdlServices::AudioOpening SdlServices::OpenAudioAsync() {
    SDL_Init(0); // SDL's own start-up on the main thread; the thread below adds audio only
    return std::async(std::launch::async, []() -> std::shared_ptr<IAudioBackend> { return SdlMixerBackend::Create(); });
}

std::shared_ptr<IAudioBackend> SdlServices::InstallAudio(AudioOpening audio) {
    std::shared_ptr<IAudioBackend> opened = audio.valid() ? audio.get() : nullptr;
    if (!opened) {
        Log::Warning("SdlServices: no audio device, sound is silent");
        opened = std::make_shared<SilentAudioBackend>();
    }
    Audio::SetBackend(opened);
    return opened;
}

} // namespace lumora
