// The reward chest: it fills over the server's interval from the stored
// trigger time, becomes clickable when full and opens the "Compound" offer
// once; the pause operations and the rewarded-video preload around it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/popups/video/VideoPopUP.h"
#include "game/ui/widgets/BoxRockAnimation.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

// Takes the chest through filling, full and paused by moving two clocks: the wall clock, from
// which the elapsed seconds since the stored trigger time are worked out, and game time, which
// runs the chest's one-second tick. TriggeredAgo stores a trigger time and then signals that
// loading has finished, which reads the interval and starts the timer. Second moves both clocks,
// and the tests then look at the state, the fill, the button and the log. Cloud values such as the
// interval have to be in place before that signal.
class HudChestTest : public MainHudFixture {
protected:
    HudChestTest() {
        // This flag is static and would carry its value over from an earlier test.
        VideoPopUP::m_openvideopop = false;
        // With an interval of 60, the expected fill is simply the elapsed seconds divided by 60.
        sdk.state->cloudParams["ab_Compound_Reward_TimeInter"] = "60";
    }
    // The chest last triggered this many seconds ago; loading then finishes.
    void TriggeredAgo(const std::int64_t seconds) {
        SetTrigger(std::to_string(Now() - seconds));
        // Going through 0 makes the following 1 a real change even when loading had already
        // finished. The trigger time is stored before it, so the restarted timer finds the new
        // one.
        GameDataManager::Instance().loadFinish.SetValue(0);
        GameDataManager::Instance().loadFinish.SetValue(1);
    }
    static void SetTrigger(const std::string& text) { GameDataManager::Instance().mainUIChestLastTriggerTime.SetValue(text); }
    [[nodiscard]] std::int64_t Now() const { return static_cast<std::int64_t>(m_Clock->UnixSeconds()); }
    // One second of game time and of the wall clock: one tick of the chest.
    void Second() {
        // The wall clock goes first, because the tick that runs during Play reads it. In the other
        // order each tick would see the previous second.
        m_Clock->Advance(1.0);
        Play(1.0f);
    }
    [[nodiscard]] static int Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(HudChestTest, FillsOverTheIntervalThenRocksAndOpensTheOfferOnce) {
    TriggeredAgo(28);
    EXPECT_EQ(Hud().GetChestState(), ChestState::Filling);
    // The fill is drawn by the tick, so it is still empty here although 28 s have already passed.
    EXPECT_FLOAT_EQ(Fill("ChestFill"), 0.0f);
    Second();
    EXPECT_NEAR(Fill("ChestFill"), 29.0f / 60.0f, 0.02f);
    EXPECT_FALSE(ButtonOf("ChestButton").Interactable());

    // Only the wall clock jumps, as if ticks had been missed. The next tick sees 28 + 1 + 30 + 1 =
    // 60 s, which is exactly the interval and already counts as full.
    m_Clock->Advance(30.0);
    Second();
    EXPECT_GE(Fill("ChestFill"), 1.0f);
    EXPECT_EQ(Hud().GetChestState(), ChestState::Full);
    EXPECT_TRUE(ButtonOf("ChestButton").Interactable());
    const BoxRockAnimation* rock = Part("Chest")->GetComponent<BoxRockAnimation>();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->IsStarted()) << "a full chest rocks";
    Second(); // later ticks repeat it harmlessly
    EXPECT_EQ(Hud().GetChestState(), ChestState::Full);

    ButtonOf("ChestButton").Click();
    EXPECT_TRUE(IsOpen("VideoPopUP"));
    EXPECT_EQ(VideoPopUP::s_video_position, "Compound");
    EXPECT_EQ(Hud().GetChestState(), ChestState::Paused);
    EXPECT_FALSE(ButtonOf("ChestButton").Interactable());
    EXPECT_FALSE(rock->IsStarted()) << "a paused chest rests";
    // Kept to show that pausing alone does not restart the interval: two more seconds must leave
    // the stored text as it is.
    const std::string trigger = GameDataManager::Instance().mainUIChestLastTriggerTime.Value();
    Second();
    Second();
    EXPECT_EQ(Hud().GetChestState(), ChestState::Paused);
    EXPECT_EQ(GameDataManager::Instance().mainUIChestLastTriggerTime.Value(), trigger);
}

