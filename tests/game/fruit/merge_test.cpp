// Merge requests of the fruits and their resolution by the fruit manager.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "game/data/DataUser.h"
#include "game/fruit/board/EffectManager.h"
#include "game/fruit/board/ScoreManager.h"
#include "game/fruit/special/CollectionControl.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "tests/game/fruit/BoardFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {
namespace {

class MergeTest : public BoardFixture {
protected:
    void SetUp() override { StartMatch(); }

    // Catches the requests of a fruit instead of the fruit manager.
    void Record(Fruit& fruit) {
        // Replacing the callback keeps the manager out of it: nothing is merged, and the fruits
        // stay as the request left them. Requests of several fruits go into one vector.
        fruit.m_OnCompoundAction = [this](const FruitListPtr& group) { m_Requests.push_back(group); };
    }
    // Order matters to the manager, which pairs neighbours in the group, so the tests list the
    // fruits in the order they want them paired.
    static FruitListPtr Group(std::initializer_list<Fruit*> fruits) {
        auto group = std::make_shared<FruitList>();
        for (Fruit* f : fruits) group->emplace_back(f);
        return group;
    }
    static int Score() { return GameManager::Instance().M_ScoreManager()->Score(); }

    std::vector<FruitListPtr> m_Requests;
};

// ---- requests -----------------------------------------------------------------------

TEST_F(MergeTest, two_equal_fruits_that_touch_send_one_request_after_the_settle_time) {
    Fruit& a = Place(Four_4, {-0.4f, 0.0f, 0.0f});
    Fruit& b = Place(Four_4, {0.4f, 0.0f, 0.0f});
    Record(a);
    Record(b);
    Frame(); // contact begins
    EXPECT_TRUE(m_Requests.empty());
    Play(0.1f);
    // Both fruits record into the same vector, so a size of 1 means that just one of the pair
    // asked and marked its partner as well as itself.
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(m_Requests[0]->size(), 2u);
    EXPECT_TRUE(a.compounded);
    EXPECT_TRUE(b.compounded);
    Play(1.0f);
    EXPECT_EQ(m_Requests.size(), 1u) << "a fruit asks once until it is reset";
}

struct NoRequestCase {
    std::string name;
    FruitSeriesType left;
    FruitSeriesType right;
};

class NoRequestTest : public MergeTest, public ::testing::WithParamInterface<NoRequestCase> {};

TEST_P(NoRequestTest, touching_fruits_that_never_merge) {
    Fruit& a = Place(GetParam().left, {-0.4f, 0.0f, 0.0f});
    Fruit& b = Place(GetParam().right, {0.4f, 0.0f, 0.0f});
    Record(a);
    Record(b);
    Play(1.0f);
    // Rules out a pass for the wrong reason: the fruits do touch, so it is their type that holds
    // back the request.
    EXPECT_TRUE(a.Collider()->IsTouching(*b.Collider()));
    EXPECT_TRUE(m_Requests.empty());
    EXPECT_FALSE(a.compounded);
    EXPECT_FALSE(b.compounded);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NoRequestTest,
                         ::testing::Values(NoRequestCase{"two_durians", Eleven_11, Eleven_11},
                                           NoRequestCase{"different_sizes", Three_3, Four_4}),
                         CaseName{});

TEST_F(MergeTest, a_fragment_fruit_merges_with_an_ordinary_fruit_of_its_size) {
    Place(Five_5, {-0.4f, 0.0f, 0.0f});
    Fruit& fragment = Place(Five_5, {0.4f, 0.0f, 0.0f});
    fragment.m_FruitSpecialType = FruitSpecialType::Fragment;
    LogCapture log;
    Play(0.2f);
    EXPECT_EQ(CountOf(Five_5), 0);
    EXPECT_EQ(CountOf(Six_6), 1);
    // It never counted as on the board (the exchange is off), so the count stays at 0.
    EXPECT_TRUE(log.HasError("FruitManager:if(m_SpecialFruitManager.M_senceNum<0)"));
    EXPECT_EQ(Driver().M_SpecialFruitManager()->M_senceNum(), 0);
}

TEST_F(MergeTest, a_fruit_touching_two_equal_fruits_asks_with_all_three) {
    Fruit& left = Place(Two_2, {-0.5f, 0.0f, 0.0f});
    Fruit& middle = Place(Two_2, {0.0f, 0.0f, 0.0f});
    Fruit& right = Place(Two_2, {0.5f, 0.0f, 0.0f});
    // Only the middle fruit asks, so its list is what reaches the manager.
    left.m_OnCompoundAction = nullptr;
    right.m_OnCompoundAction = nullptr;
    Record(middle);
    Play(0.1f);
    ASSERT_EQ(m_Requests.size(), 1u);
    const FruitList& group = *m_Requests[0];
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[1].Get(), &middle) << "first partner, self, second partner";
    EXPECT_TRUE((group[0].Get() == &left && group[2].Get() == &right) ||
                (group[0].Get() == &right && group[2].Get() == &left));
    // Both sides hold one shared list, so a change the fruit makes to it after asking is seen by
    // whoever received the request, and the other way round.
    EXPECT_EQ(m_Requests[0], middle.waitForCompound) << "the fruit's own list, not a copy";
}

