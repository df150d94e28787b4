/*
 * Builds clips from a path or from samples and gives each a new id from one shared counter,
 * starting at 1.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace lumora {
namespace {
std::uint64_t s_NextClipId = 0;
}

AudioClip::AudioClip(std::string name, std::string path)
    : m_Id(++s_NextClipId), m_Name(std::move(name)), m_Path(std::move(path)) {}

// The length is read from m_Pcm, not from the moved-out parameter; this relies on m_Pcm being
// declared before m_Length.
AudioClip::AudioClip(std::string name, PcmBuffer pcm)
    : m_Id(++s_NextClipId), m_Name(std::move(name)), m_Pcm(std::move(pcm)), m_Length(m_Pcm->Seconds()) {}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::string path) {
    return std::make_shared<AudioClip>(std::move(name), std::move(path));
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, PcmBuffer pcm) {
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

} // namespace lumora
