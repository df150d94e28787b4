// The interstitials that merges and declined rewards bring, and the pause of
// the board while one is on screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/popups/core/PopFlags.h"
#include "tests/game/fruit/PacingFixture.h"

namespace lumora::test {
namespace {

// ---- the merge rules, one merge each ---------------------------------------------------

struct MergeInterCase {
    // The cases below name their fields, and designated initializers must follow this declaration
    // order. A field left out keeps the default given here, so each case lists only what differs
    // from a fresh match.
    std::string name;
    std::map<std::string, std::string> cloud{};
    // Stored marks before the merge: FirstCompoundInter, CurrentCompoundInterMax, counters 7, 8, 9.
    bool firstInter = true;
    int currentMax = 0;
    // Indexed by size minus 7, so {1, 3, 5} means 1 for size 7, 3 for size 8 and 5 for size 9.
    std::vector<int> counters{0, 0, 0};
    FruitSeriesType matchMax = One_1; // the largest size made this match before the merge
    // Positions carry this size and not that of the result: merging two Four_4 is reported as
    // Compound4.
    FruitSeriesType merged = Two_2;   // the size of the two fruits that merge
    std::string shown{};              // the interstitial's position, empty for none
    bool firstInterAfter = true;
    int currentMaxAfter = 0;
    std::vector<int> countersAfter{0, 0, 0};
};

// Runs one merge per case: stores the marks, sets the cloud values, merges two fruits and compares
// the advert and the marks afterwards. The marks are checked even when nothing is shown, so a rule
// that spends or counts something without an advert is caught too.
class MergeInterTest : public PacingFixture, public ::testing::WithParamInterface<MergeInterCase> {};

TEST_P(MergeInterTest, one_merge) {
    const MergeInterCase& c = GetParam();
    Cloud(c.cloud);
    PacingMarks::SetFirstCompoundInter(c.firstInter);
    PacingMarks::SetCurrentCompoundInterMax(c.currentMax);
    for (int i = 0; i < 3; ++i) PacingMarks::SetCompoundTime(7 + i, c.counters[static_cast<std::size_t>(i)]);
    DataMgr().maxFruitType = c.matchMax;
    // Created after the set-up, so the position lines it holds come from this merge alone.
    LogCapture log;
    Merge(c.merged);
    if (c.shown.empty()) {
        EXPECT_TRUE(m_Ads.interShows.empty());
        EXPECT_FALSE(FruitManager::InterstitialOnScreen());
        EXPECT_FALSE(log.HasLine("FruitManager:弹出插屏"));
    } else {
        ASSERT_EQ(m_Ads.interShows.size(), 1u);
        EXPECT_TRUE(log.HasLine("FruitManager:弹出插屏 position:" + c.shown)) << c.shown;
        // The advert interface receives the same id whichever rule fired. The position appears
        // only in the log, which is why the rule is identified there.
        EXPECT_EQ(m_Ads.interShows[0], "IV");
        EXPECT_TRUE(FruitManager::InterstitialOnScreen());
    }
    // The stored count of shown interstitials must rise by exactly one with an advert and stay at
    // zero without.
    EXPECT_EQ(Prefs::Plain().GetInt("showInterCount", 0), c.shown.empty() ? 0 : 1);
    EXPECT_EQ(PacingMarks::FirstCompoundInter(), c.firstInterAfter);
    EXPECT_EQ(PacingMarks::CurrentCompoundInterMax(), c.currentMaxAfter);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PacingMarks::CompoundTime(7 + i), c.countersAfter[static_cast<std::size_t>(i)]) << "counter " << 7 + i;
    }
}

// Gives no size for the first interstitial, so it is used only in cases where that one is already
// spent (firstInter false).
const std::map<std::string, std::string> kOn = {{"Compound_Inter_Switch", "on"}};
const std::map<std::string, std::string> kOnFirst4 = {{"Compound_Inter_Switch", "on"}, {"Compound_X_FirstInter", "4"}};

