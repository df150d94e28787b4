/*
 * Holds raw samples and derives their duration, answering 0 when the channel count or rate is not
 * positive.
 */
#pragma once
// Decoded sound: signed 16-bit samples, channels interleaved.
#include <cstdint>
#include <vector>

namespace lumora {

struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // 88200 samples in 2 channels are 44100 frames, which last 1.0 second at 44100 Hz.
    [[nodiscard]] double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0;
    }
};

} // namespace lumora
