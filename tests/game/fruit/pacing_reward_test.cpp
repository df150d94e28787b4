// The merge chest's reward offer after a merge, its delay and the rewarded
// video preload; the match's reports of merges, combos and durians and the
// new-player gift after the guide's durian.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/fruit/board/ScoreManager.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/fruit/PacingFixture.h"

namespace lumora::test {
namespace {

// ---- the chest offer -----------------------------------------------------------------------

struct ChestCase {
    std::string name;
    int interval;            // the stored chest interval, seconds
    std::string lastTrigger; // the stored trigger time; "ago:N" for N seconds before now
    bool showReward;         // the data manager's isShowReward
    bool offered;
};

class ChestTest : public PacingFixture, public ::testing::WithParamInterface<ChestCase> {};

// The two waits fall on either side of the 1.5 s delay: 1.4 s ends before it and 1.6 s after it.
// The closing check on inDelayTime runs for refused offers too, so a chest that is not full must
// still clear the flag when the delay ends.
TEST_P(ChestTest, one_merge_then_the_delay) {
    const ChestCase& c = GetParam();
    DataMgr().Compound_Reward_TimeInter.SetValue(c.interval);
    // The age is turned into a time here and not in the table, so it counts from the moment the
    // test runs. substr(4) cuts off "ago:", so "ago:20" gives 20 and "ago:-100" gives -100, which
    // lies 100 s ahead of now. Other text, such as "soon", is stored as it stands to reach the
    // parser's failure path.
    if (c.lastTrigger.starts_with("ago:")) {
        ChestTriggered(std::stoll(c.lastTrigger.substr(4)));
    } else {
        DataMgr().mainUIChestLastTriggerTime.SetValue(c.lastTrigger);
    }
    DataMgr().isShowReward = c.showReward;
    Merge(One_1);
    Play(1.4f);
    EXPECT_TRUE(m_Offers.empty()) << "the offer waits Compound_X_Reward_Delay_Time (1500 ms)";
    Play(0.2f);
    EXPECT_EQ(m_Offers, c.offered ? std::vector<std::string>{"Compound"} : std::vector<std::string>{});
    EXPECT_FALSE(FruitManager::inDelayTime);
}

// With an interval of 19 s, a trigger 20 s ago is full and one 5 s ago is not. The two odd times
// go opposite ways: unreadable text leads to an offer, while a future time blocks it. The last row
// repeats the first with isShowReward off, so that flag alone accounts for the refusal.
INSTANTIATE_TEST_SUITE_P(
    Fill, ChestTest,
    ::testing::Values(ChestCase{"interval_passed", 19, "ago:20", true, true},
                      ChestCase{"interval_not_passed", 19, "ago:5", true, false},
                      ChestCase{"unparsable_time_counts_as_long_ago", 19, "soon", true, true},
                      ChestCase{"time_in_the_future_is_empty", 19, "ago:-100", true, false},
                      ChestCase{"interval_0_is_full_at_once", 0, "ago:1", true, true},
                      ChestCase{"no_offer_while_rewards_are_held_back", 19, "ago:20", false, false}),
    CaseName{});

// The chest is made ready beforehand, so the delay is what decides the moment. With 500 ms nothing
// has come at 0.45 s and the offer is there at 0.55 s; under the default of 1500 ms the second
// check would fail.
TEST_F(PacingFixture, the_delay_is_the_online_milliseconds) {
    Cloud({{"Compound_X_Reward_Delay_Time", "500"}});
    ChestTriggered(100);
    Merge(One_1);
    Play(0.45f);
    EXPECT_TRUE(m_Offers.empty());
    Play(0.1f);
    EXPECT_EQ(m_Offers, std::vector<std::string>{"Compound"});
}

// The second merge lands 0.5 s into the delay, and the log line shows that its request was turned
// down. If it had started a delay of its own, that one would end 2.0 s after the first merge. Play
// runs on to 2.5 s, so a second entry would have shown up in m_Offers.
TEST_F(PacingFixture, a_second_merge_during_the_delay_starts_no_second_offer) {
    ChestTriggered(100);
    Merge(One_1);
    Play(0.5f);
    LogCapture log;
    Merge(Two_2);
    EXPECT_TRUE(log.HasLine("FruitManager:已开启携程：CompoundXRewardDelayTime"));
    Play(2.0f);
    EXPECT_EQ(m_Offers, std::vector<std::string>{"Compound"});
}

TEST_F(PacingFixture, the_offer_waits_for_the_interstitial_of_the_same_merge_to_end) {
    InterOn();
    ChestTriggered(100);
    Merge(Four_4);
    // Without this guard the empty offer list below could pass for the wrong reason. The 3.0 s
    // that follow are twice the delay, so by then it is the advert that holds the offer back.
    ASSERT_TRUE(FruitManager::InterstitialOnScreen());
    Play(3.0f);
    EXPECT_TRUE(m_Offers.empty()) << "never under the advert";
    m_Ads.EndInterstitial();
    // One frame is enough: the delay ran out under the advert and is not started again when the
    // advert ends.
    Frame();
    EXPECT_EQ(m_Offers, std::vector<std::string>{"Compound"});
}

TEST_F(PacingFixture, a_delay_cut_short_by_its_host_going_away_does_not_block_later_offers) {
    ChestTriggered(100);
    Merge(One_1);
    ASSERT_TRUE(FruitManager::inDelayTime);
    // inDelayTime is static and outlives the object that hosts the delay. If it stayed true after
    // the host was destroyed, later merges would be turned down as in the test of a second merge
    // above.
    Object::Destroy(Object::Find("GameStart"));
    Frame();
    EXPECT_FALSE(FruitManager::inDelayTime);
}

// ---- the merge count ------------------------------------------------------------------------

struct CountCase {
    std::string name;
    std::map<std::string, std::string> cloud;
    int firstVideoStored; // the stored first-video mark; -1 for never stored
    int before;           // compoundTimes before the merge
    std::string line;     // the path the check takes
    int after;
};

class CountTest : public PacingFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, merge_count_after_the_check) {
    const CountCase& c = GetParam();
    Cloud(c.cloud);
    // A mark that was never stored differs from a stored 0, so -1 leaves the key unwritten. With
    // four merges before, the unwritten key takes the free path and a stored 0 does not.
    if (c.firstVideoStored >= 0) Prefs::Plain().SetInt("lumorafirstVideo", c.firstVideoStored);
    FruitManager::compoundTimes = c.before;
    // Capture begins after the setup, so the line found below comes from the merge.
    LogCapture log;
    Merge(One_1);
    EXPECT_TRUE(log.HasLine(c.line));
    EXPECT_EQ(FruitManager::compoundTimes, c.after);
    EXPECT_TRUE(FruitManager::inDelayTime) << "each path starts the reward delay";
}

// The last three rows start at 4, so the merge brings the count to 5, the default number of merges
// for a reward. The free path leaves it at 5, while the other path sets it back to 0. The first
// row takes that other path too, although its merge is far from due, and also ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Paths, CountTest,
    ::testing::Values(CountCase{"any_merge_resets_the_count", {}, -1, 0, "FruitManager CompoundXReward:2reward", 0},
                      CountCase{"the_first_free_reward_keeps_the_count", {}, -1, 4, "FruitManager:1reward", 5},
                      CountCase{"first_reward_behind_a_video", {{"first_reward_bool_video", "on"}}, -1, 4,
                                "FruitManager CompoundXReward:2reward", 0},
                      CountCase{"first_video_already_offered", {}, 0, 4, "FruitManager CompoundXReward:2reward", 0}),
    CaseName{});