TEST_F(HudChestTest, ATapWhileRewardsAreOffDoesNothingAndTheChestStaysFull) {
    TriggeredAgo(120);
    Second();
    ASSERT_EQ(Hud().GetChestState(), ChestState::Full);
    // Switched off only after the chest is full, so the refused tap is the sole reason that no
    // popup opens.
    GameDataManager::Instance().isShowReward = false;
    ButtonOf("ChestButton").Click();
    EXPECT_FALSE(IsOpen("VideoPopUP"));
    EXPECT_EQ(Hud().GetChestState(), ChestState::Full);
    EXPECT_TRUE(ButtonOf("ChestButton").Interactable());
}

struct TriggerCase {
    const char* name;
    std::string trigger;
    const char* interval;
    ChestState after;
    float fill;
};

TEST_F(HudChestTest, OddTriggerTimesAndIntervalsNeverBreakTheChest) {
    const std::int64_t now = Now() + 1; // as read at the first tick
    const TriggerCase cases[] = {
        {"unparsable trigger counts as 0", "yesterday", "60", ChestState::Full, 1.0f},
        {"trigger with trailing text", std::to_string(now - 10) + "x", "60", ChestState::Full, 1.0f},
        {"interval 0 with time passed", std::to_string(now - 5), "0", ChestState::Full, 1.0f},
        {"interval 0, no time passed", std::to_string(now), "0", ChestState::Filling, 0.0f},
        {"clock set back before the trigger", std::to_string(now + 500), "60", ChestState::Filling, 0.0f},
        {"half way", std::to_string(now - 30), "60", ChestState::Filling, 0.5f},
    };
    for (const TriggerCase& c : cases) {
        // Each case stops the old timer and puts the clock back to the same second, so no progress
        // leaks from one case into the next. The interval is set before loading finishes, since it
        // is read at that point.
        sdk.state->cloudParams["ab_Compound_Reward_TimeInter"] = c.interval;
        Hud().StopTimer_CompoundSlider();
        m_Clock->Set(static_cast<double>(now));
        SetTrigger(c.trigger);
        GameDataManager::Instance().loadFinish.SetValue(0);
        GameDataManager::Instance().loadFinish.SetValue(1);
        Play(1.0f);
        EXPECT_EQ(Hud().GetChestState(), c.after) << c.name;
        // The fill is capped before comparing, because a trigger counted as 0 makes the elapsed
        // time far longer than the interval.
        EXPECT_NEAR(std::min(Fill("ChestFill"), 1.0f), c.fill, 0.01f) << c.name;
    }
}

TEST_F(HudChestTest, OneVideoPreloadExactlyWhenTheRemainderMatchesTheOnlineSurplus) {
    sdk.state->cloudParams["ad_c_r_t_s"] = "10";
    LogCapture log;
    TriggeredAgo(47);
    // With 60 s in all and a surplus of 10, the match is at 50 s elapsed, the third of these
    // ticks. The ones around it, with 12, 11, 9, 8 and 7 s left, must not ask again.
    for (int tick = 0; tick < 6; ++tick) Second(); // elapsed 48 .. 53
    EXPECT_EQ(Count(log.lines, "mainui LoadRewardAD"), 1);

    // Ticks that skip the matching second ask for nothing.
    LogCapture skipped;
    Hud().StopTimer_CompoundSlider();
    TriggeredAgo(48);
    Second(); // 49
    // This extra second passes without a tick, so the remainder goes from 11 straight to 9. The
    // preload depends on equality, not on having 10 s or less left.
    m_Clock->Advance(1.0);
    Second(); // 51
    EXPECT_EQ(Count(skipped.lines, "mainui LoadRewardAD"), 0);
}