// The expected results fix several details. The switch is case-sensitive, as "On" stays off. A
// first interstitial at size 7 leaves counter 7 at 0. With counters {1, 3, 5}, the value 1 stays
// while 3 and 5 are both cleared by a single advert, and {2, 2, 2} shows that 2 is still too low.
// With threshold 0 even empty counters qualify.
INSTANTIATE_TEST_SUITE_P(
    Rules, MergeInterTest,
    ::testing::Values(
        MergeInterCase{.name = "switch_off_by_default", .merged = Nine_9},
        MergeInterCase{.name = "switch_read_as_on_only_for_on_or_1",
                       .cloud = {{"Compound_Inter_Switch", "On"}},
                       .merged = Nine_9},
        MergeInterCase{.name = "first_below_its_size", .cloud = kOnFirst4, .merged = Three_3},
        MergeInterCase{.name = "first_at_its_size",
                       .cloud = kOnFirst4,
                       .merged = Four_4,
                       .shown = "Compound4",
                       .firstInterAfter = false,
                       .currentMaxAfter = 4},
        MergeInterCase{.name = "first_with_switch_1_and_a_larger_size",
                       .cloud = {{"Compound_Inter_Switch", "1"}, {"Compound_X_FirstInter", "4"}},
                       .merged = Seven_7,
                       .shown = "Compound7",
                       .firstInterAfter = false,
                       .currentMaxAfter = 7},
        MergeInterCase{.name = "new_match_maximum",
                       .cloud = kOn,
                       .firstInter = false,
                       .currentMax = 4,
                       .merged = Six_6,
                       .shown = "Compound_max_6",
                       .firstInterAfter = false,
                       .currentMaxAfter = 6},
        MergeInterCase{.name = "maximum_already_paced",
                       .cloud = kOn,
                       .firstInter = false,
                       .currentMax = 6,
                       .matchMax = Seven_7,
                       .merged = Two_2,
                       .firstInterAfter = false,
                       .currentMaxAfter = 6},
        MergeInterCase{.name = "counters_below_their_threshold",
                       .cloud = kOn,
                       .firstInter = false,
                       .currentMax = 6,
                       .counters = {2, 2, 2},
                       .matchMax = Seven_7,
                       .firstInterAfter = false,
                       .currentMaxAfter = 6,
                       .countersAfter = {2, 2, 2}},
        MergeInterCase{.name = "a_counter_at_its_threshold_is_reset",
                       .cloud = kOn,
                       .firstInter = false,
                       .currentMax = 6,
                       .counters = {1, 3, 5},
                       .matchMax = Seven_7,
                       .shown = "Compound_xTime_2",
                       .firstInterAfter = false,
                       .currentMaxAfter = 6,
                       .countersAfter = {1, 0, 0}},
        MergeInterCase{.name = "threshold_0_fires_at_every_merge",
                       .cloud = {{"Compound_Inter_Switch", "on"}, {"Compound_X_789Inter", "0"}},
                       .firstInter = false,
                       .currentMax = 6,
                       .matchMax = Seven_7,
                       .shown = "Compound_xTime_2",
                       .firstInterAfter = false,
                       .currentMaxAfter = 6}),
    CaseName{});

// ---- the interstitial's position and the pause ------------------------------------------------

TEST_F(PacingFixture, the_first_interstitial_pauses_the_board_until_it_closes_and_names_its_position) {
    InterOn();
    LogCapture log;
    // The fake reports SHOW from inside the show call, so the board is already stopped when Merge
    // returns.
    Merge(Four_4);
    EXPECT_TRUE(log.HasLine("Velquin: Show Interstitial interId=IV"));
    EXPECT_TRUE(Fruits().stop);
    Play(1.0f);
    EXPECT_TRUE(Fruits().stop) << "paused for as long as the advert is up";
    m_Ads.EndInterstitial();
    EXPECT_FALSE(Fruits().stop);
    EXPECT_FALSE(FruitManager::InterstitialOnScreen());
    // Exactly one load is expected, made after the close. The fake answers it with false, and that
    // must not lead to a second request here.
    EXPECT_EQ(m_Ads.interLoads, std::vector<std::string>{"IV"}) << "the next one is prepared";
}

TEST_F(PacingFixture, an_interstitial_that_fails_after_it_was_asked_for_resumes_the_board) {
    InterOn();
    Merge(Four_4);
    ASSERT_TRUE(Fruits().stop);
    // FAIL arrives after SHOW has already paused the board, so it must undo the pause just as
    // CLOSE does.
    m_Ads.EndInterstitial(VelquinIntersitialStatus::FAIL);
    EXPECT_FALSE(Fruits().stop);
    EXPECT_FALSE(FruitManager::InterstitialOnScreen());
}

TEST_F(PacingFixture, an_interstitial_that_is_not_ready_fails_and_the_board_goes_on_at_once) {
    InterOn();
    // Readiness is checked before the show call, so the fake never receives one and the board is
    // never left waiting for an end that cannot come.
    m_Ads.interReady = false;
    Merge(Four_4);
    EXPECT_TRUE(m_Ads.interShows.empty());
    EXPECT_FALSE(Fruits().stop);
    EXPECT_FALSE(FruitManager::InterstitialOnScreen());
    EXPECT_FALSE(PacingMarks::FirstCompoundInter()) << "the mark is spent on the attempt";
}

