/*
 * Plays the board's music and one-shot sounds through one AudioSource that is found or added when
 * first needed. Clips set beforehand are kept, and Awake fills the empty slots with defaults. Init
 * starts the looping music, and the sound methods go through PlayOnce, which drops a sound while
 * the backend is paused. Init reads the stored switch, while StopMusic and StartMusic change the
 * backend's pause state and the switch together.
 */
#include "game/fruit/board/AudioManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "game/data/DataKeys.h"
#include "game/fruit/board/BoardSounds.h"
#include "game/fruit/board/ProcessComponent.h"

namespace lumora {
namespace {

// The reference that Instance works with; Awake sets it and OnDestroy clears it. As a
// function-local static it is built on first use, whatever order other files are initialised in.
Ref<AudioManager>& Known() {
    static Ref<AudioManager> known;
    return known;
}

const char* TrueFalse(const bool value) { return value ? "True" : "False"; }

void FillClip(AudioClipPtr& clip, const char* name) {
    if (!clip) clip = AudioClips::Get(name);
}

} // namespace

AudioManager& AudioManager::Instance() {
    return ProcessComponent<AudioManager>::Get(Known(), "AudioManager", "AudioManager");
}

int AudioManager::AudioListeneropen() { return Prefs::Plain().GetInt(DataKeys::AudioListeneropen, 1); }

void AudioManager::SetAudioListeneropen(const int value) { Prefs::Plain().SetInt(DataKeys::AudioListeneropen, value); }

void AudioManager::Awake() {
    Known() = Ref<AudioManager>(this);
    LoadDefaultClips();
}

void AudioManager::OnDestroy() {
    // A newer component may have put itself here in Awake, and its reference must survive the end
    // of an older one.
    if (Known().Get() == this) Known().Reset();
}

void AudioManager::LoadDefaultClips() {
    BoardSounds::EnsureClips();
    FillClip(m_BGM, BoardSounds::kBgm);
    FillClip(m_compound, BoardSounds::kCompound);
    FillClip(m_Gather, BoardSounds::kGather);
    FillClip(m_launch, BoardSounds::kLaunch);
    FillClip(m_popUp, BoardSounds::kPopUp);
    if (combo.empty()) {
        for (const auto& name : BoardSounds::ComboNames()) {
            if (auto clip = AudioClips::Get(name)) combo.push_back(std::move(clip));
        }
    }
}

AudioSource* AudioManager::Source() {
    // The cached pointer owns nothing, so it is checked for a destroyed source before it is handed
    // out.
    if (m_Source == nullptr || m_Source->IsDestroyed()) {
        m_Source = GetComponent<AudioSource>();
        if (m_Source == nullptr) m_Source = &GetObject().AddComponent<AudioSource>();
    }
    return m_Source;
}

void AudioManager::Init(Object* /*worldTrans*/, Object* /*uiTrans*/, const ManagerList& /*manager*/) {
    // Paused first, so that music switched off never sounds for a moment.
    const bool open = AudioListeneropen() == 1;
    if (!open) Audio::Backend().PauseAll();
    // The flag is static, so a second component does not restart the music. Without a clip it
    // stays false, and a later Init can still start it.
    if (!play && m_BGM) {
        AudioSource* source = Source();
        source->SetClip(m_BGM);
        source->SetLoop(true);
        source->Play();
        play = true;
    }
    Log::Info(std::string("InitAudioListeneropen:") + TrueFalse(open));
}

void AudioManager::Destroy() { m_Source = nullptr; }

void AudioManager::PlayOnce(const AudioClipPtr& clip) {
    // While sound is off nothing new is started: a paused one-shot would
    // otherwise play late, all at once, when sound comes back on.
    if (!clip || Audio::Backend().IsPaused()) return;
    Source()->PlayOneShot(clip);
}

void AudioManager::PlayCompoundSound() { PlayOnce(m_compound); }
void AudioManager::PlayGatherSound() { PlayOnce(m_Gather); }
void AudioManager::PlayLaunchSound() { PlayOnce(m_launch); }
void AudioManager::PlayPopUpSound() { PlayOnce(m_popUp); }

void AudioManager::PlayComboSound(const int times) {
    if (combo.empty()) return;
    const int last = static_cast<int>(combo.size()) - 1;
    // With five clips, 2 gives index 0 and 6 gives index 4; 9 gives 7, which is cut to 4.
    int index = times - 2;
    if (index > last) index = last;
    // A count below 2 has no fanfare of its own; the first one serves.
    if (index < 0) index = 0;
    PlayOnce(combo[static_cast<std::size_t>(index)]);
}

void AudioManager::StopMusic() {
    Audio::Backend().PauseAll();
    SetAudioListeneropen(0);
    Log::Info("StopMusic AudioListeneropen:" + std::to_string(AudioListeneropen()));
}

void AudioManager::StartMusic() {
    Audio::Backend().ResumeAll();
    SetAudioListeneropen(1);
    Log::Info("StartMusic AudioListeneropen:" + std::to_string(AudioListeneropen()));
}

} // namespace lumora
