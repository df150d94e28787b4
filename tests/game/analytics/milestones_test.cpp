/*
 * Checks the milestones reached by counting video and interstitial shows. Every show raises a
 * stored counter and is then held against thresholds that online parameters can replace.
 * Advrecovery counts both kinds without a time limit, while Video24 and InterAndVideo24 depend on
 * a window of 24 hours. The clock stands still unless a test advances it, so shows in a loop all
 * fall at the same moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/Prefs.h"
#include "game/analytics/VelquinADEvent.h"
#include "tests/game/analytics/AnalyticsFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

class MilestoneTest : public AnalyticsTest {
protected:
    VelquinADEvent& Counters() { return VelquinADEvent::Instance(); }
    // Counts the lines that contain part, because a milestone reported twice would still satisfy a
    // plain search.
    static int Count(const LogCapture& log, const std::string& part) {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

// Three shows of each kind make 6, one short of the default 7, and the next interstitial completes
// it. The counters go on rising after that and end at 4 and 4.
TEST_F(MilestoneTest, TheSeventhShowOfEitherKindReachesTheTotalOnce) {
    for (int i = 0; i < 3; ++i) Counters().ShowVideoEvent();
    for (int i = 0; i < 3; ++i) Counters().ShowInterstitialEvent();
    EXPECT_FALSE(VelquinADEvent::Reached(VelquinADEvent::Advrecovery));
    LogCapture log;
    Counters().ShowInterstitialEvent();
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::Advrecovery));
    EXPECT_TRUE(log.HasLine("[VelquinADEvent]激励视频+插屏次数：7, onlineCount : 7"));
    log.lines.clear();
    Counters().ShowVideoEvent();
    EXPECT_FALSE(log.HasLine("onlineCount : 7")); // a reached milestone is not checked again
    EXPECT_EQ(VelquinADEvent::VideoShowCount(), 4);
    EXPECT_EQ(VelquinADEvent::IntersitialShowCount(), 4);
}

// Parameters arrive as text. The interstitial brings the total to 1 of 2; the video then makes it
// 2 and is itself the one video that Video24 now needs. InterAndVideo24 has no parameter here, and
// 2 shows are too few for its default.
TEST_F(MilestoneTest, TheThresholdsAreOnlineParameters) {
    m_Sdk.state->cloudParams["Advrecovery"] = "2";
    m_Sdk.state->cloudParams["Video24"] = "1";
    Counters().ShowInterstitialEvent();
    EXPECT_FALSE(VelquinADEvent::Reached(VelquinADEvent::Advrecovery));
    Counters().ShowVideoEvent();
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::Advrecovery));
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::Video24));
    EXPECT_FALSE(VelquinADEvent::Reached(VelquinADEvent::InterAndVideo24));
}

TEST_F(MilestoneTest, TheWindowMilestonesCountOnlyInsideTheWindow) {
    LogCapture log;
    for (int i = 0; i < 9; ++i) Counters().ShowVideoEvent(); // the first video show starts the window
    // 86400 seconds is exactly 24 hours, and that moment already lies outside the window. The
    // tenth video would otherwise have reached both window milestones.
    m_Clock->Advance(86400.0);
    Counters().ShowVideoEvent();
    EXPECT_FALSE(VelquinADEvent::Reached(VelquinADEvent::Video24));
    EXPECT_FALSE(VelquinADEvent::Reached(VelquinADEvent::InterAndVideo24));
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::Advrecovery));
    EXPECT_EQ(Count(log, "24小时内"), 0);
}

// The tenth video reaches both milestones, as it counts for each of them. Videos eleven and twelve
// must not report them again.
TEST_F(MilestoneTest, TenVideosInsideTheWindowReachBothWindowMilestonesOnce) {
    LogCapture log;
    for (int i = 0; i < 12; ++i) Counters().ShowVideoEvent();
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::Video24));
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::InterAndVideo24));
    EXPECT_EQ(Count(log, "24小时内 激励视频播放次数十次，上报adjust event ADJUST_EVENT_RV24"), 1);
    EXPECT_EQ(Count(log, "24小时内 激励视频+插屏播放次数十次，上报adjust event ADJUST_EVENT_RVIV24"), 1);
}

// No video is shown, yet the joint milestone is reached, so it does not wait for a first video.
// The stored counters prove that the two kinds are kept apart.
TEST_F(MilestoneTest, InterstitialsAloneNeverReachTheVideoMilestone) {
    for (int i = 0; i < 12; ++i) Counters().ShowInterstitialEvent();
    EXPECT_TRUE(VelquinADEvent::Reached(VelquinADEvent::InterAndVideo24));
    EXPECT_FALSE(VelquinADEvent::Reached(VelquinADEvent::Video24));
    EXPECT_EQ(Prefs::Secure().GetInt("Velquin_VideoShowCount"), 0);
    EXPECT_EQ(Prefs::Secure().GetInt("Velquin_IntersitialShowCount"), 12);
}

} // namespace
} // namespace lumora::test
