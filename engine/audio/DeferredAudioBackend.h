#pragma once
// Sound output that stands for a device still being opened, so that the host
// never waits for it: installed at once, it takes the opened backend from the
// opening's future as soon as that is ready (looked at without waiting, by
// Poll and by every call) and from then on passes every call to it.
//
// What the game set meanwhile is replayed into the opened backend: the master
// volume, pause, the clips asked to load, and every looping voice started and
// not stopped, at its latest volume. One-shots asked for while opening are not
// heard: they would be the first tens of milliseconds' sounds, and played late
// they would no longer follow what made them.
//
// Voices handed out while opening keep their ids afterwards (they have the
// top bit set, which backends never reach counting from 1) and reach the
// replayed voice. An opening that yields no backend, or fails, leaves a silent
// backend in its place.
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace lumora {

class DeferredAudioBackend final : public IAudioBackend {
public:
    using Opening = std::future<std::shared_ptr<IAudioBackend>>;
    static constexpr VoiceId kOpeningVoice = VoiceId{1} << 63;

    // A future made by std::async joins its thread when this is destroyed, so
    // dropping the backend at shutdown ends an opening still under way.
    explicit DeferredAudioBackend(Opening opening);
    // Installed before the opening starts (a host that opens the device only
    // after its first frame): records, as while opening, until Begin.
    DeferredAudioBackend() = default;
    // Gives the opening to a backend made without one (later calls do nothing).
    void Begin(Opening opening);

    // Takes the opened backend if the opening has ended; never waits. True once taken.
    bool Poll();
    [[nodiscard]] bool Ready() const { return m_Opened != nullptr; }

    bool Load(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, PlayOptions options) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;
    [[nodiscard]] bool IsPaused() const override;
    void SetMasterVolume(float volume) override;
    [[nodiscard]] float MasterVolume() const override;

private:
    using KeptClip = std::shared_ptr<const AudioClip>;
    struct WaitingLoop {
        KeptClip clip;
        float volume;
    };
    void Adopt(std::shared_ptr<IAudioBackend> opened);
    // The opened backend's voice for one handed out while opening (0: none).
    [[nodiscard]] VoiceId OpenedVoice(VoiceId voice) const;

    Opening m_Opening;
    bool m_Begun = false; // the opening was given (it may have yielded nothing)
    std::shared_ptr<IAudioBackend> m_Opened; // null while opening
    // While opening: what is to be replayed.
    std::map<VoiceId, WaitingLoop> m_Loops;
    std::vector<KeptClip> m_Loads;
    VoiceId m_LastVoice = 0;
    bool m_Paused = false;
    float m_MasterVolume = 1.0f;
    // Once opened: the replayed voices of the loops above, by the ids handed out for them.
    std::map<VoiceId, VoiceId> m_Replayed;
};

} // namespace lumora
