#pragma once
// The sound output that backends implement (SDL_mixer, silent). A voice is
// one playing sound; one-shots play over whatever is playing.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace lumora {

// 0 = no voice. Backends count their voices from 1; ids with the top bit set
// are those a DeferredAudioBackend hands out while its device opens.
using VoiceId = std::uint64_t;

struct PlayOptions {
    bool loop = false;
    float volume = 1.0f; // 0..1
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Decodes the clip ahead of its first play; false and an error line when unreadable.
    virtual bool Load(const AudioClip& clip) = 0;
    // 0 when the clip cannot be played (unreadable, no free voice).
    virtual VoiceId Play(const AudioClip& clip, PlayOptions options) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;

    // Pauses every voice, also those started while paused, until ResumeAll.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    [[nodiscard]] virtual float MasterVolume() const = 0;
};

} // namespace lumora