TEST_F(MergeTest, a_request_nobody_answers_is_cleared_after_three_seconds_and_asked_again) {
    Fruit& a = Place(Three_3, {-0.4f, 0.0f, 0.0f});
    Fruit& b = Place(Three_3, {0.4f, 0.0f, 0.0f});
    Record(a);
    Record(b);
    Play(0.1f);
    ASSERT_EQ(m_Requests.size(), 1u);
    LogCapture log;
    // This reaches 2.9 seconds, just short of the limit; the next step passes 3, and 0.2 seconds
    // later a fruit has asked again.
    Play(2.8f);
    EXPECT_TRUE(a.compounded);
    Play(0.2f);
    // The asking fruit adds itself after its first partner, so in a group of two it is the last
    // entry. Which of the two asks is not fixed. The two errors say that the fruit should have
    // merged but did not, and that compounded and startWait are reset.
    const int asker = m_Requests[0]->back().Get() == &a ? a.id : b.id;
    EXPECT_TRUE(log.HasError("本该合成，但 未合成 id=" + std::to_string(asker) + "，compounded==true，重置 compounded"));
    EXPECT_TRUE(log.HasError("本该合成，但 未合成 id=" + std::to_string(asker) + "，cstartWait ==true，重置 startWait"));
    Play(0.2f);
    EXPECT_GE(m_Requests.size(), 2u) << "the next contact asks again";
}

// ---- resolution ------------------------------------------------------------------------

TEST_F(MergeTest, two_ten_fruits_make_a_durian_that_flies_away_and_scores_ten) {
    // Created before the merge so that the reward call is recorded in its state.
    FakeNativeSdk sdk;
    Fruit& low = Drop(Ten_10, {-0.5f, -2.0f, 0.0f});
    Fruit& high = Drop(Ten_10, {0.6f, -1.5f, 0.0f});
    low.Body()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    high.Body()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    const Vec3 lowPlace = low.GetObject().Position();
    Play(0.1f);
    ASSERT_EQ(CountOf(Eleven_11), 1);
    EXPECT_EQ(CountOf(Ten_10), 0);
    Fruit* durian = nullptr;
    for (const auto& f : Fruits().M_FruitList()) {
        if (f && f->FruitType() == Eleven_11) durian = f.Get();
    }
    ASSERT_NE(durian, nullptr);
    EXPECT_EQ(Score(), 10);
    EXPECT_TRUE(Fruits().stop) << "the board waits while the durian flies";
    EXPECT_LT(durian->GetObject().Position().Length(), lowPlace.Length() + 0.01f);
    Play(0.6f);
    EXPECT_EQ(CountOf(Eleven_11), 0) << "it arrived and left the board";
    EXPECT_FALSE(Fruits().stop);
    EXPECT_EQ(DataUser::CountMaxFruit(), 1);
    // The report lags behind the arrival, because durians that arrive close together are gathered
    // into one call; this wait covers the gathering time.
    Play(0.6f);
    const std::vector<std::string> rewards = CallsOf(sdk.state->calls, "coinReward");
    ASSERT_EQ(rewards.size(), 1u);
    // The 1 is the number of durians gathered; two collected together give 2 in the same field.
    EXPECT_EQ(rewards[0], "coinReward|boom_durian||0.000000||1|0|coinReward_boom_durian");
}

