#include "game/fruit/board/BoardSounds.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace lumora {
namespace {

constexpr int kEffectRate = Synth::kSampleRate;
// Music is soft and long: half the rate keeps the file small.
constexpr int kMusicRate = Synth::kSampleRate / 2;

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Hz(const int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

PcmBuffer Silence(const int rate) {
    PcmBuffer pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    return pcm;
}

// A struck tone that dies away: soft attack (no click), quick decay to a low
// sustain, long release. Overtones at 2x and 3x give a bell-like colour.
void Bell(PcmBuffer& into, const float hz, const float at, const float seconds, const float volume,
          const float brightness = 0.35f) {
    const Envelope env{0.006f, seconds * 0.35f, 0.3f, seconds * 0.55f};
    const std::array<std::pair<float, float>, 3> partials{
        {{1.0f, 1.0f}, {2.0f, brightness}, {3.0f, brightness * 0.35f}}};
    for (const auto& [ratio, level] : partials) {
        // Overtones high up only make it shrill: thinned above 3 kHz, dropped above 6 kHz.
        const float partialHz = hz * ratio;
        if (ratio > 1.0f && partialHz > 6000.0f) continue;
        const float soften = ratio > 1.0f && partialHz > 3000.0f ? 3000.0f / partialHz : 1.0f;
        ToneSpec tone;
        tone.wave = Waveform::Sine;
        tone.startHz = tone.endHz = hz * ratio;
        tone.seconds = seconds / ratio + 0.02f;
        tone.volume = volume * level * soften;
        tone.envelope = {env.attack, env.decay / ratio, env.sustain, env.release / ratio};
        Synth::MixInto(into, Synth::Tone(tone, into.sampleRate), at);
    }
}

// A tone with a pitch slide (blips, drops).
void Slide(PcmBuffer& into, const Waveform wave, const float fromHz, const float toHz, const float at,
           const float seconds, const float volume, const Envelope env) {
    ToneSpec tone;
    tone.wave = wave;
    tone.startHz = fromHz;
    tone.endHz = toHz;
    tone.seconds = seconds;
    tone.volume = volume;
    tone.envelope = env;
    Synth::MixInto(into, Synth::Tone(tone, into.sampleRate), at);
}

// A soft breath of noise, smoothed by a one-pole low-pass so it is not hissy.
void Puff(PcmBuffer& into, const float at, const float seconds, const float volume, const std::uint32_t seed) {
    ToneSpec tone;
    tone.wave = Waveform::Noise;
    tone.seconds = seconds;
    tone.volume = volume;
    tone.seed = seed;
    tone.envelope = {0.01f, seconds * 0.3f, 0.4f, seconds * 0.6f};
    PcmBuffer noise = Synth::Tone(tone, into.sampleRate);
    float state = 0.0f;
    for (auto& s : noise.samples) {
        state += (static_cast<float>(s) - state) * 0.12f;
        s = static_cast<std::int16_t>(state);
    }
    Synth::MixInto(into, noise, at);
}

PcmBuffer Launch() {
    PcmBuffer pcm = Silence(kEffectRate);
    Slide(pcm, Waveform::Sine, 760.0f, 400.0f, 0.0f, 0.15f, 0.6f, {0.006f, 0.05f, 0.5f, 0.09f});
    Slide(pcm, Waveform::Triangle, 380.0f, 200.0f, 0.0f, 0.15f, 0.22f, {0.008f, 0.05f, 0.5f, 0.09f});
    Puff(pcm, 0.0f, 0.07f, 0.12f, 7u);
    Synth::Normalise(pcm, 0.7f);
    return pcm;
}

PcmBuffer Compound() {
    PcmBuffer pcm = Silence(kEffectRate);
    // A bubbly pop up into a bright ping.
    Slide(pcm, Waveform::Sine, 420.0f, 950.0f, 0.0f, 0.075f, 0.55f, {0.005f, 0.02f, 0.8f, 0.04f});
    Bell(pcm, Hz(81), 0.05f, 0.3f, 0.45f);  // A5
    Bell(pcm, Hz(88), 0.05f, 0.26f, 0.22f); // E6
    Synth::Normalise(pcm, 0.8f);
    return pcm;
}

PcmBuffer Gather() {
    PcmBuffer pcm = Silence(kEffectRate);
    // A warm low note under a rising sparkle of a major chord.
    Slide(pcm, Waveform::Sine, Hz(60), Hz(60), 0.0f, 1.0f, 0.25f, {0.06f, 0.3f, 0.6f, 0.5f});
    const std::array<int, 6> notes{84, 88, 91, 96, 100, 103}; // C6 E6 G6 C7 E7 G7
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Bell(pcm, Hz(notes[i]), 0.065f * static_cast<float>(i), 0.55f, 0.32f, 0.25f);
    }
    Synth::Normalise(pcm, 0.8f);
    return pcm;
}

PcmBuffer PopUp() {
    PcmBuffer pcm = Silence(kEffectRate);
    Bell(pcm, Hz(79), 0.0f, 0.3f, 0.45f, 0.25f);  // G5
    Bell(pcm, Hz(86), 0.08f, 0.34f, 0.4f, 0.25f); // D6
    Synth::Normalise(pcm, 0.6f);
    return pcm;
}

// Fanfare `tier` (0 for a combo of 2): a quick major arpeggio that starts
// higher and runs longer with each tier.
PcmBuffer ComboFanfare(const int tier) {
    PcmBuffer pcm = Silence(kEffectRate);
    const std::array<int, 5> roots{72, 74, 76, 79, 81}; // C5 D5 E5 G5 A5
    const std::array<int, 6> steps{0, 4, 7, 12, 16, 19};
    const int root = roots[static_cast<std::size_t>(tier) % roots.size()];
    const int count = 3 + tier < 6 ? 3 + tier : 6;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        Bell(pcm, Hz(root + steps[static_cast<std::size_t>(i)]), 0.055f * static_cast<float>(i), last ? 0.5f : 0.3f,
             last ? 0.42f : 0.34f, 0.3f);
    }
    Synth::Normalise(pcm, 0.8f);
    return pcm;
}