TEST_F(HudChestTest, APlainPauseKeepsTheTriggerTimeAndStopBoxProgressRestartsIt) {
    TriggeredAgo(120);
    Second();
    ASSERT_EQ(Hud().GetChestState(), ChestState::Full);
    // Stopping the timer leaves the trigger time alone, so the chest is full again on the first
    // tick after a restart. StopBoxProgress below writes the current time instead, and the next
    // tick finds only 1 of 60 s.
    Hud().StopTimer_CompoundSlider();
    EXPECT_EQ(Hud().GetChestState(), ChestState::Paused);
    Hud().StartTimer_CompoundSlider();
    Second();
    EXPECT_EQ(Hud().GetChestState(), ChestState::Full); // the old trigger still counts

    Hud().StopBoxProgress();
    EXPECT_EQ(GameDataManager::Instance().mainUIChestLastTriggerTime.Value(), std::to_string(Now()));
    EXPECT_FLOAT_EQ(Fill("ChestFill"), 0.0f);
    Hud().StartTimer_CompoundSlider();
    Second();
    EXPECT_EQ(Hud().GetChestState(), ChestState::Filling);
}

TEST_F(HudChestTest, TheRewardPopupPausesTheChestAndItsCloseRestartsTheIntervalFromNow) {
    TriggeredAgo(30);
    Second();
    ASSERT_EQ(Hud().GetChestState(), ChestState::Filling);
    auto offer = std::make_shared<VideoPopUpShowData>();
    offer->video_position = "Compound";
    PopManager::Instance().Show(PopType::VideoPopUP, {std::any(offer)});
    ASSERT_NE(VideoPopUP::Instance(), nullptr);
    EXPECT_EQ(Hud().GetChestState(), ChestState::Paused);
    Second();
    EXPECT_EQ(Hud().GetChestState(), ChestState::Paused);

    // The time the popup stays open must not count. Measured from the old trigger the chest would
    // be full after closing; measured from the close it stands at 1/60 one second later.
    m_Clock->Advance(100.0);
    VideoPopUP::Instance()->OnClose();
    Frame();
    EXPECT_EQ(GameDataManager::Instance().mainUIChestLastTriggerTime.Value(), std::to_string(Now()));
    EXPECT_EQ(Hud().GetChestState(), ChestState::Filling);
    Second();
    EXPECT_NEAR(Fill("ChestFill"), 1.0f / 60.0f, 0.01f);
}

TEST_F(HudChestTest, TheChestsPlaceIsGivenFromTheCanvasCentreInCanvasUnits) {
    // Bottom-left anchored at (118, 96) on the 1080 x 1920 reference canvas.
    const std::optional<Vec2> at = Hud().ChestCanvasPosition();
    ASSERT_TRUE(at.has_value());
    // Moving the origin from the corner to the centre takes off half the canvas, giving about
    // (-422, -864).
    EXPECT_NEAR(at->x, 118.0f - 540.0f, 1.0f);
    EXPECT_NEAR(at->y, 96.0f - 960.0f, 1.0f);
}

TEST_F(HudChestTest, LoadingFinishedReadsTheIntervalAndEntersTheMainPage) {
    sdk.state->cloudParams["ab_Compound_Reward_TimeInter"] = "45";
    LogCapture log;
    GameDataManager::Instance().loadFinish.SetValue(1);
    EXPECT_EQ(GameDataManager::Instance().Compound_Reward_TimeInter.Value(), 45);
    EXPECT_TRUE(log.HasLine("加载完毕"));
    EXPECT_EQ(Calls("enterMainPage").size(), 1u);
    GameDataManager::Instance().loadFinish.SetValue(0);
    // The call count stays at 1, so only the change to 1 enters the main page, not the change back
    // to 0.
    EXPECT_EQ(Calls("enterMainPage").size(), 1u);
}

TEST_F(HudChestTest, TheChestTimerEndsWithItsHud) {
    TriggeredAgo(10);
    Second();
    LoadMatch(); // a restart rebuilds the HUD; the old one's timer must not tick into it
    Frame();
    LogCapture log;
    Second();
    // Two seconds give two ticks and one interval line for each. A timer left over from the old
    // HUD would add its own lines and raise the count.
    Second();
    // Only the new HUD ticks: it started from the stored loadFinish 1.
    EXPECT_EQ(Count(log.lines, "GameDataManager.Instance.Compound_Reward_TimeInter.value :60"), 2);
}

} // namespace
} // namespace lumora::test
