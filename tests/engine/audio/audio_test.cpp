/*
 * Exercises the audio classes without a sound card: sources play into a silent backend that
 * records each play and judges its length by a clock the test moves, while the synth, the clip
 * registry and the WAV code are checked by their results. The fixture installs the backend before
 * a test body runs and takes it out afterwards, so a source's plays and direct calls to
 * Audio::Backend() meet in the same recorder. The registry and the resource root are global, so
 * the tests that change them clear or restore them at their end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora::test {
namespace {

// The tone itself does not matter to these tests: the name tells plays apart, and the seconds
// decide when a one-off ends.
AudioClipPtr Beep(const std::string& name, const float seconds = 0.5f) {
    ToneSpec spec;
    spec.seconds = seconds;
    return AudioClip::FromPcm(name, Synth::Tone(spec));
}

class AudioSourceTest : public SceneTest {
protected:
    // The backend asks for the time through the captured fixture, so adding to m_Now lets time
    // pass without sleeping. m_Now is declared before m_Backend and therefore already holds 100
    // when the backend is built.
    AudioSourceTest() : m_Backend(std::make_shared<SilentAudioBackend>([this] { return m_Now; })) {
        Audio::SetBackend(m_Backend);
    }
    // A backend left installed would keep a lambda that reads m_Now of a destroyed fixture.
    ~AudioSourceTest() override { Audio::SetBackend(nullptr); }
    double m_Now = 100.0;
    std::shared_ptr<SilentAudioBackend> m_Backend;
};

TEST_F(AudioSourceTest, TheSilentBackendRecordsEveryPlayWithItsSettings) {
    auto& source = Object::Create("AudioManager").AddComponent<AudioSource>();
    source.SetClip(Beep("bgm"));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Beep("compound"), 0.5f);
    source.PlayOneShot(Beep("compound"));
    ASSERT_EQ(m_Backend->Plays().size(), 3u);
    EXPECT_EQ(m_Backend->Plays()[0].clip, "bgm");
    EXPECT_TRUE(m_Backend->Plays()[0].loop);
    EXPECT_FLOAT_EQ(m_Backend->Plays()[0].volume, 0.5f);
    // The one-shot's scale multiplies the source's own volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(m_Backend->Plays()[1].volume, 0.25f);
    EXPECT_EQ(m_Backend->PlayCount("compound"), 2);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndAOneOffEndsAfterItsLength) {
    auto& source = Object::Create("a").AddComponent<AudioSource>();
    source.SetClip(Beep("music", 0.5f));
    source.SetLoop(true);
    source.Play();
    // A minute is 120 lengths of the 0.5 s clip, so only the loop flag can keep the voice playing.
    m_Now += 60.0;
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(false);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    m_Now += 0.6;
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DisablingTheSourceStopsItsVoiceAndMuteSilencesIt) {
    auto& source = Object::Create("a").AddComponent<AudioSource>();
    source.SetClip(Beep("music"));
    source.SetLoop(true);
    source.SetMute(true);
    source.Play();
    // Mute shows as a play recorded at volume 0, not as a play that is missing.
    EXPECT_FLOAT_EQ(m_Backend->Plays().back().volume, 0.0f);
    // The clip loops and the clock stands still, so the voice can only end because its object was
    // switched off.
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausingAllOutputIsRememberedForPlaysThatFollow) {
    Audio::Backend().PauseAll();
    auto& source = Object::Create("a").AddComponent<AudioSource>();
    source.PlayOneShot(Beep("pop"));
    EXPECT_TRUE(Audio::Backend().IsPaused());
    EXPECT_TRUE(m_Backend->Plays().back().whilePaused);
    Audio::Backend().ResumeAll();
    EXPECT_FALSE(Audio::Backend().IsPaused());
}

TEST(AudioClipsTest, RegisteredClipsAreFoundByNameAndUnknownNamesAnswerNothing) {
    AudioClips::Register(Beep("launch"));
    ASSERT_NE(AudioClips::Get("launch"), nullptr);
    EXPECT_EQ(AudioClips::Get("launch")->Name(), "launch");
    EXPECT_EQ(AudioClips::Get("no_such_sound"), nullptr);
    AudioClips::Clear();
}

TEST(AudioClipsTest, TheSoundFilesAreListedOncePerNameAsTheSameClipsGetAnswers) {
    const testing::TempDir root;
    const std::string oldRoot = Resources::Root();
    Resources::SetRoot(root.Path());
    std::filesystem::create_directories(root.File("Audio/Old"));
    // Five files give two clips: the two Drops share a name, notes.txt is no sound, and Gone.wav
    // lies in a subfolder. All are empty, so listing must not depend on decoding them.
    for (const char* file : {"Audio/Drop.wav", "Audio/Drop.ogg", "Audio/Chime.ogg", "Audio/notes.txt", "Audio/Old/Gone.wav"}) {
        std::FILE* const made = std::fopen(root.File(file).c_str(), "wb");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
    }
    const auto files = AudioClips::Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], AudioClips::Get("Chime")); // the very clip the game plays, so one decoding serves both
    EXPECT_EQ(files[1], AudioClips::Get("Drop"));
    // Where both formats exist under one name, the .wav is the one taken.
    EXPECT_EQ(files[1]->Path(), root.File("Audio/Drop.wav"));
    AudioClips::Clear();
    Resources::SetRoot(oldRoot);
}

TEST(SynthTest, AToneHasItsLengthAnEnvelopeAndTheSameSamplesEveryTime) {
    ToneSpec spec;
    spec.wave = Waveform::Square;
    spec.startHz = 880;
    spec.endHz = 440;
    spec.seconds = 0.2f;
    const PcmBuffer a = Synth::Tone(spec);
    EXPECT_EQ(a.Frames(), static_cast<std::size_t>(0.2 * Synth::kSampleRate));
    EXPECT_EQ(a.samples.front(), 0); // the attack starts from silence
    EXPECT_EQ(a.samples.back(), 0);  // and the release ends in it
    // The peak shows that the zeros at both ends come from the envelope and not from a buffer that
    // is silent throughout.
    int loudest = 0;
    for (const auto s : a.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_GT(loudest, 10000);
    EXPECT_EQ(Synth::Tone(spec).samples, a.samples);

    PcmBuffer mix;
    Synth::MixInto(mix, a, 0.0f);
    Synth::MixInto(mix, a, 0.1f);
    // The mix grows to the end of its latest part: the second copy starts at 0.1 s and lasts 0.2
    // s, so the result is 0.3 s long, not 0.4 s.
    EXPECT_EQ(mix.Frames(), static_cast<std::size_t>(0.1 * Synth::kSampleRate) + a.Frames());
}

TEST(WavFileTest, WrittenPcmReadsBackTheSame) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const auto path =
        (std::filesystem::temp_directory_path() / ("lumora_wav_" + std::to_string(getpid()) + ".wav")).string();
    ToneSpec spec;
    spec.wave = Waveform::Noise;
    const PcmBuffer pcm = Synth::Tone(spec, 22050);
    ASSERT_TRUE(WavFile::Write(path, pcm));
    const auto back = WavFile::Read(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->channels, 1);
    EXPECT_EQ(back->samples, pcm.samples);
    std::filesystem::remove(path);
    EXPECT_FALSE(WavFile::Read(path).has_value());
}

} // namespace
} // namespace lumora::test
