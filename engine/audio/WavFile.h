#pragma once
// RIFF WAVE files of 16-bit PCM: for tools that write our synthesised sounds
// into resources/Audio/, and for tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/PcmBuffer.h"

namespace lumora {

class WavFile {
public:
    // The bytes of a WAVE file holding the PCM (also fed to decoders from memory).
    [[nodiscard]] static std::vector<std::uint8_t> Encode(const PcmBuffer& pcm);
    // False and an error line when the file cannot be written.
    static bool Write(const std::string& path, const PcmBuffer& pcm);
    // Empty and an error line when the file is missing or not 16-bit PCM WAVE.
    [[nodiscard]] static std::optional<PcmBuffer> Read(const std::string& path);
};

} // namespace lumora