// Mixes `part` at `at` seconds, wrapping what runs past the end to the start
// so that the loop point is seamless.
void MixLooped(PcmBuffer& loop, const PcmBuffer& part, const float at, const float gain) {
    const std::size_t length = loop.samples.size();
    if (length == 0) return;
    const auto start = static_cast<std::size_t>(at * static_cast<float>(loop.sampleRate));
    for (std::size_t i = 0; i < part.samples.size(); ++i) {
        auto& slot = loop.samples[(start + i) % length];
        const float sum = static_cast<float>(slot) + static_cast<float>(part.samples[i]) * gain;
        slot = static_cast<std::int16_t>(sum < -32768.0f ? -32768.0f : (sum > 32767.0f ? 32767.0f : sum));
    }
}

PcmBuffer Tone(const Waveform wave, const float hz, const float seconds, const float volume, const Envelope env,
               const int rate) {
    ToneSpec tone;
    tone.wave = wave;
    tone.startHz = tone.endHz = hz;
    tone.seconds = seconds;
    tone.volume = volume;
    tone.envelope = env;
    return Synth::Tone(tone, rate);
}

// An easy-going loop at 96 beats a minute: a soft chord pad, a round bass and
// a plucked pentatonic tune over C - Am - F - G, twice, second time varied.
PcmBuffer Music() {
    constexpr float beat = 60.0f / 96.0f;
    constexpr int bars = 8;
    PcmBuffer pcm = Silence(kMusicRate);
    pcm.samples.assign(static_cast<std::size_t>(beat * 4.0f * bars * static_cast<float>(kMusicRate)), 0);

    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[static_cast<std::size_t>(bar % 4)];
        const float barStart = beat * 4.0f * static_cast<float>(bar);
        for (const int note : chord) {
            MixLooped(pcm, Tone(Waveform::Sine, Hz(note), beat * 4.2f, 0.07f, {0.35f, 0.4f, 0.8f, 0.6f}, kMusicRate),
                      barStart, 1.0f);
        }
        for (int b = 0; b < 4; b += 2) {
            const int bass = chord[0] - 12;
            MixLooped(pcm,
                      Tone(Waveform::Triangle, Hz(bass), beat * 1.6f, 0.22f, {0.015f, 0.2f, 0.5f, 0.4f}, kMusicRate),
                      barStart + beat * static_cast<float>(b), 1.0f);
        }
    }
    // The tune: (bar, eighth, note); pentatonic over the chords.
    struct Pluck {
        int bar;
        int eighth;
        int note;
    };
    const std::array<Pluck, 40> tune{{
        {0, 0, 76}, {0, 2, 79}, {0, 4, 81}, {0, 6, 79},
        {1, 0, 76}, {1, 3, 72}, {1, 4, 74}, {1, 6, 76},
        {2, 0, 77}, {2, 2, 76}, {2, 4, 72}, {2, 6, 69},
        {3, 0, 74}, {3, 2, 71}, {3, 4, 74}, {3, 6, 79},
        {4, 0, 76}, {4, 2, 79}, {4, 4, 84}, {4, 6, 81},
        {5, 0, 79}, {5, 2, 76}, {5, 4, 72}, {5, 6, 76},
        {6, 0, 77}, {6, 2, 81}, {6, 4, 79}, {6, 6, 77},
        {7, 0, 74}, {7, 2, 76}, {7, 3, 74}, {7, 4, 71}, {7, 6, 67},
        {1, 7, 79}, {3, 7, 81}, {5, 7, 79}, {2, 7, 72}, {6, 7, 76}, {4, 7, 83}, {0, 7, 76},
    }};
    for (const Pluck& p : tune) {
        const float at = beat * (4.0f * static_cast<float>(p.bar) + 0.5f * static_cast<float>(p.eighth));
        // Off-beat grace notes are quieter.
        const float volume = p.eighth == 7 ? 0.1f : 0.2f;
        PcmBuffer note = Silence(kMusicRate);
        Bell(note, Hz(p.note), 0.0f, beat * 1.1f, volume, 0.2f);
        MixLooped(pcm, note, at, 1.0f);
    }
    Synth::Normalise(pcm, 0.5f);
    return pcm;
}

} // namespace