TEST_F(PacingFixture, merges_in_the_guide_are_not_counted_and_offer_nothing) {
    SetGuidePending(true);
    // The chest is ready and the 2 s of play outlast the delay, so the guide is what keeps the
    // offer away.
    ChestTriggered(100);
    Fruit& a = Place(Two_2, {0.0f, -2.0f, 0.0f});
    a.OnFreeze();
    Fruit& b = Place(Two_2, {0.3f, -2.5f, 0.0f});
    auto group = std::make_shared<FruitList>();
    group->emplace_back(&a);
    group->emplace_back(&b);
    Fruits().CompoundHandle(group);
    EXPECT_EQ(FruitManager::compoundTimes, 0);
    EXPECT_FALSE(FruitManager::inDelayTime);
    Play(2.0f);
    EXPECT_TRUE(m_Offers.empty());
}

// ---- the video preload -------------------------------------------------------------------------

struct PreloadCase {
    std::string name;
    std::string everyX; // Compound_X_Reward, empty for the default 5
    bool videoReady;
    int loads;
};

class PreloadTest : public PacingFixture, public ::testing::WithParamInterface<PreloadCase> {};

TEST_P(PreloadTest, one_merge) {
    const PreloadCase& c = GetParam();
    // An empty everyX skips the cloud call and keeps the default of 5. With "2" the single merge
    // is the one before the due merge, which is when a video is loaded unless one is ready; with 5
    // it comes too early.
    if (!c.everyX.empty()) Cloud({{"ab_Compound_X_Reward", c.everyX}});
    m_Ads.videoReady = c.videoReady;
    Merge(One_1);
    EXPECT_EQ(m_Ads.videoLoads, c.loads);
}

INSTANTIATE_TEST_SUITE_P(Loads, PreloadTest,
                         ::testing::Values(PreloadCase{"one_merge_before_the_due_one", "2", false, 1},
                                           PreloadCase{"a_video_already_loaded", "2", true, 0},
                                           PreloadCase{"not_yet_due", "", false, 0}),
                         CaseName{});