TEST_F(PacingFixture, a_popup_that_closes_during_the_interstitial_leaves_the_board_paused) {
    InterOn();
    Merge(Four_4);
    PopFlags::Pop().SetValue(true);
    // Popup and advert are separate reasons to pause. Closing the popup removes only its own, and
    // the board resumes when the advert ends as well.
    PopFlags::Pop().SetValue(false);
    EXPECT_TRUE(Fruits().stop);
    m_Ads.EndInterstitial();
    EXPECT_FALSE(Fruits().stop);
}

TEST_F(PacingFixture, an_interstitial_that_closes_under_an_open_popup_leaves_the_board_paused) {
    InterOn();
    Merge(Four_4);
    PopFlags::Pop().SetValue(true);
    // The reverse order of the test above: the advert ends first, and the popup still holds the
    // board until its flag is cleared.
    m_Ads.EndInterstitial();
    EXPECT_TRUE(Fruits().stop);
    PopFlags::Pop().SetValue(false);
    EXPECT_FALSE(Fruits().stop);
}

TEST_F(PacingFixture, no_merge_interstitial_while_a_popup_or_another_interstitial_is_up) {
    InterOn();
    PopFlags::Pop().SetValue(true);
    Merge(Four_4);
    EXPECT_TRUE(m_Ads.interShows.empty());
    // A merge blocked by a popup must not spend the mark, unlike an attempt with an advert that is
    // not ready. The next merge after the popup closes therefore still brings the first
    // interstitial.
    EXPECT_TRUE(PacingMarks::FirstCompoundInter()) << "the first interstitial is still to come";
    PopFlags::Pop().SetValue(false);
    Merge(Four_4);
    ASSERT_EQ(m_Ads.interShows.size(), 1u);
    // Threshold 0 would let any merge ask for an advert, so only the one still on screen can be
    // what stops the third merge.
    Cloud({{"Compound_X_789Inter", "0"}});
    Merge(Four_4);
    EXPECT_EQ(m_Ads.interShows.size(), 1u) << "one advert at a time";
}

TEST_F(PacingFixture, a_group_with_one_usable_fruit_never_asks) {
    // Size 0 lets every merge qualify for the first interstitial, which leaves the group count of
    // 1 as the reason for the refusal.
    InterOn("0");
    Fruits().Inter(1, Nine_9);
    EXPECT_TRUE(m_Ads.interShows.empty());
    EXPECT_FALSE(FruitManager::compoundInterTimerStarted) << "the timer starts with the first merge of two";
}

// ---- the timer ---------------------------------------------------------------------------------

TEST_F(PacingFixture, the_timed_interstitial_comes_at_the_first_merge_after_the_timer_and_restarts_it) {
    // No fruit reaches size 99, so the first-interstitial rule stays out of the way and the
    // adverts seen here come from the timer.
    InterOn("99");
    Cloud({{"Compound_Inter_ByTime", "2"}});
    Merge(One_1);
    EXPECT_TRUE(FruitManager::compoundInterTimerStarted);
    EXPECT_FALSE(FruitManager::couldShowCompoundInterByTime);
    Play(1.5f);
    Merge(One_1);
    EXPECT_TRUE(m_Ads.interShows.empty()) << "the timer has not expired";
    // Now 2.1 s have passed since the first merge against a limit of 2. The merge at 1.5 s did not
    // restart the timer, otherwise it would not have expired yet.
    Play(0.6f);
    EXPECT_TRUE(FruitManager::couldShowCompoundInterByTime);
    EXPECT_TRUE(m_Ads.interShows.empty()) << "an expired timer waits for a merge";
    LogCapture log;
    Merge(One_1);
    ASSERT_EQ(m_Ads.interShows.size(), 1u);
    EXPECT_TRUE(log.HasLine("Velquin: Show Interstitial interId=IV"));
    EXPECT_FALSE(FruitManager::couldShowCompoundInterByTime);
    EXPECT_TRUE(FruitManager::compoundInterTimerStarted) << "started again";
    m_Ads.EndInterstitial();
    // The restarted timer needs its full 2 s again before another merge can bring the second
    // advert.
    Play(2.1f);
    Merge(One_1);
    EXPECT_EQ(m_Ads.interShows.size(), 2u);
}

TEST_F(PacingFixture, the_timer_is_not_started_while_the_switch_is_off) {
    Merge(One_1);
    EXPECT_FALSE(FruitManager::compoundInterTimerStarted);
}

// ---- game over ---------------------------------------------------------------------------------

