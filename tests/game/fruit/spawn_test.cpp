// Spawning, the size choice, aiming and dropping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/fruit/BoardFixture.h"

namespace lumora::test {
namespace {

class SpawnTest : public BoardFixture {
protected:
    // The size of each held fruit over `count` drops straight down.
    std::vector<FruitSeriesType> HeldSizes(const int count) {
        std::vector<FruitSeriesType> sizes;
        // This covers the wait before the first fruit. Later fruits get their wait after the tap
        // inside the loop, so on each pass a fruit should already be held.
        Play(0.8f);
        for (int i = 0; i < count; ++i) {
            Fruit* held = Fruits().CurFruit();
            // Stopping early returns a shorter list, which makes the caller's comparison fail
            // instead of dereferencing null.
            if (held == nullptr) break;
            sizes.push_back(held->FruitType());
            Tap(Fruits().SpawnPoint());
            Play(0.85f);
        }
        return sizes;
    }
};

TEST_F(SpawnTest, a_match_opens_with_the_fixed_sequence_then_follows_the_weights) {
    // Every size the first drops can merge into has the same row.
    StartMatch(R"({"0": {"One_1": [0, 0, 5], "Two_2": [0, 0, 5], "Three_3": [0, 0, 5], "Four_4": [0, 0, 5]}})");
    // The weights can yield nothing but Three_3, so the first five sizes must come from the fixed
    // sequence. The rows are alike because the row is looked up by the largest size reached, which
    // changes as the drops merge.
    const std::vector<FruitSeriesType> expected{One_1, Two_2, One_1, One_1, Two_2, Three_3, Three_3};
    EXPECT_EQ(HeldSizes(7), expected);
}

TEST_F(SpawnTest, the_first_fruit_comes_after_the_spawn_wait_held_above_the_box) {
    StartMatch();
    // The wait lies between the two checks: no fruit at 0.7 s, one held at 0.85 s.
    Play(0.7f);
    EXPECT_EQ(Fruits().CurFruit(), nullptr);
    Play(0.15f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->M_fall());
    // A disabled collider and a static body keep the held fruit from falling or touching the pile.
    // Dropping has to undo this, which the next test checks for the collider.
    EXPECT_FALSE(held->Collider()->Enabled());
    EXPECT_EQ(held->Body()->BodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(held->id, 1);
    EXPECT_FLOAT_EQ(held->GetObject().Position().y, 4.0f);
    EXPECT_EQ(DataMgr().spawnFruitTime, 1);
}

TEST_F(SpawnTest, a_tap_drops_the_held_fruit_and_schedules_the_next) {
    StartMatch();
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    Tap(Fruits().SpawnPoint());
    EXPECT_TRUE(held->M_fall());
    EXPECT_TRUE(held->Collider()->Enabled());
    EXPECT_EQ(Fruits().CurFruit(), held) << "the dropped fruit stays current until the next one";
    // The tap uses up the right to spawn until the next fruit is due. A refused release leaves
    // this flag true, as the popup test further down shows.
    EXPECT_FALSE(Fruits().m_IsCanSpawn);
    Play(0.85f);
    ASSERT_NE(Fruits().CurFruit(), nullptr);
    EXPECT_NE(Fruits().CurFruit(), held);
    EXPECT_LT(held->GetObject().Position().y, 4.0f) << "it fell";
}

// ---- the weighted choice ---------------------------------------------------------

struct WeightCase {
    std::string name;
    std::string weights;
    FruitSeriesType maxFruitType;
    FruitSeriesType expected;
    FruitSeriesType maxAfter;
    std::string error; // expected error line, or empty
};

class WeightTest : public BoardFixture, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(WeightTest, the_weighted_size) {
    const WeightCase& c = GetParam();
    StartMatch(c.weights);
    // With five spawns counted, the choice is past the fixed opening and uses the weights.
    DataMgr().spawnFruitTime = 5;
    DataMgr().maxFruitType = c.maxFruitType;
    LogCapture log;
    // The choice is random, but each table row leaves one possible result, so a single wrong draw
    // out of twenty fails the test.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Fruits().GetFruitType(), c.expected);
    // The lookup can change maxFruitType: when a larger size supplies the row, that size becomes
    // the new largest. When no row is found, the value stays as it was.
    EXPECT_EQ(DataMgr().maxFruitType, c.maxAfter);
    if (c.error.empty()) {
        EXPECT_TRUE(log.errors.empty());
    } else {
        EXPECT_TRUE(log.HasError(c.error)) << c.error;
    }
}

// Positions in a row count from 0, so [0, 0, 5] gives Three_3. For the missing row, the lookup
// starts at Three_3, passes Four_4 and stops at Five_5, whose weight at position 4 gives Five_5.
// The search goes upward: with Four_4 as the largest size, the One_1 row is not used, and the
// result is the fallback One_1, not the Two_2 which that row would give. Position 11 in the
// refused row lies beyond the last size and also ends in One_1.
INSTANTIATE_TEST_SUITE_P(
    Weights, WeightTest,
    ::testing::Values(
        WeightCase{"only_index_two_has_weight", R"({"0": {"One_1": [0, 0, 5]}})", One_1, Three_3, One_1, ""},
        WeightCase{"a_missing_row_falls_to_the_next_size_that_has_one",
                   R"({"0": {"One_1": [1], "Two_2": [1], "Five_5": [0, 0, 0, 0, 7]}})", Three_3, Five_5, Five_5, ""},
        WeightCase{"an_index_beyond_the_sizes_is_refused", R"({"0": {"One_1": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9]}})",
                   One_1, One_1, One_1, "权重数组超限！"},
        WeightCase{"all_weights_zero_gives_the_smallest", R"({"0": {"One_1": [0, 0, 0]}})", One_1, One_1, One_1,
                   "FruitManager:权重概率获得的水果类型为 null "},
        WeightCase{"no_row_at_or_above_the_largest_size", R"({"0": {"One_1": [0, 4]}})", Four_4, One_1, Four_4,
                   "FruitManager:权重概率获得的水果类型为 null "},
        WeightCase{"the_size_count_row_is_passed_over_for_the_next_size",
                   R"({"0": {"One_1": [9], "SUM_COUNT": [9], "Eleven_11": [0, 0, 3]}})", Ten_10, Three_3, Eleven_11, ""},
        WeightCase{"the_size_count_row_never_stands_in_for_a_missing_one",
                   R"({"0": {"One_1": [9], "11": [0, 0, 0, 5]}})", Eleven_11, One_1, Eleven_11,
                   "FruitManager:权重概率获得的水果类型为 null "}),
    CaseName{});

// ---- aiming ------------------------------------------------------------------------

TEST_F(SpawnTest, the_held_fruit_is_kept_inside_the_screen_by_its_radius) {
    StartMatch();
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    // Scale 0.5 over a collider of radius 2: 1.1 with the margin.
    held->Collider()->SetRadius(2.0f);
    held->GetObject().SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(held->GetRadiusByScale(), 1.1f);
    // Round limits replace the ones taken from the camera, which makes the result easy to work
    // out: 3.0 less the radius of 1.1 leaves 1.9 on either side. The x of 2.5 is therefore pulled
    // in, while 0.5 passes unchanged.
    Fruits().m_FruitXLeftLimitValue = -3.0f;
    Fruits().m_FruitXRightLimitValue = 3.0f;
    EXPECT_NEAR(Fruits().ClampFruitPos({-2.5f, 0.0f, 0.0f}).x, -1.9f, 1e-5f);
    EXPECT_NEAR(Fruits().ClampFruitPos({2.5f, 0.0f, 0.0f}).x, 1.9f, 1e-5f);
    EXPECT_FLOAT_EQ(Fruits().ClampFruitPos({0.5f, -7.0f, 0.0f}).x, 0.5f);
    EXPECT_FLOAT_EQ(Fruits().ClampFruitPos({0.5f, -7.0f, 0.0f}).y, 4.0f) << "the held fruit only moves sideways";
}

TEST_F(SpawnTest, the_screen_limits_are_the_screen_edges_at_the_spawn_depth) {
    StartMatch();
    const float halfWidth = Camera::Main()->HalfWidth();
    EXPECT_NEAR(Fruits().m_FruitXLeftLimitValue, -halfWidth, 1e-4f);
    EXPECT_NEAR(Fruits().m_FruitXRightLimitValue, halfWidth, 1e-4f);
}

TEST_F(SpawnTest, dragging_moves_the_held_fruit_sideways_and_release_drops_it_there) {
    StartMatch();
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    const Vec2 from = FramePixelOf({0.0f, 0.0f, 0.0f});
    // The target differs from the start in both axes, so the test can show that x follows the
    // pointer while y stays at the spawn height.
    const Vec2 to = FramePixelOf({1.0f, -2.0f, 0.0f});
    Input::FeedPress(from.x, from.y);
    // A frame runs after each input, so the press, the move and the release are handled one at a
    // time.
    Frame();
    Input::FeedMove(to.x, to.y);
    Frame();
    EXPECT_NEAR(held->GetObject().Position().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(held->GetObject().Position().y, 4.0f);
    EXPECT_FALSE(held->M_fall()) << "holding does not drop";
    Input::FeedRelease(to.x, to.y);
    Frame();
    EXPECT_TRUE(held->M_fall());
}

TEST_F(SpawnTest, during_the_first_play_guide_the_held_fruit_does_not_follow_the_pointer) {
    StartMatch();
    Fruits().SetFirstPrefabricatedFruitGuide(true);
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    const Vec2 at = FramePixelOf({1.5f, 0.0f, 0.0f});
    Input::FeedPress(at.x, at.y);
    Frame();
    // The pointer really moves while pressed, so an unchanged x means that the drag was ignored
    // and not that there was none.
    Input::FeedMove(at.x + 5.0f, at.y);
    Frame();
    EXPECT_FLOAT_EQ(held->GetObject().Position().x, 0.0f);
    Input::FeedRelease(at.x, at.y);
    Frame();
    EXPECT_TRUE(held->M_fall()) << "it still drops, straight down";
}

// ---- what keeps a drop from happening ----------------------------------------------------

class SpawnWithButtonTest : public SpawnTest {
protected:
    // A full-width button strip over the bottom of the screen.
    void AddButtonStrip() {
        Object& ui = *Object::Find("UI");
        ui.AddComponent<Canvas>();
        Object& strip = Object::Create("Strip", &ui);
        RectTransform& rect = RectTransform::Ensure(strip);
        // Anchors from 0 to 1 in x with a size delta of 0 stretch the strip over the parent's full
        // width. The pivot at y 0 makes its height of 300 grow upward from the bottom edge.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta({0.0f, 300.0f});
        strip.AddComponent<Image>();
    }
};

TEST_F(SpawnWithButtonTest, a_press_over_the_ui_released_over_the_board_does_not_drop) {
    // The scene is built by hand here instead of through StartMatch, so that the strip is in place
    // before the first frame runs.
    WriteResources();
    BuildScene();
    AddButtonStrip();
    Frame();
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    const float bottom = static_cast<float>(Screen::Height()) - 50.0f; // top-left pixels: near the bottom edge
    Input::FeedPress(540.0f, bottom);
    Frame();
    Input::FeedMove(540.0f, bottom - 10.0f);
    Frame();
    const Vec2 board = FramePixelOf({0.0f, 0.0f, 0.0f});
    Input::FeedRelease(board.x, board.y);
    Frame();
    EXPECT_FALSE(held->M_fall());
    Play(1.0f);
    // Waiting longer than the spawn wait shows that the refused release did not schedule a fruit
    // either.
    EXPECT_EQ(Fruits().CurFruit(), held) << "no new fruit either";
}

TEST_F(SpawnTest, a_release_while_a_popup_is_open_neither_drops_nor_spawns) {
    StartMatch();
    Play(0.85f);
    Fruit* held = Fruits().CurFruit();
    ASSERT_NE(held, nullptr);
    const Vec2 p = FramePixelOf({0.0f, 0.0f, 0.0f});
    Input::FeedPress(p.x, p.y);
    Frame();
    // The popup opens between press and release, so the press itself was a normal one and the
    // state at release decides.
    PopFlags::Pop().SetValue(true);
    Input::FeedRelease(p.x, p.y);
    Frame();
    EXPECT_FALSE(held->M_fall());
    Play(1.0f);
    EXPECT_EQ(Fruits().CurFruit(), held);
    EXPECT_TRUE(Fruits().m_IsCanSpawn);
}

TEST_F(SpawnTest, a_release_while_the_board_is_paused_does_not_drop) {
    StartMatch();
    Play(0.85f);
    Fruits().StopAll();
    LogCapture log;
    Tap(Fruits().SpawnPoint());
    EXPECT_FALSE(Fruits().CurFruit()->M_fall());
    // The line shows that the release got as far as the drop and was turned down there because of
    // the pause.
    EXPECT_TRUE(log.HasLine("FruitManager:Stoping , stop to fall  !!!"));
}

TEST_F(SpawnTest, a_popup_during_the_spawn_wait_restarts_it_in_full_when_it_closes) {
    StartMatch();
    Play(0.85f);
    Fruit* first = Fruits().CurFruit();
    Tap(Fruits().SpawnPoint());
    // This uses up 0.3 s of the 0.8 s wait. If the wait merely resumed, 0.5 s would be left after
    // closing and the check at 0.7 s would already find a new fruit. It finds the first one still,
    // and the new one is there at 0.85 s.
    Play(0.3f);
    PopFlags::Pop().SetValue(true);
    EXPECT_TRUE(Fruits().stop);
    Play(2.0f);
    EXPECT_EQ(Fruits().CurFruit(), first) << "no fruit while the popup is open";
    PopFlags::Pop().SetValue(false);
    EXPECT_FALSE(Fruits().stop);
    Play(0.7f);
    EXPECT_EQ(Fruits().CurFruit(), first) << "the wait started again from the beginning";
    Play(0.15f);
    EXPECT_NE(Fruits().CurFruit(), first);
}

TEST_F(SpawnTest, pausing_freezes_every_fruit_and_resuming_releases_only_dropped_ones) {
    StartMatch();
    Play(0.85f);
    Fruit& fallen = Drop(Three_3, {1.0f, 0.0f, 0.0f});
    Fruit* held = Fruits().CurFruit();
    // This is a different flag from the one in the tests above, and it pauses the board as well.
    PopFlags::WithdrawalMainPop().SetValue(true);
    EXPECT_FALSE(fallen.Collider()->Enabled());
    EXPECT_EQ(fallen.Body()->BodyType(), RigidbodyType2D::Static);
    const float y = fallen.GetObject().Position().y;
    Play(0.5f);
    EXPECT_FLOAT_EQ(fallen.GetObject().Position().y, y);
    PopFlags::WithdrawalMainPop().SetValue(false);
    EXPECT_TRUE(fallen.Collider()->Enabled());
    // Resuming has to tell dropped fruits from the held one; switching on the collider of both
    // would free the held fruit without a tap.
    EXPECT_FALSE(held->Collider()->Enabled()) << "the held fruit stays held";
}

// ---- replacing the held fruit and rescaling ---------------------------------------------

TEST_F(SpawnTest, the_held_fruit_can_be_replaced_unless_a_spawn_is_pending) {
    StartMatch();
    LogCapture log;
    // No time has passed since the match began, so the first spawn is still pending and the
    // request is refused with an error. The same call succeeds once a fruit is held.
    Fruits().ReCreateFruit(Seven_7);
    EXPECT_TRUE(log.HasError("正在有球生成中，不能销毁"));
    Play(0.85f);
    Fruit* old = Fruits().CurFruit();
    Fruits().ReCreateFruit(Seven_7);
    ASSERT_NE(Fruits().CurFruit(), nullptr);
    EXPECT_NE(Fruits().CurFruit(), old);
    EXPECT_EQ(Fruits().CurFruit()->FruitType(), Seven_7);
    // A frame runs before counting, so that the removal of the old fruit has taken effect.
    Frame();
    EXPECT_EQ(CountOf(Seven_7), 1);
    EXPECT_EQ(Fruits().M_FruitList().size(), 1u) << "the old held fruit left the board";
}

TEST_F(SpawnTest, a_new_scale_row_rescales_every_fruit) {
    StartMatch();
    Fruit& fruit = Drop(Four_4, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(fruit.GetObject().LocalScale().x, TemplateScale(Four_4));
    DataMgr().fruitScaleDic[0] = 0.5f;
    // The scale table was written directly, so the test makes the call that applies it to fruits
    // already on the board. The new factor multiplies the template's own scale: Four_4 goes from 1
    // to 0.5 times that scale.
    Fruits().ScaleOnChanged();
    EXPECT_FLOAT_EQ(fruit.GetObject().LocalScale().x, TemplateScale(Four_4) * 0.5f);
    EXPECT_FLOAT_EQ(fruit.GetObject().LocalScale().y, TemplateScale(Four_4) * 0.5f);
}

TEST_F(SpawnTest, a_missing_template_only_takes_its_own_size_away) {
    WriteResources(kDefaultWeights, kDefaultScales, {Three_3});
    BuildScene();
    // The capture must exist before the first frame, because that is when the failed template is
    // reported.
    LogCapture log;
    Frame();
    EXPECT_TRUE(log.HasError("Prefabs/Fruits/Three_3"));
    // A size without a template yields null and not a substitute, so callers have to check the
    // result. The next call shows that other sizes still spawn.
    EXPECT_EQ(Fruits().SpawnFruit(Three_3, nomal, {}, nullptr, true), nullptr);
    Fruit* four = Fruits().SpawnFruit(Four_4, nomal, {}, nullptr, true);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->FruitType(), Four_4);
}

} // namespace
} // namespace lumora::test
