/*
 * Plays clips on a fixed set of mixer channels and hands out a voice id for each sound started.
 * Play turns a clip into a cached chunk, takes a free channel and writes a new id into
 * m_ChannelVoice at that channel's index; later calls look the id up there and do nothing once it
 * is gone. The audio subsystem has to be started before the device is opened, and the device
 * before a backend is constructed, since the destructor closes both.
 */
#include "engine/backends/sdl/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace lumora {
namespace {

int MixVolume(const float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::Create() {
    if (!StartAudio()) return nullptr;
    auto opened = OpenDevice();
    // Without a backend no destructor runs, so StartAudio's hold on the subsystem is given back
    // here.
    if (!opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return opened;
}

bool SdlMixerBackend::StartAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    Log::Error(std::string("SdlMixerBackend: no audio: ") + SDL_GetError());
    return false;
}

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::OpenDevice() {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(std::string("SdlMixerBackend: cannot open an audio device: ") + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<SdlMixerBackend>();
}

SdlMixerBackend::SdlMixerBackend() : m_ChannelVoice(kChannels, 0) { Mix_AllocateChannels(kChannels); }

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_Chunks) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
    if (const auto it = m_Chunks.find(clip.Id()); it != m_Chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (clip.Pcm()) {
        // As a WAVE image, so that SDL_mixer converts it to the device format.
        const auto image = WavFile::Encode(*clip.Pcm());
        // The final 1 makes SDL_mixer close the stream; `image` only has to live through the load.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
    } else {
        chunk = Mix_LoadWAV(clip.Path().c_str());
    }
    if (chunk == nullptr) Log::Error("SdlMixerBackend: cannot read sound " + clip.Name() + ": " + Mix_GetError());
    m_Chunks.emplace(clip.Id(), chunk); // a miss is remembered, so it is reported once
    return chunk;
}

bool SdlMixerBackend::Load(const AudioClip& clip) { return ChunkFor(clip) != nullptr; }

VoiceId SdlMixerBackend::Play(const AudioClip& clip, const PlayOptions options) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, options.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        if (!m_ReportedFull) Log::Warning("SdlMixerBackend: all voices busy, a sound was dropped");
        m_ReportedFull = true;
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, MixVolume(options.volume));
    // A sound started during a pause holds its channel until ResumeAll.
    if (m_Paused) Mix_Pause(channel);
    const VoiceId voice = ++m_NextVoice;
    m_ChannelVoice[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlMixerBackend::ChannelOf(const VoiceId voice) const {
    // 0 also marks a slot without a voice, so a search for it would find an unused channel.
    if (voice == 0) return -1;
    const auto it = std::find(m_ChannelVoice.begin(), m_ChannelVoice.end(), voice);
    return it == m_ChannelVoice.end() ? -1 : static_cast<int>(it - m_ChannelVoice.begin());
}

void SdlMixerBackend::Stop(const VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_ChannelVoice[static_cast<std::size_t>(channel)] = 0;
}

void SdlMixerBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(m_ChannelVoice.begin(), m_ChannelVoice.end(), 0);
}

bool SdlMixerBackend::IsPlaying(const VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its id in the table until the channel is reused, so the
    // mixer is asked too. A paused channel still counts as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::SetVoiceVolume(const VoiceId voice, const float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlMixerBackend::PauseAll() {
    m_Paused = true;
    Mix_Pause(-1);
}

void SdlMixerBackend::ResumeAll() {
    m_Paused = false;
    Mix_Resume(-1);
}

void SdlMixerBackend::SetMasterVolume(const float volume) {
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_MasterVolume(MixVolume(m_MasterVolume));
}

} // namespace lumora
