#pragma once
// RIFF WAVE files of 16-bit PCM: for tools that write our synthesised sounds
// into resources/Audio/, and for tests.
#include <optional>
#include <string>

#include "engine/audio/PcmBuffer.h"

namespace lumora {

class WavFile {
public:
    // False and an error line when the file cannot be written.
    static bool Write(const std::string& path, const PcmBuffer& pcm);
    // Empty and an error line when the file is missing or not 16-bit PCM WAVE.
    [[nodiscard]] static std::optional<PcmBuffer> Read(const std::string& path);
};

} // namespace lumora
