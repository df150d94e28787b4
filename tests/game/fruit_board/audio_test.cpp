/*
 * Checks the board's sounds from two sides: what AudioManager asks the output to play, and the
 * samples in the clips themselves. The fixture tests count plays by clip name in the silent
 * backend and follow the sound switch through the stored preference, the paused state of the
 * output and the log. The last test needs no scene; it reads the clip files from the resource root
 * and measures their peak, ends and length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/resources/Resources.h"
#include "game/data/DataKeys.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/BoardSounds.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

class AudioTest : public test::BoardFeedbackFixture {
protected:
    [[nodiscard]] int Plays(const std::string& clip) const { return m_Sound->PlayCount(clip); }
    // Compares whole lines, so a message with extra text before or after it does not count.
    [[nodiscard]] static bool Logged(const testing::LogCapture& log, const std::string& line) {
        const auto infos = log.Infos();
        return std::find(infos.begin(), infos.end(), line) != infos.end();
    }
};

TEST_F(AudioTest, TheAudioComponentComesFromItsTemplateAndIsKeptForTheProcess) {
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(&AudioManager::Instance(), &audio);
    EXPECT_EQ(audio.GetObject().Name(), "AudioManager");
    ASSERT_TRUE(audio.m_BGM && audio.m_compound && audio.m_Gather && audio.m_launch && audio.m_popUp);
    EXPECT_EQ(audio.m_compound->Name(), "Compound");
    EXPECT_EQ(audio.combo.size(), BoardSounds::ComboNames().size());
}

TEST_F(AudioTest, TheMusicStartsLoopingOncePerProcessWhenSoundIsOn) {
    testing::LogCapture log;
    AudioManager& audio = AudioManager::Instance();
    audio.Init(nullptr, nullptr, {});
    // The second Init must leave the running music alone: the count below stays at 1 for both
    // calls together.
    audio.Init(nullptr, nullptr, {});
    EXPECT_EQ(Plays("BGM"), 1);
    ASSERT_FALSE(m_Sound->Plays().empty());
    EXPECT_TRUE(m_Sound->Plays().front().loop);
    EXPECT_FALSE(m_Sound->IsPaused());
    EXPECT_TRUE(Logged(log, "InitAudioListeneropen:True"));
}

TEST_F(AudioTest, SoundSwitchedOffInAnEarlierLaunchStartsTheMatchSilentUntilStartMusic) {
    // Stored before the manager is created and initialised, because Init takes the paused state
    // from this value.
    Prefs::Plain().SetInt(DataKeys::AudioListeneropen, 0);
    testing::LogCapture log;
    AudioManager& audio = AudioManager::Instance();
    audio.Init(nullptr, nullptr, {});
    EXPECT_TRUE(m_Sound->IsPaused());
    EXPECT_TRUE(Logged(log, "InitAudioListeneropen:False"));
    // The music was started paused, so it is heard from the first StartMusic on.
    ASSERT_EQ(Plays("BGM"), 1);
    EXPECT_TRUE(m_Sound->Plays().front().whilePaused);

    // With the switch off these calls never reach the backend. They are dropped rather than played
    // unheard, so the counts stay at 0.
    audio.PlayCompoundSound();
    audio.PlayComboSound(3);
    EXPECT_EQ(Plays("Compound"), 0);
    EXPECT_EQ(Plays("Combo3"), 0);

    // StartMusic resumes the output and also turns the switch back to 1, so the same call that was
    // dropped above is now counted.
    audio.StartMusic();
    EXPECT_FALSE(m_Sound->IsPaused());
    EXPECT_EQ(AudioManager::AudioListeneropen(), 1);
    EXPECT_TRUE(Logged(log, "StartMusic AudioListeneropen:1"));
    audio.PlayCompoundSound();
    EXPECT_EQ(Plays("Compound"), 1);
}

TEST_F(AudioTest, StopMusicPausesEverythingAndStoresTheSwitch) {
    testing::LogCapture log;
    AudioManager& audio = AudioManager::Instance();
    audio.Init(nullptr, nullptr, {});
    audio.StopMusic();
    EXPECT_TRUE(m_Sound->IsPaused());
    // A missing key would read as the default 1, so a 0 here proves that StopMusic wrote the
    // value.
    EXPECT_EQ(Prefs::Plain().GetInt(DataKeys::AudioListeneropen, 1), 0);
    EXPECT_TRUE(Logged(log, "StopMusic AudioListeneropen:0"));
    audio.PlayLaunchSound();
    audio.PlayGatherSound();
    audio.PlayPopUpSound();
    // Counts cannot be negative, so a sum of 0 means that none of the three was played.
    EXPECT_EQ(Plays("Launch") + Plays("Gather") + Plays("PopUp"), 0);
}

TEST_F(AudioTest, EachBoardSoundPlaysItsOwnClipOnceOverTheMusic) {
    AudioManager& audio = AudioManager::Instance();
    audio.Init(nullptr, nullptr, {});
    audio.PlayCompoundSound();
    audio.PlayGatherSound();
    audio.PlayLaunchSound();
    audio.PlayPopUpSound();
    EXPECT_EQ(Plays("Compound"), 1);
    EXPECT_EQ(Plays("Gather"), 1);
    EXPECT_EQ(Plays("Launch"), 1);
    EXPECT_EQ(Plays("PopUp"), 1);
    // The short sounds must not take over the source that carries the music; it is still playing
    // after four of them.
    EXPECT_TRUE(audio.GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(AudioTest, TheComboSoundIsChosenByTheCountAndLongCombosTakeTheLastOne) {
    struct Case {
        int times;
        const char* clip;
    };
    // Clips exist for counts from 2 to 6, so 7 and 20 both fall back to Combo6.
    const Case cases[] = {{2, "Combo2"}, {3, "Combo3"}, {6, "Combo6"}, {7, "Combo6"}, {20, "Combo6"}};
    AudioManager& audio = AudioManager::Instance();
    for (const Case& c : cases) {
        // Three of the cases share Combo6. Without clearing, the case of 7 would find two plays of
        // it and the case of 20 three.
        m_Sound->ClearRecords();
        audio.PlayComboSound(c.times);
        EXPECT_EQ(Plays(c.clip), 1) << c.times;
        // The total must be one as well, which rules out a second clip sounding beside the right
        // one.
        EXPECT_EQ(m_Sound->Plays().size(), 1u) << c.times;
    }
}

TEST_F(AudioTest, MissingSoundFilesAreMadeInMemory) {
    // A resource root without sound files still gives every clip.
    const std::string root = Resources::Root();
    Resources::SetRoot("/nonexistent-lumora-resources");
    const PcmBuffer made = BoardSounds::Make(BoardSounds::kLaunch);
    // The root is shared by the whole process, so it is put back as soon as the clip is made and
    // before anything is checked.
    Resources::SetRoot(root);
    EXPECT_GT(made.samples.size(), 0u);
    EXPECT_TRUE(BoardSounds::Make("NoSuchSound").samples.empty());
}

// Every clip in resources/Audio is the generator's, short, not too loud, and
// starts and ends in silence (no click); the music loops without a jump.
TEST(BoardSoundFiles, AreShortSoftAndStartAndEndWithoutAClick) {
    for (const auto& name : BoardSounds::Names()) {
        const auto path = Resources::FilePath("Audio/" + name + ".wav");
        // The path and the samples are dereferenced further down, so a missing or unreadable clip
        // has to end the test here.
        ASSERT_TRUE(path) << name;
        const auto pcm = WavFile::Read(*path);
        ASSERT_TRUE(pcm) << name;
        ASSERT_FALSE(pcm->samples.empty()) << name;
        int peak = 0;
        // Taking the magnitude as an int leaves room for a sample of -32768, whose positive value
        // does not fit in 16 bits.
        for (const auto s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // The peak has to lie between 9830 and 30145, which is 0.3 and 0.92 of full scale cut to
        // whole numbers.
        EXPECT_LE(peak, static_cast<int>(0.92f * 32767.0f)) << name;
        EXPECT_GE(peak, static_cast<int>(0.3f * 32767.0f)) << name;
        const auto first = std::abs(static_cast<int>(pcm->samples.front()));
        const auto last = std::abs(static_cast<int>(pcm->samples.back()));
        if (name == BoardSounds::kBgm) {
            // When the music loops, its last sample is followed by its first, so the step between
            // them matters and not their distance from silence. Ends of 5000 and 4200 pass with a
            // step of 800, though each is far above the 200 allowed for the other clips.
            EXPECT_LE(std::abs(pcm->samples.front() - pcm->samples.back()), 1200) << "loop seam";
            EXPECT_LE(pcm->Seconds(), 30.0);
        } else {
            EXPECT_LE(first, 200) << name;
            EXPECT_LE(last, 200) << name;
            EXPECT_LE(pcm->Seconds(), 1.2) << name;
        }
    }
}

} // namespace
} // namespace lumora
