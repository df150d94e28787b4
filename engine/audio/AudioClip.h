#pragma once
// A sound by name: either a file (WAV or OGG) or PCM made in code. The
// backend decodes it on first play and keeps it while the clip lives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace lumora {

// Shared (FromFile, FromPcm), so that a backend may keep the clip it was given.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(std::string name, std::string path);
    AudioClip(std::string name, PcmBuffer pcm);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] static std::shared_ptr<AudioClip> FromFile(std::string name, std::string path);
    [[nodiscard]] static std::shared_ptr<AudioClip> FromPcm(std::string name, PcmBuffer pcm);

    // Unique for the process; backends key their decoded copies on it.
    [[nodiscard]] std::uint64_t Id() const { return m_Id; }
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    // Empty for clips made in code.
    [[nodiscard]] const std::string& Path() const { return m_Path; }
    [[nodiscard]] const std::optional<PcmBuffer>& Pcm() const { return m_Pcm; }
    // Seconds; 0 while unknown (a file not yet decoded).
    [[nodiscard]] double Length() const { return m_Length; }
    void SetLength(double seconds) { m_Length = seconds; }

private:
    std::uint64_t m_Id;
    std::string m_Name;
    std::string m_Path;
    std::optional<PcmBuffer> m_Pcm;
    double m_Length = 0.0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace lumora