// ---- the match's reports ------------------------------------------------------------------------

TEST_F(PacingFixture, each_merge_reports_the_new_size_counted_from_one) {
    // Two fruits of the third size become one of the fourth, hence "4" in extras.
    Merge(Three_3);
    EXPECT_EQ(CallsOf(m_Sdk.state->calls, "recordEvent|App_Synthesis"),
              std::vector<std::string>{
                  R"(recordEvent|App_Synthesis|[{"name":"PlayGame","from":"","action":"Compound","data":"","extras":"4"}])"});
}

TEST_F(PacingFixture, a_combo_reports_each_merge_after_the_first_with_its_count) {
    Merge(One_1);
    EXPECT_TRUE(CallsOf(m_Sdk.state->calls, "recordEvent|App_Combo").empty());
    Play(0.3f);
    Merge(One_1);
    Play(0.3f);
    Merge(One_1);
    // The outer parentheses are needed because the preprocessor would split the macro argument at
    // the comma between the two strings. Commas inside the raw strings do no harm.
    EXPECT_EQ(CallsOf(m_Sdk.state->calls, "recordEvent|App_Combo"),
              (std::vector<std::string>{
                  R"(recordEvent|App_Combo|[{"name":"PlayGame","from":"","action":"Combo","data":"","extras":"2"}])",
                  R"(recordEvent|App_Combo|[{"name":"PlayGame","from":"","action":"Combo","data":"","extras":"3"}])"}));
}

TEST_F(PacingFixture, a_collected_durian_is_reported_when_it_arrives) {
    Fruit& durian = Place(Eleven_11, {0.0f, -2.0f, 0.0f});
    Fruits().BigFly(&durian);
    EXPECT_TRUE(CallsOf(m_Sdk.state->calls, "recordEvent|App_CollectDurian").empty());
    // BigFly returns while the durian is still on its way; this second of play covers the flight,
    // and the report comes on arrival.
    Play(1.0f);
    EXPECT_EQ(CallsOf(m_Sdk.state->calls, "recordEvent|App_CollectDurian"),
              std::vector<std::string>{
                  R"(recordEvent|App_CollectDurian|[{"name":"PlayGame","from":"","action":"Collect","data":"","extras":""}])"});
}

struct GiftCase {
    std::string name;
    bool guide;   // the durian was made in the first-play guide
    bool earning; // OnlineEarningSwitch
    bool flaggedNew; // the user record's new-player flag (bit 3) is set
    bool offered;
};

class NewPlayerGiftTest : public PacingFixture, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(NewPlayerGiftTest, durian_arrival) {
    const GiftCase& c = GetParam();
    DataMgr().OnlineEarningSwitch.SetValue(c.earning);
    SetGuidePending(c.guide);
    // The value 8 is 1 << 3, so bit 3 is the one bit set in the record's flag.
    if (c.flaggedNew) UserInfoManager::Instance().OnRefrah(R"({"coin":0,"cash":"0","flag":8})");
    Fruit& durian = Place(Eleven_11, {0.0f, -2.0f, 0.0f});
    LogCapture log;
    Fruits().BigFly(&durian);
    Play(1.0f);
    EXPECT_EQ(m_Offers, c.offered ? std::vector<std::string>{"newflag"} : std::vector<std::string>{});
    // The gift call is logged at error level, so here an error line goes with a successful offer.
    EXPECT_EQ(log.HasError("调用弹出新手奖励"), c.offered);
    if (c.guide && !c.earning) {
        EXPECT_TRUE(log.HasLine("FruitManager:OnlineEarningSwitchFalse  UserInfoManager.Instance.NewFlagFalse"));
    }
    if (c.guide && c.flaggedNew) {
        EXPECT_TRUE(log.HasLine("FruitManager:OnlineEarningSwitchTrue  UserInfoManager.Instance.NewFlagTrue"));
    }
    const auto rewards = CallsOf(m_Sdk.state->calls, "coinReward");
    // The coins are paid once in each case, whether or not the gift is offered. The assertion also
    // keeps rewards[0] from being read out of an empty list.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].starts_with(c.guide ? "coinReward|newer_durian|" : "coinReward|boom_durian|"));
}

// The first row meets the three conditions: guide, cash features on, user not flagged. Each later
// row breaks exactly one of them, so a failure points to the condition at fault.
INSTANTIATE_TEST_SUITE_P(Arrival, NewPlayerGiftTest,
                         ::testing::Values(GiftCase{"guide_durian_with_cash_features", true, true, false, true},
                                           GiftCase{"guide_durian_without_cash_features", true, false, false, false},
                                           GiftCase{"guide_durian_of_a_user_flagged_new", true, true, true, false},
                                           GiftCase{"an_ordinary_durian", false, true, false, false}),
                         CaseName{});

} // namespace
} // namespace lumora::test
