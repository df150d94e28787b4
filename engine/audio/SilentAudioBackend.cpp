/*
 * Imitates playback with bookkeeping alone: Play logs a record and stores a voice with its end
 * time, and IsPlaying compares that time with the clock. Records and voices are separate, so
 * stopping a voice leaves its record countable by PlayCount.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace lumora {

SilentAudioBackend::SilentAudioBackend(Clock clock) : m_Clock(std::move(clock)) {}

double SilentAudioBackend::Now() const { return m_Clock ? m_Clock() : Time::RealTime(); }

bool SilentAudioBackend::Load(const AudioClip& /*clip*/) { return true; }

VoiceId SilentAudioBackend::Play(const AudioClip& clip, const PlayOptions options) {
    // Incremented before use, so the first voice is 1 and 0 keeps meaning no voice.
    const VoiceId voice = ++m_NextVoice;
    const float volume = std::clamp(options.volume, 0.0f, 1.0f);
    m_Plays.push_back({clip.Name(), options.loop, volume, voice, m_Paused});
    // A clip of unknown length counts as playing until stopped only when it loops.
    const double endsAt = options.loop ? -1.0 : Now() + clip.Length();
    m_Voices[voice] = {endsAt, volume};
    return voice;
}

void SilentAudioBackend::Stop(const VoiceId voice) { m_Voices.erase(voice); }

void SilentAudioBackend::StopAll() { m_Voices.clear(); }

bool SilentAudioBackend::IsPlaying(const VoiceId voice) const {
    const auto it = m_Voices.find(voice);
    // A voice that ran out stays in the map until stopped; a stopped or unknown one is simply not
    // playing.
    if (it == m_Voices.end()) return false;
    return it->second.endsAt < 0.0 || Now() < it->second.endsAt;
}

void SilentAudioBackend::SetVoiceVolume(const VoiceId voice, const float volume) {
    // Changes the live voice only; its PlayRecord keeps the starting volume.
    if (const auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioBackend::SetMasterVolume(const float volume) { m_MasterVolume = std::clamp(volume, 0.0f, 1.0f); }

int SilentAudioBackend::PlayCount(const std::string& clip) const {
    return static_cast<int>(std::count_if(m_Plays.begin(), m_Plays.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
}

} // namespace lumora
