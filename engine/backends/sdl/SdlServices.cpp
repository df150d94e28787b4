#include "engine/backends/sdl/SdlServices.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/backends/sdl/SdlFontProvider.h"
#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace lumora {

SdlServices::Installed SdlServices::Install(const bool withAudio) {
    Installed installed;
    SdlImageCodec::Install();
    if (auto fonts = SdlFontProvider::Create()) {
        Fonts::SetProvider(fonts);
        installed.fonts = std::move(fonts);
    }
    std::shared_ptr<IAudioBackend> audio;
    if (withAudio) {
        audio = SdlMixerBackend::Create();
        if (!audio) Log::Warning("SdlServices: no audio device, sound is silent");
    }
    installed.realAudio = audio != nullptr;
    if (!audio) audio = std::make_shared<SilentAudioBackend>();
    Audio::SetBackend(audio);
    installed.audio = std::move(audio);
    return installed;
}

} // namespace lumora
