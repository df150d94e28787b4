/*
 * Drives the SDL mixer backend itself through loading, playing, looping, pausing and stopping, and
 * through a file it cannot load. Each test gets a new backend and first asserts that creating it
 * succeeded.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Synth.h"
#include "engine/backends/sdl/SdlMixerBackend.h"

namespace lumora::test {
namespace {

// SDL's "dummy" audio driver mixes without a sound card, so the real backend runs anywhere.
class SdlMixerTest : public ::testing::Test {
protected:
    SdlMixerTest() {
        // Must come before Create, since SDL picks its audio driver from the environment when
        // audio is initialised. The last argument overwrites a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_Backend = SdlMixerBackend::Create();
    }
    std::shared_ptr<SdlMixerBackend> m_Backend;
};

TEST_F(SdlMixerTest, SynthesisedClipsPlayLoopStopAndPause) {
    ASSERT_NE(m_Backend, nullptr);
    ToneSpec spec;
    spec.seconds = 0.3f;
    const auto clip = AudioClip::FromPcm("blip", Synth::Tone(spec));
    ASSERT_TRUE(m_Backend->Load(*clip));
    const VoiceId loop = m_Backend->Play(*clip, {true, 0.5f});
    // Two voices of one clip need separate ids, or stopping the loop would also hit this one.
    const VoiceId once = m_Backend->Play(*clip, {false, 1.0f});
    EXPECT_NE(loop, 0u);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(m_Backend->IsPlaying(loop));
    m_Backend->PauseAll();
    EXPECT_TRUE(m_Backend->IsPaused());
    m_Backend->ResumeAll();
    m_Backend->Stop(loop);
    EXPECT_FALSE(m_Backend->IsPlaying(loop));
    m_Backend->StopAll();
    EXPECT_FALSE(m_Backend->IsPlaying(once));
}

TEST_F(SdlMixerTest, AnUnreadableFileIsRefusedAndNeverPlays) {
    ASSERT_NE(m_Backend, nullptr);
    const auto missing = AudioClip::FromFile("missing", "/nonexistent/lumora.wav");
    EXPECT_FALSE(m_Backend->Load(*missing));
    // Voice id 0 means that nothing was started.
    EXPECT_EQ(m_Backend->Play(*missing, {}), 0u);
}

} // namespace
} // namespace lumora::test
