#pragma once
// Sound output that plays nothing but keeps track of what it was asked to
// play: used headless, when no audio device exists, and by tests. A voice
// that does not loop ends once the clip's length has passed on the given clock.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace lumora {

class SilentAudioBackend final : public IAudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        VoiceId voice = 0;
        bool whilePaused = false;
    };
    using Clock = std::function<double()>;

    // Default clock: the frame clock's real time.
    explicit SilentAudioBackend(Clock clock = {});

    bool Load(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, PlayOptions options) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void PauseAll() override { m_Paused = true; }
    void ResumeAll() override { m_Paused = false; }
    [[nodiscard]] bool IsPaused() const override { return m_Paused; }
    void SetMasterVolume(float volume) override;
    [[nodiscard]] float MasterVolume() const override { return m_MasterVolume; }

    [[nodiscard]] const std::vector<PlayRecord>& Plays() const { return m_Plays; }
    [[nodiscard]] int PlayCount(const std::string& clip) const;
    void ClearRecords() { m_Plays.clear(); }

private:
    struct Voice {
        double endsAt; // negative: until stopped
        float volume;
    };
    [[nodiscard]] double Now() const;

    Clock m_Clock;
    std::vector<PlayRecord> m_Plays;
    std::map<VoiceId, Voice> m_Voices;
    VoiceId m_NextVoice = 0;
    bool m_Paused = false;
    float m_MasterVolume = 1.0f;
};

} // namespace lumora