TEST_F(MergeTest, the_merged_fruit_appears_at_the_lower_place_falling) {
    Fruit& high = Place(Six_6, {0.3f, 0.4f, 0.0f});
    Fruit& low = Place(Six_6, {-0.3f, -0.4f, 0.0f});
    const Vec3 lowPlace = low.GetObject().Position();
    // The higher fruit comes first in the group, so the position of the new fruit must come from
    // comparing heights and not from the order.
    Fruits().CompoundHandle(Group({&high, &low}));
    ASSERT_EQ(CountOf(Seven_7), 1);
    Fruit* merged = Fruits().M_FruitList().back().Get();
    EXPECT_EQ(merged->GetObject().Position(), lowPlace);
    EXPECT_TRUE(merged->M_fall());
    EXPECT_TRUE(merged->Collider()->Enabled());
    EXPECT_EQ(DataMgr().maxFruitType, Seven_7);
    // The points go by the size that merged, not the one created: one more than its enum value.
    EXPECT_EQ(Score(), 1 + Six_6);
}

TEST_F(MergeTest, a_group_of_three_makes_two_fruits_of_the_next_size) {
    Fruit& a = Place(Two_2, {-1.0f, 0.0f, 0.0f});
    Fruit& b = Place(Two_2, {0.0f, 0.0f, 0.0f});
    Fruit& c = Place(Two_2, {1.0f, 0.0f, 0.0f});
    // The neighbours a-b and b-c are each merged, so three fruits give two new ones, with b used
    // in both.
    Fruits().CompoundHandle(Group({&a, &b, &c}));
    Frame();
    EXPECT_EQ(CountOf(Two_2), 0);
    EXPECT_EQ(CountOf(Three_3), 2);
}

TEST_F(MergeTest, two_groups_in_one_frame_are_resolved_a_fifth_of_a_second_apart) {
    Fruit& a = Place(One_1, {-2.0f, 0.0f, 0.0f});
    Fruit& b = Place(One_1, {-1.5f, 0.0f, 0.0f});
    Fruit& c = Place(Four_4, {1.0f, -2.0f, 0.0f});
    Fruit& d = Place(Four_4, {2.0f, -2.0f, 0.0f});
    Fruits().OnCompoundAction(Group({&a, &b}));
    Fruits().OnCompoundAction(Group({&c, &d}));
    // With no routine running, the first request is resolved inside the call, and the second group
    // waits in the queue. The checks at 0.15 and 0.25 seconds bracket the gap of 0.2.
    EXPECT_EQ(CountOf(Two_2), 1) << "the first group at once";
    EXPECT_EQ(CountOf(Five_5), 0);
    Play(0.15f);
    EXPECT_EQ(CountOf(Five_5), 0);
    Play(0.1f);
    EXPECT_EQ(CountOf(Five_5), 1);
}

TEST_F(MergeTest, a_fruit_whose_partner_merged_away_is_reset_to_merge_again) {
    Fruit& a = Place(Three_3, {-1.0f, 0.0f, 0.0f});
    Fruit& b = Place(Three_3, {0.0f, 0.0f, 0.0f});
    Fruit& c = Place(Three_3, {1.5f, 0.0f, 0.0f});
    // These are the marks of a fruit that has already asked. The manager has to clear them when
    // the merge falls through, or c could not ask again straight away.
    c.compounded = true;
    c.startWait = true;
    LogCapture log;
    Fruits().OnCompoundAction(Group({&a, &b}));
    // b is used up by the first group, so a fifth of a second later this one has just c left,
    // fewer than the two a merge needs.
    Fruits().OnCompoundAction(Group({&b, &c}));
    Play(0.25f);
    EXPECT_TRUE(log.HasError("FruitManager:本该合成，but n<2 "));
    EXPECT_EQ(CountOf(Three_3), 1);
    EXPECT_FALSE(c.compounded);
    EXPECT_FALSE(c.startWait);
}

TEST_F(MergeTest, the_last_fruit_of_a_broken_group_stays_on_the_board) {
    Fruit& a = Place(Three_3, {-1.0f, 0.0f, 0.0f});
    Fruit& b = Place(Three_3, {0.0f, 0.0f, 0.0f});
    Fruit& c = Place(Three_3, {1.0f, 0.0f, 0.0f});
    // b is the middle link: without it both pairs, a-b and b-c, are broken, and a and c are not
    // paired with each other across the gap.
    Fruits().DestroyFruit(&b);
    c.compounded = true;
    Fruits().CompoundHandle(Group({&a, &b, &c}));
    Frame();
    EXPECT_EQ(CountOf(Three_3), 2) << "a and c were not merged, so neither leaves";
    EXPECT_EQ(CountOf(Four_4), 0);
    EXPECT_FALSE(c.compounded);
}

