#pragma once
// A tiny synthesiser for our own sound effects: tones (sine, square,
// triangle, saw) with a pitch sweep, noise bursts, ADSR envelopes, and
// mixing of parts into one clip. Deterministic: the same recipe makes the
// same samples.
#include <cstdint>

#include "engine/audio/PcmBuffer.h"

namespace lumora {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds from full to sustain level
    float sustain = 0.7f;   // level 0..1
    float release = 0.08f;  // seconds to silence at the end of the tone
};

struct ToneSpec {
    Waveform wave = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f; // the pitch slides exponentially from start to end
    float seconds = 0.15f;
    float volume = 0.6f;  // 0..1
    float duty = 0.5f;    // square waves: share of the period that is high
    Envelope envelope{};
    std::uint32_t seed = 1; // noise
};

class Synth {
public:
    static constexpr int kSampleRate = 44100;

    // One mono tone.
    [[nodiscard]] static PcmBuffer Tone(const ToneSpec& spec, int sampleRate = kSampleRate);
    // Adds `part` into `into` starting at `atSeconds`, growing it as needed;
    // the sum is clipped to the 16-bit range.
    static void MixInto(PcmBuffer& into, const PcmBuffer& part, float atSeconds, float gain = 1.0f);
    // Scales so that the loudest sample reaches `peak` (0..1) of full range.
    static void Normalise(PcmBuffer& buffer, float peak = 0.9f);
};

} // namespace lumora
