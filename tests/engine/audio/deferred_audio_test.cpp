/*
 * Checks a backend that stands in while the real audio device is still opening: it records what
 * the game asks for, hands the resulting state to the device once that is there, and passes later
 * calls on. Apart from the shutdown test, which opens on a real thread, the tests hold the promise
 * themselves and so decide when the device arrives, fails or stays away. A recording device turns
 * the calls that change something into lines of text, which are compared in order. What matters is
 * whether a call comes before or after the device is taken: the first kind is folded into a state,
 * the second is forwarded as it is.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/Synth.h"
#include "tests/engine/log/LogCapture.h"

namespace lumora::test {
namespace {

// A device that notes every call it gets, as "Call clip/voice arguments".
class RecordingDevice final : public IAudioBackend {
public:
    bool Load(const AudioClip& clip) override {
        Note("Load " + clip.Name());
        return true;
    }
    // Voices are numbered from 1 in the order of the plays, so a test can name them in its
    // expected text, and 0 stays free to mean no voice. There is no clock here: even a one-shot
    // counts as playing until it is stopped.
    VoiceId Play(const AudioClip& clip, const PlayOptions options) override {
        Note("Play " + clip.Name() + (options.loop ? " loop " : " once ") + Number(options.volume));
        m_Voices.insert(++m_LastVoice);
        return m_LastVoice;
    }
    void Stop(const VoiceId voice) override {
        Note("Stop " + std::to_string(voice));
        m_Voices.erase(voice);
    }
    // The counter is not reset, so a voice started later never gets the number of a stopped one.
    void StopAll() override {
        Note("StopAll");
        m_Voices.clear();
    }
    [[nodiscard]] bool IsPlaying(const VoiceId voice) const override { return m_Voices.contains(voice); }
    void SetVoiceVolume(const VoiceId voice, const float volume) override {
        Note("Volume " + std::to_string(voice) + " " + Number(volume));
    }
    void PauseAll() override {
        Note("PauseAll");
        m_Paused = true;
    }
    void ResumeAll() override {
        Note("ResumeAll");
        m_Paused = false;
    }
    [[nodiscard]] bool IsPaused() const override { return m_Paused; }
    void SetMasterVolume(const float volume) override {
        Note("Master " + Number(volume));
        m_Master = volume;
    }
    [[nodiscard]] float MasterVolume() const override { return m_Master; }

    std::vector<std::string> calls;

private:
    // Adding 0.5 before the cut to int rounds to the nearest percent: 28.9999 becomes 29, where a
    // plain cast would give 28. Whole percents keep float noise out of the compared text.
    static std::string Number(const float value) { return std::to_string(static_cast<int>(value * 100.0f + 0.5f)) + "%"; }
    void Note(std::string call) { calls.push_back(std::move(call)); }

    std::set<VoiceId> m_Voices;
    VoiceId m_LastVoice = 0;
    bool m_Paused = false;
    float m_Master = 1.0f;
};

AudioClipPtr Clip(const std::string& name) {
    ToneSpec spec;
    spec.seconds = 0.2f;
    return AudioClip::FromPcm(name, Synth::Tone(spec));
}

class DeferredAudioTest : public ::testing::Test {
protected:
    // The device opens: the next call (here a Poll) takes it.
    void Open() {
        // The backend gets a share of the device while m_Device keeps another, so a test can still
        // read the calls afterwards.
        m_Opening.set_value(m_Device);
        ASSERT_TRUE(m_Backend.Poll());
    }

    std::promise<std::shared_ptr<IAudioBackend>> m_Opening;
    std::shared_ptr<RecordingDevice> m_Device = std::make_shared<RecordingDevice>();
    // Members are built in the order of declaration, so m_Opening has to stand above the backend
    // that takes its future. They are destroyed the other way round: the backend goes first, in
    // some tests with the promise still unfulfilled.
    DeferredAudioBackend m_Backend{m_Opening.get_future()};
    AudioClipPtr m_Music = Clip("music");
    AudioClipPtr m_Pop = Clip("pop");
};

TEST_F(DeferredAudioTest, NothingReachesTheDeviceWhileItOpensAndALoopCountsAsPlaying) {
    const VoiceId music = m_Backend.Play(*m_Music, {true, 0.5f});
    m_Backend.PauseAll();
    EXPECT_FALSE(m_Backend.Poll());
    EXPECT_FALSE(m_Backend.Ready());
    EXPECT_TRUE(m_Device->calls.empty());
    // The id has to be usable before any device exists, so it is not 0, and the questions that
    // follow are answered from what was recorded.
    EXPECT_NE(music, 0u);
    EXPECT_TRUE(m_Backend.IsPlaying(music));
    EXPECT_TRUE(m_Backend.IsPaused());
}

TEST_F(DeferredAudioTest, WhatTheGameSetWhileOpeningIsReplayedOnceTheDeviceIsReady) {
    // The function runs while the device is still opening. The list is everything the device must
    // receive afterwards, and it is compared as a whole, so an extra or misplaced call fails as
    // well as a missing one.
    struct Case {
        const char* what;
        std::function<void(DeferredAudioBackend&, const AudioClip& music, const AudioClip& pop)> meanwhile;
        std::vector<std::string> replayed;
    };
    // Every list begins with the master volume, which is sent even if the game never set it and
    // comes ahead of any Play.
    const std::vector<Case> cases{
        {"a loop started plays at its volume",
         [](auto& b, auto& music, auto&) { b.Play(music, {true, 0.5f}); },
         {"Master 100%", "Play music loop 50%"}},
        {"a loop's latest volume is the one it starts at",
         [](auto& b, auto& music, auto&) { b.SetVoiceVolume(b.Play(music, {true, 1.0f}), 0.3f); },
         {"Master 100%", "Play music loop 30%"}},
        {"a loop stopped never plays",
         [](auto& b, auto& music, auto& pop) {
             // A stopped loop leaves neither a Play nor a Stop behind, and the second loop shows
             // that stopping one does not drop the other.
             b.Stop(b.Play(music, {true, 1.0f}));
             b.Play(pop, {true, 1.0f});
         },
         {"Master 100%", "Play pop loop 100%"}},
        {"everything stopped: nothing plays",
         [](auto& b, auto& music, auto& pop) {
             b.Play(music, {true, 1.0f});
             b.Play(pop, {true, 1.0f});
             b.StopAll();
         },
         {"Master 100%"}},
        {"a one-shot is not heard",
         [](auto& b, auto&, auto& pop) { EXPECT_EQ(b.Play(pop, {false, 1.0f}), 0u); },
         {"Master 100%"}},
        {"paused: the device pauses before the loop starts",
         [](auto& b, auto& music, auto&) {
             // If the Play went first, the loop would sound for a moment on a device that should
             // be paused.
             b.PauseAll();
             b.Play(music, {true, 1.0f});
         },
         {"Master 100%", "PauseAll", "Play music loop 100%"}},
        {"paused and resumed: not paused",
         [](auto& b, auto&, auto&) {
             // The state is replayed, not the history: the two calls cancel out and the device
             // hears of neither.
             b.PauseAll();
             b.ResumeAll();
         },
         {"Master 100%"}},
        {"a loop whose clip the game no longer holds",
         [](auto& b, auto&, auto&) {
             // The temporary pointer is gone at the end of this statement, so the backend has to
             // keep the clip for the replay by its own means.
             b.Play(*Clip("shared"), {true, 1.0f});
             // This clip is a plain local with no AudioClipPtr behind it. It dies when the lambda
             // returns, before the replay, so remembering its address would not be enough.
             const AudioClip own("own", Synth::Tone({}));
             b.Play(own, {true, 1.0f});
         },
         {"Master 100%", "Play shared loop 100%", "Play own loop 100%"}},
        {"the master volume", [](auto& b, auto&, auto&) { b.SetMasterVolume(0.25f); }, {"Master 25%"}},
        {"a clip asked to load", [](auto& b, auto& music, auto&) { b.Load(music); }, {"Master 100%", "Load music"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::promise<std::shared_ptr<IAudioBackend>> opening;
        DeferredAudioBackend backend(opening.get_future());
        c.meanwhile(backend, *m_Music, *m_Pop);
        const auto device = std::make_shared<RecordingDevice>();
        // The device is handed over only after the case has run, so all that the case did was
        // recorded and none of it forwarded.
        opening.set_value(device);
        EXPECT_TRUE(backend.Poll());
        EXPECT_EQ(device->calls, c.replayed);
        EXPECT_EQ(backend.IsPaused(), device->IsPaused());
    }
}

TEST_F(DeferredAudioTest, VoicesHandedOutWhileOpeningReachTheirReplayedVoiceAndNeverMeetTheDevicesOwn) {
    // This loop takes the first id and ends before the device is there. The music is thus the
    // second voice handed out but the first one the device plays, and the backend has to translate
    // between the two numberings.
    const VoiceId stopped = m_Backend.Play(*m_Pop, {true, 1.0f});
    const VoiceId music = m_Backend.Play(*m_Music, {true, 1.0f});
    m_Backend.Stop(stopped);
    Open(); // the music becomes the device's voice 1
    // Drops the replayed calls, so the list compared at the end holds only what was forwarded.
    m_Device->calls.clear();

    const VoiceId later = m_Backend.Play(*m_Pop, {false, 1.0f}); // the device's voice 2
    // The device counts on its own and could arrive at a number already handed out while it was
    // opening. If the two were mixed up, stopping the pop would end the music.
    EXPECT_NE(later, music);
    EXPECT_NE(later, stopped);
    EXPECT_TRUE(m_Backend.IsPlaying(music));
    EXPECT_FALSE(m_Backend.IsPlaying(stopped));

    m_Backend.SetVoiceVolume(music, 0.2f);
    m_Backend.Stop(later);
    EXPECT_TRUE(m_Backend.IsPlaying(music));
    m_Backend.Stop(stopped); // ended before the device: nothing to stop there
    m_Backend.Stop(music);
    EXPECT_FALSE(m_Backend.IsPlaying(music));
    EXPECT_EQ(m_Device->calls, (std::vector<std::string>{"Play pop once 100%", "Volume 1 20%", "Stop 2", "Stop 1"}));
}

TEST_F(DeferredAudioTest, OnceReadyEveryCallGoesStraightToTheDevice) {
    Open();
    m_Device->calls.clear();
    m_Backend.PauseAll();
    m_Backend.SetMasterVolume(0.5f);
    const VoiceId voice = m_Backend.Play(*m_Pop, {false, 0.8f});
    m_Backend.ResumeAll();
    // Nothing was played before the opening, so the device's first number is also what the game
    // gets.
    EXPECT_EQ(voice, 1u);
    EXPECT_FLOAT_EQ(m_Backend.MasterVolume(), 0.5f);
    EXPECT_FALSE(m_Backend.IsPaused());
    EXPECT_EQ(m_Device->calls, (std::vector<std::string>{"PauseAll", "Master 50%", "Play pop once 80%", "ResumeAll"}));
}

TEST_F(DeferredAudioTest, TheDeviceIsTakenOnAnyCallNotOnlyOnPoll) {
    const VoiceId music = m_Backend.Play(*m_Music, {true, 1.0f});
    m_Opening.set_value(m_Device);
    m_Backend.PauseAll();
    EXPECT_TRUE(m_Backend.Ready());
    EXPECT_TRUE(m_Backend.IsPlaying(music));
    // The call that finds the device ready replays the recorded state first and is then forwarded
    // itself. Had PauseAll been recorded as well, it would stand before the Play and not after it.
    EXPECT_EQ(m_Device->calls, (std::vector<std::string>{"Master 100%", "Play music loop 100%", "PauseAll"}));
}

TEST(DeferredAudioFallbackTest, AnOpeningWithoutADeviceLeavesSilenceThatKeepsTheGamesState) {
    struct Case {
        const char* what;
        std::function<void(std::promise<std::shared_ptr<IAudioBackend>>&)> end;
        // Counts the error lines logged: a null device is a regular answer and logs none, a failed
        // or abandoned opening logs one.
        std::size_t errors;
    };
    // In the last case a fresh promise replaces the old one, whose state is given up unfulfilled,
    // so the waiting future ends in a broken promise error and does not wait for ever.
    const std::vector<Case> cases{
        {"no device", [](auto& opening) { opening.set_value(nullptr); }, 0},
        {"the opening failed",
         [](auto& opening) { opening.set_exception(std::make_exception_ptr(std::runtime_error("no mixer"))); }, 1},
        {"the opening was abandoned", [](auto& opening) { opening = {}; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const testing::LogCapture log;
        std::promise<std::shared_ptr<IAudioBackend>> opening;
        DeferredAudioBackend backend(opening.get_future());
        const auto music = Clip("music");
        backend.PauseAll();
        backend.SetMasterVolume(0.4f);
        const VoiceId voice = backend.Play(*music, {true, 1.0f});
        c.end(opening);
        // True although no device came: the opening is over, and what was recorded before it must
        // survive.
        EXPECT_TRUE(backend.Poll());
        EXPECT_TRUE(backend.IsPlaying(voice)); // silent, but playing as far as the game can tell
        EXPECT_TRUE(backend.IsPaused());
        EXPECT_FLOAT_EQ(backend.MasterVolume(), 0.4f);
        EXPECT_EQ(log.Errors().size(), c.errors);
    }
}

TEST(DeferredAudioShutdownTest, DroppingTheBackendWaitsForAnOpeningThreadStillUnderWay) {
    std::atomic<bool> finished = false;
    // The future of std::async waits for its thread when it is destroyed, which the future of a
    // promise does not. The thread writes to a local of this test, so a backend that let go of it
    // early would leave it writing to a dead variable.
    auto backend = std::make_unique<DeferredAudioBackend>(
        std::async(std::launch::async, [&finished]() -> std::shared_ptr<IAudioBackend> {
            // The pause makes it all but certain that reset() begins while the thread is still
            // busy, so a reset that did not wait would find the flag false.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
            return std::make_shared<RecordingDevice>();
        }));
    backend.reset();
    EXPECT_TRUE(finished);
}

// A host may install the backend before it starts opening the device (after
// its first frame): until then the backend records, and never takes silence.
TEST(DeferredAudioBeforeItsOpeningTest, RecordsUntilTheOpeningIsGivenThenReplaysOnTheDevice) {
    DeferredAudioBackend backend;
    const AudioClipPtr music = Clip("music");
    const VoiceId voice = backend.Play(*music, {true, 0.5f});
    // An opening not yet given is different from one that failed: however often it is polled, the
    // backend goes on recording.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(backend.Poll());
    EXPECT_TRUE(backend.IsPlaying(voice));

    std::promise<std::shared_ptr<IAudioBackend>> opening;
    backend.Begin(opening.get_future());
    EXPECT_FALSE(backend.Poll()) << "still opening";
    const auto device = std::make_shared<RecordingDevice>();
    opening.set_value(device);
    ASSERT_TRUE(backend.Poll());
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Master 100%", "Play music loop 50%"}));
    EXPECT_TRUE(backend.IsPlaying(voice));

    std::promise<std::shared_ptr<IAudioBackend>> later;
    backend.Begin(later.get_future()); // a second opening changes nothing
    backend.Stop(voice);
    // The second promise is never fulfilled. Had the backend taken it, it would be recording again
    // and this Stop would not have reached the device.
    EXPECT_EQ(device->calls.back(), "Stop 1");
}

} // namespace
} // namespace lumora::test