TEST_F(MergeTest, a_merged_fruit_whose_next_partner_vanished_leaves_with_its_merge) {
    Fruit& a = Place(Three_3, {-1.5f, 0.0f, 0.0f});
    Fruit& b = Place(Three_3, {-0.5f, 0.0f, 0.0f});
    Fruit& c = Place(Three_3, {0.5f, 0.0f, 0.0f});
    Fruit& d = Place(Three_3, {1.5f, 0.0f, 0.0f});
    Fruits().DestroyFruit(&c);
    // With c gone, the pairs are a-b, which merges, and b-c and c-d, which cannot. b must still
    // leave the board although its second pair failed, or it would remain beside the fruit made
    // from it.
    Fruits().CompoundHandle(Group({&a, &b, &c, &d}));
    Frame();
    EXPECT_EQ(CountOf(Four_4), 1) << "a with b";
    EXPECT_EQ(CountOf(Three_3), 1) << "b went into the new fruit; only d, never paired, stays";
}

TEST_F(MergeTest, a_fruit_outside_the_board_list_is_taken_back_and_merged) {
    Fruit& a = Place(Five_5, {-0.5f, 0.0f, 0.0f});
    Fruit& b = Place(Five_5, {0.5f, 0.0f, 0.0f});
    // Takes b off the list but leaves its object in the scene, so the manager has to put it back
    // before merging it.
    std::erase_if(Fruits().m_FruitList, [&](const Ref<Fruit>& f) { return f.Get() == &b; });
    LogCapture log;
    Fruits().CompoundHandle(Group({&a, &b}));
    Frame();
    EXPECT_TRUE(log.HasError("FruitManager:本该合成，!m_FruitList.Contains(fruits[i])"));
    EXPECT_EQ(CountOf(Six_6), 1);
    EXPECT_EQ(CountOf(Five_5), 0);
}

TEST_F(MergeTest, a_stalled_merge_routine_is_restarted_after_two_seconds) {
    auto clock = std::make_shared<ManualClock>();
    Services::SetClock(clock);
    Fruit& a = Place(One_1, {-0.3f, 0.0f, 0.0f});
    Fruit& b = Place(One_1, {0.3f, 0.0f, 0.0f});
    Fruits().compoundCoroutining = true; // as if a routine had stopped half way
    // 1.5 seconds ago is inside the limit of 2, so the first request is just queued. Once the
    // clock has moved on by 1 it is 2.5 seconds, and the next request restarts the routine, which
    // works off both groups.
    Fruits().lastCompoundTime = clock->UnixSeconds() - 1.5;
    Fruits().OnCompoundAction(Group({&a, &b}));
    EXPECT_EQ(CountOf(Two_2), 0) << "within two seconds the running routine is trusted";
    clock->Advance(1.0);
    Fruit& c = Place(Seven_7, {-2.0f, -3.0f, 0.0f});
    Fruit& d = Place(Seven_7, {2.0f, -3.0f, 0.0f});
    Fruits().OnCompoundAction(Group({&c, &d}));
    EXPECT_EQ(CountOf(Two_2), 1) << "the queue is worked off oldest first";
    Play(0.25f);
    EXPECT_EQ(CountOf(Eight_8), 1);
    // The clock is a global service, so the manual one is taken out before later tests run.
    Services::SetClock(nullptr);
}

// ---- feedback ---------------------------------------------------------------------------

TEST_F(MergeTest, an_isolated_merge_shows_no_combo_but_sends_the_marks_while_cash_is_on) {
    DataMgr().OnlineEarningSwitch.SetValue(true);
    Fruit& a = Place(Three_3, {-0.4f, 0.0f, 0.0f});
    Fruit& b = Place(Three_3, {0.4f, 0.0f, 0.0f});
    LogCapture log;
    Fruits().CompoundHandle(Group({&a, &b}));
    EffectManager& effects = *Driver().M_EffectManager();
    EXPECT_EQ(effects.CreatedCount(EffectManager::Compound), 1u);
    EXPECT_EQ(effects.CreatedCount(EffectManager::Circle), 1u);
    // Compound and Circle exist as soon as the call returns; the marks below are checked once the
    // combo window has closed with a single merge in it.
    Play(0.9f);
    EXPECT_EQ(effects.CreatedCount(EffectManager::Combo), 0u);
    EXPECT_EQ(effects.CreatedCount(EffectManager::Foot), 1u);
    EXPECT_EQ(effects.CreatedCount(EffectManager::Score), 1u);
    EXPECT_FALSE(log.HasLine("FruitManager:需要触发连击效果了"));
    EXPECT_EQ(DataMgr().slotProgressCumulative.Value(), 1);
}

