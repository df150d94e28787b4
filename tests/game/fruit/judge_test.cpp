// The match driver: start-up, the warning line and the game-over judge.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/store/Prefs.h"
#include "tests/game/fruit/BoardFixture.h"

namespace lumora::test {
namespace {

// The warning line is at y 3; a One_1 fruit has radius 0.25.
constexpr float kLineY = 3.0f;
constexpr float kSmallRadius = kTemplateRadius * 0.5f;

// Places fruits at chosen distances from the warning line and checks what the match driver makes
// of them, either by asking its two tests directly or by letting frames run and reading its
// timers. A warning has to last half a second before the line shows, and a fruit at or above the
// line has to stay three seconds before game over is requested. The parameterized suites below
// reuse this start-up.
class JudgeTest : public BoardFixture {
protected:
    void SetUp() override { StartMatch(); }

    // A resting fruit whose top is `distance` below the warning line.
    static Fruit& FruitBelowLine(const float distance, const float x = 0.0f) {
        // Subtracting the radius turns a distance for the top into a centre: 1.0 gives y 1.75 and
        // a top at 2.0, while -0.5 gives y 3.25 and a top at 3.5, above the line.
        return Place(One_1, {x, kLineY - distance - kSmallRadius, 0.0f});
    }
    static bool LineShown() { return Driver().Warningline()->ActiveSelf(); }
};

struct DistanceCase {
    std::string name;
    float distance;
    bool warning;
    bool over;
};

class DistanceTest : public JudgeTest, public ::testing::WithParamInterface<DistanceCase> {};

// Pins the limits: the warning distance is exclusive, as 1.5 gives none and 1.49 does, while game
// over already counts at exactly 0.
TEST_P(DistanceTest, the_two_tests_by_distance_below_the_line) {
    FruitBelowLine(GetParam().distance);
    EXPECT_EQ(Driver().IsGameOverWarning(), GetParam().warning);
    EXPECT_EQ(Driver().IsJudgeGameOver(), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(Distances, DistanceTest,
                         ::testing::Values(DistanceCase{"far_below", 2.0f, false, false},
                                           DistanceCase{"exactly_the_warning_distance", 1.5f, false, false},
                                           DistanceCase{"just_inside_the_warning_distance", 1.49f, true, false},
                                           DistanceCase{"top_touching_the_line", 0.0f, true, true},
                                           DistanceCase{"above_the_line", -0.5f, true, true}),
                         CaseName{});

// The judge keeps the top of a sleeping fruit; moving or growing the fruit
// by code while it still sleeps must count at once.
struct SleepingChange {
    std::string name;
    std::function<void(Object&)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SleepingChange. Without it a failing case would be printed as raw bytes, since a std::function
// has no printable form.
void PrintTo(const SleepingChange& c, std::ostream* os) { *os << c.name; }

class SleepingFruitTest : public JudgeTest, public ::testing::WithParamInterface<SleepingChange> {};

TEST_P(SleepingFruitTest, a_change_made_while_it_sleeps_reaches_the_judge) {
    Fruit& fruit = Drop(One_1, {0.0f, -3.5f, 0.0f});
    Play(3.0f);
    ASSERT_FALSE(fruit.Body()->IsAwake()) << "the fruit did not come to rest on the floor";
    ASSERT_FALSE(Driver().IsGameOverWarning());
    GetParam().change(fruit.GetObject());
    // If the change had woken the body, the check below would no longer cover a sleeping fruit. No
    // frame runs in between either, so the judge has to notice the change at the moment it is
    // asked.
    ASSERT_FALSE(fruit.Body()->IsAwake());
    EXPECT_TRUE(Driver().IsGameOverWarning()) << "the judge used the top from before the change";
}

INSTANTIATE_TEST_SUITE_P(Changes, SleepingFruitTest,
                         ::testing::Values(SleepingChange{"moved_up_to_the_line",
                                                          [](Object& o) {
                                                              // The centre goes to 2.5 and the top to 2.75, which
                                                              // is 0.25 below the line and inside the warning
                                                              // distance.
                                                              o.SetPosition({0.0f, kLineY - 0.5f, 0.0f});
                                                          }},
                                           SleepingChange{"grown_up_to_the_line",
                                                          [](Object& o) {
                                                              // Only the scale changes here, so comparing
                                                              // positions alone would not reveal that the top has
                                                              // risen.
                                                              o.SetLocalScale({14.0f, 14.0f, 1.0f});
                                                          }}),
                         CaseName{});

TEST_F(JudgeTest, a_fruit_with_its_collider_off_never_counts) {
    // The top is at 3.5, where both tests would answer true if the collider were still on.
    Fruit& fruit = FruitBelowLine(-0.5f);
    fruit.DisableFruit();
    EXPECT_FALSE(Driver().IsGameOverWarning());
    EXPECT_FALSE(Driver().IsJudgeGameOver());
}

TEST_F(JudgeTest, a_fruit_without_a_collider_is_reported_and_skipped) {
    Fruit& fruit = FruitBelowLine(-0.5f);
    Object::Destroy(fruit.Collider());
    // Destruction takes effect at the end of a frame, so the collider is gone only after this one.
    // The log capture starts later and holds just what the two queries report.
    Frame();
    LogCapture log;
    EXPECT_FALSE(Driver().IsJudgeGameOver());
    EXPECT_FALSE(Driver().IsGameOverWarning());
    EXPECT_FALSE(log.errors.empty());
    // The radius falls back to 4 without a collider. Added to a centre near 3.25 it would reach
    // far above the line, so the false answers above show that the judge skips the fruit instead
    // of using this value.
    EXPECT_FLOAT_EQ(fruit.GetRadiusByScale(), 4.0f);
}

TEST_F(JudgeTest, a_short_warning_that_clears_never_shows_the_line) {
    Play(0.1f);
    ASSERT_FALSE(LineShown());
    Fruit& fruit = FruitBelowLine(1.0f);
    // Stops just short of the half second: the warning timer is running, but the line must still
    // be hidden.
    Play(0.48f);
    EXPECT_FALSE(LineShown());
    EXPECT_GT(Driver().WarningTimer(), 0.4f);
    Fruits().DestroyFruit(&fruit);
    Frame();
    Frame();
    EXPECT_FALSE(LineShown());
    EXPECT_FLOAT_EQ(Driver().WarningTimer(), 0.0f);
    EXPECT_FLOAT_EQ(Driver().OverTimer(), 0.0f);
}

TEST_F(JudgeTest, the_line_shows_after_half_a_second_and_hides_when_the_pile_sinks) {
    Fruit& fruit = FruitBelowLine(1.0f);
    Play(0.45f);
    EXPECT_FALSE(LineShown());
    Play(0.1f);
    EXPECT_TRUE(LineShown());
    EXPECT_FLOAT_EQ(Driver().OverTimer(), 0.0f) << "warning alone does not count towards the end";
    // The top drops to -1.75, which is 4.75 below the line and well outside the warning distance
    // of 1.5.
    fruit.GetObject().SetPosition({0.0f, -2.0f, 0.0f});
    Play(0.1f);
    EXPECT_FALSE(LineShown());
}

TEST_F(JudgeTest, three_seconds_above_the_line_ask_for_the_game_over_screen) {
    LogCapture log;
    int requests = 0;
    // The handler captures a local by reference, so it has to be unsubscribed before the test
    // returns.
    const auto token = Driver().OnGameOverRequested.Subscribe([&requests] { ++requests; });
    FruitBelowLine(-0.2f);
    Play(2.9f);
    EXPECT_FALSE(Driver().GameOverRequested());
    // Brings the total to 3.1 s, just past the limit that 2.9 s had not reached.
    Play(0.2f);
    EXPECT_TRUE(Driver().GameOverRequested());
    EXPECT_GE(requests, 1);
    EXPECT_TRUE(log.HasLine("GameManagerOnGameOver();"));
    EXPECT_FALSE(Driver().GameOver()) << "the match ends only when the popup says so";
    Driver().OnGameOverRequested.Unsubscribe(token);
}

TEST_F(JudgeTest, the_just_dropped_fruit_above_the_line_is_not_judged) {
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    held->Fall();
    // Freezing holds the dropped fruit where it was released. It then stays above the line for 4
    // s, longer than the three that would end the match for a judged fruit.
    held->Body()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    Play(4.0f);
    EXPECT_FLOAT_EQ(Driver().WarningTimer(), 0.0f);
    EXPECT_FLOAT_EQ(Driver().OverTimer(), 0.0f);
    EXPECT_FALSE(Driver().GameOverRequested());
}

TEST_F(JudgeTest, an_open_popup_pauses_the_board_and_the_pile_needs_three_more_seconds) {
    FruitBelowLine(-0.2f);
    Play(2.0f);
    EXPECT_GT(Driver().OverTimer(), 1.9f);
    // SetValue raises the change event, which pauses the board. The two seconds already counted
    // are lost: after the popup closes, 2.9 s are still not enough, although only one second was
    // missing before.
    PopFlags::Pop().SetValue(true);
    Frame();
    EXPECT_FLOAT_EQ(Driver().WarningTimer(), 0.0f);
    EXPECT_FLOAT_EQ(Driver().OverTimer(), 0.0f);
    Play(5.0f);
    EXPECT_FALSE(Driver().GameOverRequested());
    PopFlags::Pop().SetValue(false);
    Play(2.9f);
    EXPECT_FALSE(Driver().GameOverRequested());
    Play(0.2f);
    EXPECT_TRUE(Driver().GameOverRequested());
}

TEST_F(JudgeTest, with_a_popup_flag_set_the_over_time_keeps_running_but_the_match_goes_on) {
    FruitBelowLine(-0.2f);
    // The flag without its change event: the board is not paused, yet a popup counts as open.
    Prefs::Plain().SetInt(PopFlags::Pop().Key(), 1);
    LogCapture log;
    Play(3.5f);
    EXPECT_FALSE(Driver().GameOverRequested());
    EXPECT_TRUE(log.HasLine("GameManager当前有界面弹出，无法 gameover"));
    // The time is counted although the request is held back, so one frame after the flag is
    // cleared the request comes without another three-second wait.
    EXPECT_GT(Driver().OverTimer(), 3.4f);
    Prefs::Plain().SetInt(PopFlags::Pop().Key(), 0);
    Frame();
    EXPECT_TRUE(Driver().GameOverRequested());
}

TEST_F(JudgeTest, forcing_the_wave_height_puts_the_line_below_the_pile_until_it_is_put_back) {
    const Vec3 original = Driver().Warningline()->Position();
    // The top is at -2: far below the normal line at 3, but one unit above the forced line at -3,
    // so the same fruit is judged differently without moving.
    FruitBelowLine(5.0f);
    Driver().ForceChangeWaveHight();
    EXPECT_FLOAT_EQ(Driver().Warningline()->Position().y, -3.0f);
    EXPECT_TRUE(Driver().IsJudgeGameOver());
    Driver().RebackOriWaveHight();
    EXPECT_EQ(Driver().Warningline()->Position(), original);
    EXPECT_FALSE(Driver().IsJudgeGameOver());
}

TEST_F(JudgeTest, after_the_match_ends_no_manager_is_updated) {
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    // Set aside at x 1.5 to run the over timer while the held fruit waits. Half a second leaves
    // the timer part-way, so the comparison at the end would catch both a reset and further
    // counting.
    FruitBelowLine(-0.2f, 1.5f);
    Play(0.5f);
    const float over = Driver().OverTimer();
    DataMgr().score.SetValue(7);
    Driver().SetIsover();
    EXPECT_TRUE(Driver().GameOver());
    EXPECT_TRUE(Fruits().stop);
    EXPECT_FALSE(held->Collider()->Enabled());
    EXPECT_EQ(DataMgr().highestScore.Value(), 7);
    EXPECT_EQ(Prefs::Plain().GetInt("FirstCompoundInter", 0), 1);
    Tap(Fruits().SpawnPoint());
    Play(1.0f);
    EXPECT_FALSE(held->M_fall()) << "no pointer handling";
    EXPECT_FLOAT_EQ(Driver().OverTimer(), over) << "no judging";
}

TEST_F(JudgeTest, a_restart_rebuilds_the_board_but_not_the_data_start_up) {
    // Kept only to compare addresses. The scene load replaces the old manager, so this pointer
    // must not be dereferenced afterwards.
    const FruitManager* before = Driver().M_FruitManager();
    Driver().SetIsover();
    EXPECT_TRUE(GameStart::first);
    m_Scene.RegisterScene("Match", [this](Scene&) { BuildScene(); });
    m_Scene.LoadSceneNow("Match");
    Frame();
    EXPECT_TRUE(GameStart::first);
    EXPECT_NE(Driver().M_FruitManager(), before);
    EXPECT_FALSE(Driver().GameOver());
    Play(0.85f);
    ASSERT_NE(Fruits().CurFruit(), nullptr);
    EXPECT_EQ(Fruits().CurFruit()->FruitType(), One_1) << "a new match starts its sequence again";
    EXPECT_EQ(Fruits().M_FruitList().size(), 1u);
}

// On a resting board the judge answers again without scanning while nothing
// it reads changes; each change below must reach it within a frame.
class RestingBoardJudgeTest : public JudgeTest, public ::testing::WithParamInterface<SleepingChange> {};

// Reads the warning timer rather than calling IsGameOverWarning, so the change has to pass through
// the judging done in each frame. Any value above zero is enough, as only two frames run after the
// change.
TEST_P(RestingBoardJudgeTest, a_change_on_a_resting_board_reaches_the_board_judge) {
    Fruit& fruit = Drop(One_1, {0.0f, -3.5f, 0.0f});
    Play(3.0f);
    ASSERT_FALSE(fruit.Body()->IsAwake()) << "the fruit did not come to rest on the floor";
    Play(0.2f); // frames judged from what the last scan read
    ASSERT_FLOAT_EQ(Driver().WarningTimer(), 0.0f);
    GetParam().change(fruit.GetObject());
    Frame();
    Frame();
    EXPECT_GT(Driver().WarningTimer(), 0.0f) << "the board judge kept its answer from before the change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingBoardJudgeTest,
    ::testing::Values(SleepingChange{"moved_up_to_the_line", [](Object& o) { o.SetPosition({0.0f, kLineY - 0.5f, 0.0f}); }},
                      SleepingChange{"grown_up_to_the_line", [](Object& o) { o.SetLocalScale({14.0f, 14.0f, 1.0f}); }},
                      SleepingChange{"line_lowered_onto_it",
                                     [](Object&) {
                                         // The fruit is left alone here and only the line moves. A
                                         // fruit dropped from -3.5 with radius 0.25 has its top no
                                         // higher than -3.25, so a line at -3 lies just above it.
                                         Object& line = *GameManager::Instance().Warningline();
                                         line.SetPosition({line.Position().x, -3.0f, line.Position().z});
                                     }},
                      SleepingChange{"a_new_fruit_placed_at_the_line",
                                     [](Object&) {
                                         FruitManager& fruits = *GameManager::Instance().M_FruitManager();
                                         // The centre is at 2.25 and the top at 2.5, half a unit
                                         // below the line. At x 2 it stays clear of the fruit
                                         // resting at x 0.
                                         Fruit* placed = fruits.SpawnFruit(One_1, nomal, {2.0f, kLineY - 0.5f - kSmallRadius, 0.0f},
                                                                           fruits.m_SpawnFruitPosTrans.Get(), true);
                                         // A fatal assertion here leaves only the lambda; the
                                         // calling test goes on to its own checks.
                                         ASSERT_NE(placed, nullptr);
                                         // Without this the new fruit could fall out of the
                                         // warning distance before the judge runs.
                                         placed->Body()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
                                     }}),
    CaseName{});

TEST_F(JudgeTest, a_resting_warning_clears_when_its_fruit_is_hidden) {
    Fruit& fruit = FruitBelowLine(1.0f);
    Play(0.3f);
    ASSERT_GT(Driver().WarningTimer(), 0.2f);
    // Hiding changes neither position nor scale, so the judge must also take the object's active
    // state into account. A single frame has to be enough to clear the timer.
    fruit.GetObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(Driver().WarningTimer(), 0.0f) << "the judge kept counting a hidden fruit";
}

} // namespace
} // namespace lumora::test