TEST_F(PacingFixture, game_over_starts_the_marks_afresh_for_the_next_match) {
    // Every mark gets a value different from its fresh one, so the checks below fail if game over
    // leaves any of them alone.
    PacingMarks::SetFirstCompoundInter(false);
    PacingMarks::SetCurrentCompoundInterMax(7);
    for (const int size : {7, 8, 9}) PacingMarks::SetCompoundTime(size, 4);
    Driver().SetIsover();
    EXPECT_EQ(Prefs::Plain().GetInt("FirstCompoundInter", 0), 1);
    // The fallback of -1 differs from the expected 0, so a key that was never written cannot pass
    // as a reset one.
    EXPECT_EQ(Prefs::Plain().GetInt("CurrentCompoundInterMax", -1), 0);
    for (const char* key : {"Compound7Time", "Compound8Time", "Compound9Time"}) {
        EXPECT_EQ(Prefs::Plain().GetInt(key, -1), 0) << key;
    }
}

TEST_F(PacingFixture, the_first_interstitial_is_stored_as_minus_one_once_spent) {
    InterOn();
    Merge(Five_5);
    // With a fallback of 0, the stored -1 can be told apart from a key that does not exist.
    EXPECT_EQ(Prefs::Plain().GetInt("FirstCompoundInter", 0), -1);
}

TEST_F(PacingFixture, an_interstitial_that_ends_after_game_over_leaves_the_board_stopped) {
    InterOn();
    Merge(Four_4);
    // Game over comes while the advert is up. Its close would normally resume the board, but the
    // end of the match has to take precedence.
    Driver().SetIsover();
    m_Ads.EndInterstitial();
    EXPECT_TRUE(Fruits().stop);
}

// ---- declined rewards ----------------------------------------------------------------------------

struct NoThanksCase {
    std::string name;
    std::string times;              // nothanks_inter_times, empty for the default 3
    // These are values and not steps: 0 stands for a reward that was taken, and {1, 2, 3, 6} jumps
    // straight from 3 to 6.
    std::vector<int> declines;      // the stored count after each decline
    std::vector<std::string> loads; // interstitial loads asked for
    int shown;                      // interstitials shown
};

class NoThanksTest : public PacingFixture, public ::testing::WithParamInterface<NoThanksCase> {};

// Feeds the counts in one by one through the data value whose change the pacing listens to. An
// advert that appears is closed before the next count, so it cannot block a later one and its
// follow-up load is included in the total.
TEST_P(NoThanksTest, declines) {
    const NoThanksCase& c = GetParam();
    if (!c.times.empty()) Cloud({{"nothanks_inter_times", c.times}});
    m_Ads.interReady = false;
    for (const int count : c.declines) {
        // Readiness is on only while a count divisible by 3 is stored, and off again right after.
        // The 3 is fixed here, so a case with another positive threshold would need this condition
        // changed as well.
        if (count % 3 == 0 && count != 0) m_Ads.interReady = true;
        DataMgr().clickNoThanksTime.SetValue(count);
        m_Ads.interReady = false;
        if (FruitManager::InterstitialOnScreen()) m_Ads.EndInterstitial();
    }
    EXPECT_EQ(m_Ads.interLoads, c.loads);
    EXPECT_EQ(static_cast<int>(m_Ads.interShows.size()), c.shown);
}

// In the first case the four loads come at count 2, after the close at 3, at count 5 and after the
// close at 6. In the last case the advert is ready at 3 and 6, yet a setting of 0 allows neither a
// load nor a show.
INSTANTIATE_TEST_SUITE_P(
    Counts, NoThanksTest,
    ::testing::Values(
        // Preloaded when the count reaches 2; shown at 3 and 6 (each close prepares the next).
        NoThanksCase{"every_third_decline", "", {1, 2, 3, 4, 5, 6}, {"IV", "IV", "IV", "IV"}, 2},
        NoThanksCase{"a_taken_reward_resets_the_count", "", {1, 2, 0, 1}, {"IV"}, 0},
        NoThanksCase{"never_with_0", "0", {1, 2, 3, 6}, {}, 0}),
    CaseName{});

TEST_F(PacingFixture, a_decline_interstitial_keeps_the_board_paused_while_the_declined_popup_closes) {
    PopFlags::Pop().SetValue(true);
    // The third decline shows its advert although the popup flag is set, where a merge would be
    // refused. Clearing the flag afterwards must not release the board while the advert is still
    // up.
    DataMgr().clickNoThanksTime.SetValue(3);
    ASSERT_EQ(m_Ads.interShows.size(), 1u);
    PopFlags::Pop().SetValue(false);
    EXPECT_TRUE(Fruits().stop);
    m_Ads.EndInterstitial();
    EXPECT_FALSE(Fruits().stop);
}

} // namespace
} // namespace lumora::test
