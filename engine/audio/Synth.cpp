/*
 * Renders tone recipes into 16-bit mono samples, and mixes or rescales finished clips in place.
 * Tone makes one pass over the frames, multiplying a waveform value by the envelope level and the
 * volume; its phase and noise state are locals, so calls share nothing. MixInto clips each sum as
 * it is stored, so a later Normalise cannot bring back peaks already cut off.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora {
namespace {

float EnvelopeAt(const Envelope& env, const float t, const float length) {
    // The release is counted back from the end of the tone. A tone of 0.04 s with a release of
    // 0.08 s starts it at 0, already at half strength.
    const float releaseStart = std::max(0.0f, length - env.release);
    float level = env.sustain;
    if (t < env.attack) {
        level = env.attack > 0.0f ? t / env.attack : 1.0f;
    } else if (t < env.attack + env.decay) {
        const float k = env.decay > 0.0f ? (t - env.attack) / env.decay : 1.0f;
        level = 1.0f + (env.sustain - 1.0f) * k;
    }
    // Multiplying keeps the attack or decay shape where the release overlaps it. With the default
    // envelope and a length of 0.15 s, the level at 0.11 s is 0.7 * 0.5 = 0.35.
    if (t >= releaseStart && env.release > 0.0f) level *= std::max(0.0f, (length - t) / env.release);
    return level;
}

// Expects `phase` in [0, 1). Noise ignores it and advances the caller's `noise` state instead.
float Wave(const Waveform wave, const float phase, const float duty, std::uint32_t& noise) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(2.0f * std::numbers::pi_v<float> * phase);
    case Waveform::Square:
        return phase < duty ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Waveform::Saw:
        return 2.0f * phase - 1.0f;
    case Waveform::Noise:
        // xorshift: cheap and the same on every platform.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

// Scaling by 32767 on both sides keeps the range symmetric: -1 becomes -32767.
std::int16_t ToSample(const float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

} // namespace

PcmBuffer Synth::Tone(const ToneSpec& spec, const int sampleRate) {
    PcmBuffer out;
    out.sampleRate = sampleRate > 0 ? sampleRate : kSampleRate;
    out.channels = 1;
    const float seconds = std::max(0.0f, spec.seconds);
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(out.sampleRate));
    out.samples.resize(frames);
    const float startHz = std::max(1.0f, spec.startHz);
    const float endHz = std::max(1.0f, spec.endHz);
    // Shifts and xors of zero stay zero, so a zero seed would give a constant -1 instead of noise.
    std::uint32_t noise = spec.seed != 0 ? spec.seed : 1;
    // The envelope spans first to last sample, so a tone ends on silence (no click).
    const float envelopeLength = frames > 1 ? static_cast<float>(frames - 1) / static_cast<float>(out.sampleRate) : seconds;
    float phase = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(out.sampleRate);
        const float k = seconds > 0.0f ? t / seconds : 0.0f;
        // Equal times give equal pitch ratios: from 220 to 880 Hz, the halfway point is 440 Hz.
        // The floor of 1 Hz above keeps the ratio finite and positive.
        const float hz = startHz * std::pow(endHz / startHz, k);
        const float value = Wave(spec.wave, phase, spec.duty, noise) * EnvelopeAt(spec.envelope, t, envelopeLength) * spec.volume;
        out.samples[i] = ToSample(value);
        // Adding up the phase keeps the wave continuous while the pitch slides; dropping whole
        // turns keeps it in the range Wave expects.
        phase += hz / static_cast<float>(out.sampleRate);
        phase -= std::floor(phase);
    }
    return out;
}

void Synth::MixInto(PcmBuffer& into, const PcmBuffer& part, const float atSeconds, const float gain) {
    if (into.samples.empty()) {
        into.sampleRate = part.sampleRate;
        into.channels = part.channels;
    }
    // A part in another format is dropped without a message, as nothing here resamples.
    if (part.channels != into.channels || part.sampleRate != into.sampleRate) return;
    // Cut to a whole frame before multiplying by the channels, so that a part never starts on the
    // wrong channel: 0.5 s of stereo at 44100 Hz is frame 22050, sample 44100.
    const auto start = static_cast<std::size_t>(std::max(0.0f, atSeconds) * static_cast<float>(into.sampleRate)) *
                       static_cast<std::size_t>(into.channels);
    if (into.samples.size() < start + part.samples.size()) into.samples.resize(start + part.samples.size(), 0);
    for (std::size_t i = 0; i < part.samples.size(); ++i) {
        const float sum = static_cast<float>(into.samples[start + i]) + static_cast<float>(part.samples[i]) * gain;
        into.samples[start + i] = static_cast<std::int16_t>(std::clamp(sum, -32768.0f, 32767.0f));
    }
}

void Synth::Normalise(PcmBuffer& buffer, const float peak) {
    int loudest = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (const auto s : buffer.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    // Silence has no peak to scale and would divide by zero below.
    if (loudest == 0) return;
    const float factor = std::clamp(peak, 0.0f, 1.0f) * 32767.0f / static_cast<float>(loudest);
    for (auto& s : buffer.samples) s = ToSample(static_cast<float>(s) * factor / 32767.0f);
}

} // namespace lumora