TEST_F(MergeTest, a_merge_on_counters_at_the_integer_maximum_keeps_them_there) {
    DataMgr().OnlineEarningSwitch.SetValue(true);
    DataMgr().slotProgressCumulative.SetValue(std::numeric_limits<int>::max());
    // One below the maximum, so the points of this merge would overflow a plain int addition; the
    // score stops at the maximum instead.
    GameManager::Instance().M_ScoreManager()->SetScore(std::numeric_limits<int>::max() - 1);
    Fruit& a = Place(Three_3, {-0.4f, 0.0f, 0.0f});
    Fruit& b = Place(Three_3, {0.4f, 0.0f, 0.0f});
    Fruits().CompoundHandle(Group({&a, &b}));
    Play(0.9f);
    EXPECT_EQ(DataMgr().slotProgressCumulative.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(Score(), std::numeric_limits<int>::max());
}

TEST_F(MergeTest, four_merges_half_a_second_apart_make_one_combo_of_four) {
    DataMgr().OnlineEarningSwitch.SetValue(true);
    LogCapture log;
    for (int i = 0; i < 4; ++i) {
        const float x = -2.0f + static_cast<float>(i);
        Fruit& a = Place(One_1, {x, -3.0f, 0.0f});
        Fruit& b = Place(One_1, {x + 0.3f, -3.0f, 0.0f});
        Fruits().CompoundHandle(Group({&a, &b}));
        // A merge within the window raises the count and starts the wait anew, so half a second
        // between merges does not end the combo.
        EXPECT_EQ(Fruits().combo, i + 1);
        Play(0.5f);
    }
    Play(0.5f);
    EXPECT_FALSE(Fruits().startComboTimes);
    EXPECT_TRUE(log.HasLine("FruitManager:需要触发连击效果了，连击次数为：4"));
    // The combo is reported once, when it ends, with its full count, and the one Foot mark covers
    // all four merges.
    EXPECT_FALSE(log.HasLine("连击次数为：2"));
    EffectManager& effects = *Driver().M_EffectManager();
    EXPECT_EQ(effects.CreatedCount(EffectManager::Foot), 1u);
}

TEST_F(MergeTest, durians_collected_within_half_a_second_are_reported_together) {
    FakeNativeSdk sdk;
    Fruit& first = Place(Eleven_11, {-1.0f, -2.0f, 0.0f});
    Fruit& second = Place(Eleven_11, {1.0f, -2.0f, 0.0f});
    Fruits().BigFly(&first);
    // 0.3 seconds keeps the second durian inside the half-second gathering time, so it joins the
    // first one's report; the counter is back at 0 once that is sent.
    Play(0.3f);
    Fruits().BigFly(&second);
    Play(2.0f);
    EXPECT_EQ(CountOf(Eleven_11), 0);
    const std::vector<std::string> rewards = CallsOf(sdk.state->calls, "coinReward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], "coinReward|boom_durian||0.000000||2|0|coinReward_boom_durian");
    EXPECT_EQ(DataUser::CountMaxFruit(), 2);
    EXPECT_EQ(Fruits().durianCount, 0);
}

TEST_F(MergeTest, a_durian_without_its_animator_stays_on_the_board) {
    Fruit& durian = Place(Eleven_11, {0.0f, -2.0f, 0.0f});
    Object::Destroy(durian.collectionControl());
    Frame();
    LogCapture log;
    Fruits().BigFly(&durian);
    EXPECT_TRUE(log.HasError("FruitManager:fruit.collectionControl!=null"));
    // A refused flight must not stop the board, which would otherwise stay paused with no arrival
    // to end the pause.
    EXPECT_FALSE(Fruits().stop);
    Play(1.0f);
    EXPECT_EQ(CountOf(Eleven_11), 1);
}

} // namespace
} // namespace lumora::test
