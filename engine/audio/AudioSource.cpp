/*
 * Drives one remembered voice on the current backend and starts one-shots whose voices it does not
 * remember.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace lumora {

// The product is clamped, so volume 0.5 with scale 3 plays at 1.0, not 1.5.
float AudioSource::EffectiveVolume(const float scale) const {
    return m_Mute ? 0.0f : std::clamp(m_Volume * scale, 0.0f, 1.0f);
}

void AudioSource::SetVolume(const float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Voice != 0) Audio::Backend().SetVoiceVolume(m_Voice, EffectiveVolume());
}

void AudioSource::SetMute(const bool mute) {
    m_Mute = mute;
    if (m_Voice != 0) Audio::Backend().SetVoiceVolume(m_Voice, EffectiveVolume());
}

void AudioSource::Play() {
    if (!m_Clip) return;
    // The old voice must end before m_Voice is overwritten, or nothing here could stop it any
    // more.
    Stop();
    m_Voice = Audio::Backend().Play(*m_Clip, {m_Loop, EffectiveVolume()});
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, const float volumeScale) {
    if (!clip) return;
    // The returned voice is dropped, so Stop and later volume or mute changes do not reach a
    // one-shot.
    Audio::Backend().Play(*clip, {false, EffectiveVolume(volumeScale)});
}

void AudioSource::Stop() {
    if (m_Voice == 0) return;
    Audio::Backend().Stop(m_Voice);
    m_Voice = 0;
}

bool AudioSource::IsPlaying() const { return m_Voice != 0 && Audio::Backend().IsPlaying(m_Voice); }

} // namespace lumora
