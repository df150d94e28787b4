#pragma once
// Plays clips from a scene object: one own voice (Play, Stop, IsPlaying,
// looping, volume, mute) plus any number of one-shots over it.
// Disabling or destroying the source stops its own voice.
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace lumora {

class AudioSource : public Component {
public:
    [[nodiscard]] const AudioClipPtr& Clip() const { return m_Clip; }
    void SetClip(AudioClipPtr clip) { m_Clip = std::move(clip); }
    [[nodiscard]] bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    [[nodiscard]] float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool Mute() const { return m_Mute; }
    void SetMute(bool mute);

    // Restarts the clip on the own voice.
    void Play();
    // Plays over whatever plays, at Volume() x volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    [[nodiscard]] float EffectiveVolume(float scale = 1.0f) const;

    AudioClipPtr m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    bool m_Mute = false;
    VoiceId m_Voice = 0;
};

} // namespace lumora
