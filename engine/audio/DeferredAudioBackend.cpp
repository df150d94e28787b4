/*
 * Takes the place of the sound device while a future opens it, so callers need not wait. Until
 * then it notes loads, looping voices, volume and pause; Poll passes these to the opened backend
 * through Adopt once the future is ready, and calls are forwarded from then on. Loops started
 * early keep the voice ids they were given, which OpenedVoice translates. Const queries do not
 * poll, so they answer from the noted state until a non-const call has adopted the backend.
 */
#include "engine/audio/DeferredAudioBackend.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace lumora {
namespace {

// The clip itself when shared (every clip the game plays is), so that the
// opened backend finds what it decoded ahead for it; else a copy that lives on.
std::shared_ptr<const AudioClip> Kept(const AudioClip& clip) {
    if (auto shared = clip.weak_from_this().lock()) return shared;
    return clip.Pcm() ? AudioClip::FromPcm(clip.Name(), *clip.Pcm()) : AudioClip::FromFile(clip.Name(), clip.Path());
}

bool HandedOutWhileOpening(const VoiceId voice) { return (voice & DeferredAudioBackend::kOpeningVoice) != 0; }

} // namespace

DeferredAudioBackend::DeferredAudioBackend(Opening opening) : m_Opening(std::move(opening)), m_Begun(true) {}

void DeferredAudioBackend::Begin(Opening opening) {
    // The first opening wins; later calls drop theirs.
    if (m_Begun) return;
    m_Opening = std::move(opening);
    m_Begun = true;
}

bool DeferredAudioBackend::Poll() {
    if (m_Opened) return true;
    if (!m_Begun) return false;
    // A zero wait only looks, so the calling thread does not block on the device. The future must
    // run on its own: one from std::launch::deferred would never report ready here.
    if (m_Opening.valid() && m_Opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    std::shared_ptr<IAudioBackend> opened;
    if (m_Opening.valid()) {
        try {
            opened = m_Opening.get();
        } catch (const std::exception& error) {
            Log::Error(std::string("DeferredAudioBackend: the sound device did not open: ") + error.what());
        }
    }
    // An invalid future, an exception and a null result all end in the silent backend, so opening
    // is settled once and not tried again.
    Adopt(opened ? std::move(opened) : std::make_shared<SilentAudioBackend>());
    return true;
}

void DeferredAudioBackend::Adopt(std::shared_ptr<IAudioBackend> opened) {
    m_Opened = std::move(opened);
    m_Opened->SetMasterVolume(m_MasterVolume);
    // Paused first, so that no replayed loop sounds for a moment.
    if (m_Paused) m_Opened->PauseAll();
    for (const auto& clip : m_Loads) m_Opened->Load(*clip);
    // Each early id is tied to the id the backend gives; a 0 there later reads as not playing.
    for (const auto& [voice, loop] : m_Loops) m_Replayed[voice] = m_Opened->Play(*loop.clip, {true, loop.volume});
    m_Loops.clear();
    m_Loads.clear();
}

VoiceId DeferredAudioBackend::OpenedVoice(const VoiceId voice) const {
    if (!HandedOutWhileOpening(voice)) return voice;
    const auto it = m_Replayed.find(voice);
    return it == m_Replayed.end() ? 0 : it->second;
}

bool DeferredAudioBackend::Load(const AudioClip& clip) {
    if (Poll()) return m_Opened->Load(clip);
    m_Loads.push_back(Kept(clip));
    return true; // unknown until a device decodes it
}

VoiceId DeferredAudioBackend::Play(const AudioClip& clip, const PlayOptions options) {
    if (Poll()) return m_Opened->Play(clip, options);
    if (!options.loop) return 0; // not heard: see the header
    // The flag bit marks ids handed out before opening, so OpenedVoice can tell them from the
    // backend's own, which it passes through.
    const VoiceId voice = kOpeningVoice | ++m_LastVoice;
    m_Loops.emplace(voice, WaitingLoop{Kept(clip), std::clamp(options.volume, 0.0f, 1.0f)});
    return voice;
}

void DeferredAudioBackend::Stop(const VoiceId voice) {
    if (!Poll()) {
        // Forgetting the loop is enough: Adopt then has nothing to start for it.
        m_Loops.erase(voice);
        return;
    }
    // Looked up before the erase, since without its entry the voice would translate to 0 and play
    // on.
    if (const VoiceId opened = OpenedVoice(voice); opened != 0) m_Opened->Stop(opened);
    m_Replayed.erase(voice);
}

void DeferredAudioBackend::StopAll() {
    if (Poll()) m_Opened->StopAll();
    // Noted loads stay, so those clips are still decoded ahead once the device opens.
    m_Loops.clear();
    m_Replayed.clear();
}

bool DeferredAudioBackend::IsPlaying(const VoiceId voice) const {
    if (!m_Opened) return m_Loops.contains(voice);
    const VoiceId opened = OpenedVoice(voice);
    return opened != 0 && m_Opened->IsPlaying(opened);
}

void DeferredAudioBackend::SetVoiceVolume(const VoiceId voice, const float volume) {
    if (Poll()) {
        if (const VoiceId opened = OpenedVoice(voice); opened != 0) m_Opened->SetVoiceVolume(opened, volume);
    } else if (const auto it = m_Loops.find(voice); it != m_Loops.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void DeferredAudioBackend::PauseAll() {
    if (Poll()) m_Opened->PauseAll();
    else m_Paused = true;
}

void DeferredAudioBackend::ResumeAll() {
    if (Poll()) m_Opened->ResumeAll();
    else m_Paused = false;
}

bool DeferredAudioBackend::IsPaused() const { return m_Opened ? m_Opened->IsPaused() : m_Paused; }

void DeferredAudioBackend::SetMasterVolume(const float volume) {
    if (Poll()) m_Opened->SetMasterVolume(volume);
    else m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
}

float DeferredAudioBackend::MasterVolume() const { return m_Opened ? m_Opened->MasterVolume() : m_MasterVolume; }

} // namespace lumora
