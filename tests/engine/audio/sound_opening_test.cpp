/*
 * Runs the sound opening against SDL itself. A short WAV is written to a temporary folder,
 * SdlServices opens a device and decodes the clips passed to it, and the tests either wait for the
 * resulting future or give it to the deferred backend. The driver is chosen by an environment
 * variable, which has to be set before the opening starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/backends/sdl/SdlServices.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora::test {
namespace {

// The device is opened as the desktop opens it, on its own thread, through
// SDL's "dummy" driver (a device that plays nothing) or a driver that is not there.
class SoundOpeningTest : public ::testing::Test {
protected:
    SoundOpeningTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ToneSpec spec;
        spec.seconds = 0.3f;
        EXPECT_TRUE(WavFile::Write(m_Folder.File("music.wav"), Synth::Tone(spec)));
    }
    ~SoundOpeningTest() override { unsetenv("SDL_AUDIODRIVER"); }

    testing::TempDir m_Folder;
    // Built before the constructor's body writes the file, which works because making the clip
    // does not need the file yet.
    AudioClipPtr m_Music = AudioClip::FromFile("music", m_Folder.File("music.wav"));
};

TEST_F(SoundOpeningTest, AClipDecodedAheadPlaysWithoutReadingItsFileAgain) {
    // get() returns only when the opening is finished, so the removal below cannot overtake the
    // decoding.
    auto device = SdlServices::OpenAudioAsync({m_Music}).get();
    ASSERT_NE(device, nullptr);
    // Decoded only now, the clip would be unreadable: its file is gone.
    std::filesystem::remove(m_Folder.File("music.wav"));
    EXPECT_NE(device->Play(*m_Music, {}), 0u);
    // The counter-check: the same missing file, but a clip not decoded ahead, so the play yields
    // no voice.
    const auto late = AudioClip::FromFile("late", m_Folder.File("music.wav"));
    EXPECT_EQ(device->Play(*late, {}), 0u);
}

TEST_F(SoundOpeningTest, ALoopStartedWhileTheDeviceOpensPlaysOnItOnceReady) {
    DeferredAudioBackend backend(SdlServices::OpenAudioAsync({m_Music}));
    const VoiceId music = backend.Play(*m_Music, {true, 0.5f});
    // With a deadline, a device that never arrives fails the Ready() check and does not hang the
    // run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!backend.Poll() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(backend.Ready());
    EXPECT_TRUE(backend.IsPlaying(music));
    backend.Stop(music);
    EXPECT_FALSE(backend.IsPlaying(music));
}

TEST_F(SoundOpeningTest, NoDeviceIsSaidOnceAndYieldsNothing) {
    // Replaces the driver set by the constructor, and the destructor clears the variable in either
    // case.
    setenv("SDL_AUDIODRIVER", "lumora-no-such-driver", 1);
    const testing::LogCapture log;
    EXPECT_EQ(SdlServices::OpenAudioAsync({m_Music}).get(), nullptr);
    const auto warnings = log.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "SdlServices: no audio device, sound is silent");
}

} // namespace
} // namespace lumora::test
