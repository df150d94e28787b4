#pragma once
// Sound output through SDL_mixer: each voice is a mixer channel. Decoded
// clips are kept for the backend's life (the game has a handful).
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace lumora {

class SdlMixerBackend final : public IAudioBackend {
public:
    // nullptr and an error line when no audio device can be opened (use the silent backend then).
    [[nodiscard]] static std::shared_ptr<SdlMixerBackend> Create();
    // The same in two steps, for opening the device on another thread: SDL's
    // subsystems start on the main thread (their start-up shares state, such as
    // hints and reference counts, that SDL does not lock), the device opens anywhere.
    [[nodiscard]] static bool StartAudio();
    [[nodiscard]] static std::shared_ptr<SdlMixerBackend> OpenDevice();
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool Load(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, PlayOptions options) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;
    [[nodiscard]] bool IsPaused() const override { return m_Paused; }
    void SetMasterVolume(float volume) override;
    [[nodiscard]] float MasterVolume() const override { return m_MasterVolume; }

private:
    static constexpr int kChannels = 32;
    [[nodiscard]] int ChannelOf(VoiceId voice) const;
    Mix_Chunk* ChunkFor(const AudioClip& clip);

    std::map<std::uint64_t, Mix_Chunk*> m_Chunks; // by clip id; null = unreadable
    std::vector<VoiceId> m_ChannelVoice;
    VoiceId m_NextVoice = 0;
    bool m_Paused = false;
    bool m_ReportedFull = false;
    float m_MasterVolume = 1.0f;
};

} // namespace lumora