const std::vector<std::string>& BoardSounds::ComboNames() {
    static const std::vector<std::string> names{"Combo2", "Combo3", "Combo4", "Combo5", "Combo6"};
    return names;
}

std::vector<std::string> BoardSounds::Names() {
    std::vector<std::string> names{kBgm, kCompound, kGather, kLaunch, kPopUp};
    names.insert(names.end(), ComboNames().begin(), ComboNames().end());
    return names;
}

PcmBuffer BoardSounds::Make(const std::string_view name) {
    if (name == kBgm) return Music();
    if (name == kCompound) return Compound();
    if (name == kGather) return Gather();
    if (name == kLaunch) return Launch();
    if (name == kPopUp) return PopUp();
    const auto& combos = ComboNames();
    for (std::size_t i = 0; i < combos.size(); ++i) {
        if (name == combos[i]) return ComboFanfare(static_cast<int>(i));
    }
    return {};
}

int BoardSounds::WriteFiles(const std::string& folder, const bool overwrite) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("BoardSounds: cannot make folder " + folder + ": " + error.message());
        return -1;
    }
    int written = 0;
    for (const auto& name : Names()) {
        const std::string path = folder + "/" + name + ".wav";
        if (!overwrite && std::filesystem::exists(path, error)) continue;
        if (!WavFile::Write(path, Make(name))) return -1;
        ++written;
    }
    return written;
}

} // namespace lumora
