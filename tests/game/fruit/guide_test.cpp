// The board side of the first-play guide: the ready-made layout, frozen
// merges, the watchdog and the guide's durian.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/fruit/GuideFruit.h"
#include "tests/game/fruit/BoardFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {
namespace {

// One frozen fruit of the layout at a local position under the spawn point.
nlohmann::json LayoutFruit(const FruitSeriesType size, const float x, const float y) {
    nlohmann::json fruit = FruitTemplateJson(size);
    fruit["position"] = {x, y, 0.0f};
    // The freeze flag is a property of the Fruit component, so it goes on that entry; body,
    // collider and badge stay as in the ordinary template.
    for (auto& component : fruit["components"]) {
        if (component["type"] == "Fruit") component["freeze"] = true;
    }
    return fruit;
}

// Starts a match with the guide pending and a two-fruit layout on disk. Tests then set loadFinish
// to 1, the step that brings the layout onto the board.
class GuideTest : public BoardFixture {
protected:
    void SetUp() override {
        WriteResources();
        const nlohmann::json layout = {
            {"name", "GuideFruit"},
            {"components", nlohmann::json::array({{{"type", "GuideFruit"}}})},
            {"children", nlohmann::json::array({LayoutFruit(Three_3, -1.0f, -7.0f), LayoutFruit(Four_4, 1.0f, -7.0f)})},
        };
        m_Files.Write("Prefabs/GuideFruit.json", layout.dump());
        // Replaces the returning-player default of BoardFixture, and does so before the first
        // frame, in which the match starts.
        SetGuidePending(true);
        BuildScene();
        Frame();
    }

    static FruitListPtr Group(Fruit& a, Fruit& b) {
        auto group = std::make_shared<FruitList>();
        group->emplace_back(&a);
        group->emplace_back(&b);
        return group;
    }
    // Gives the first live fruit of that size in list order, or null. Emptied references and
    // destroyed fruits can still be in the list, so both are skipped.
    static Fruit* OfSize(const FruitSeriesType size) {
        for (const auto& fruit : Fruits().M_FruitList()) {
            if (fruit && !fruit->GetObject().IsDestroyed() && fruit->FruitType() == size) return fruit.Get();
        }
        return nullptr;
    }
};

TEST_F(GuideTest, a_returning_player_skips_the_guide_and_gets_no_layout) {
    // The pending flag is still set here, so it is the 30 coins that mark a returning player. They
    // must be in place before loadFinish triggers the decision.
    DataMgr().coinNumber.SetValue(30);
    DataMgr().loadFinish.SetValue(1);
    EXPECT_FALSE(Fruits().FirstPrefabricatedFruitGuide());
    EXPECT_FALSE(Fruits().m_GuideFruit);
    EXPECT_TRUE(DataMgr().isShowReward);
}

TEST_F(GuideTest, the_layout_joins_the_board_frozen_when_loading_finishes) {
    DataMgr().loadFinish.SetValue(1);
    ASSERT_TRUE(Fruits().m_GuideFruit);
    EXPECT_EQ(Fruits().m_GuideFruit->GetObject().Parent(), Fruits().m_SpawnFruitPosTrans.Get());
    EXPECT_FALSE(DataMgr().isShowReward);
    Fruit* three = OfSize(Three_3);
    Fruit* four = OfSize(Four_4);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(three->id, 1);
    EXPECT_EQ(four->id, 2);
    EXPECT_TRUE(three->M_fall());
    EXPECT_TRUE(three->Collider()->Enabled());
    EXPECT_TRUE(three->freeze);
    const Vec3 before = three->GetObject().Position();
    // The spawn point is at y 4 and the layout fruit at local y -7, which puts it at world y -3.
    EXPECT_FLOAT_EQ(before.y, 4.0f - 7.0f);
    Play(1.0f);
    EXPECT_EQ(three->GetObject().Position(), before) << "held in place by its locks";
    Play(0.1f);
    ASSERT_NE(Fruits().CurFruit(), nullptr);
    EXPECT_EQ(Fruits().CurFruit()->id, 3) << "ids go on after the layout";
}

TEST_F(GuideTest, a_merge_with_a_frozen_fruit_stays_frozen_and_the_watchdog_ends_the_guide) {
    DataMgr().loadFinish.SetValue(1);
    Fruit* three = OfSize(Three_3);
    ASSERT_NE(three, nullptr);
    Fruit& dropped = Drop(Three_3, {-1.0f, -2.5f, 0.0f});
    // Hands the pair over directly instead of waiting for a physics contact, so the moment of the
    // merge is known.
    Fruits().CompoundHandle(Group(*three, dropped));
    // The result is the last entry of the board list. OfSize(Four_4) would not do here, because
    // the layout has a Four_4 of its own.
    Fruit* merged = Fruits().M_FruitList().back().Get();
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->FruitType(), Four_4);
    EXPECT_TRUE(merged->freeze);
    EXPECT_TRUE(Fruits().FirstPrefabricatedFruitGuide());
    EXPECT_EQ(FruitManager::compoundTimes, 0) << "guide merges are not counted";
    EXPECT_EQ(DataMgr().maxFruitType, One_1) << "nor raise the largest size";
    LogCapture log;
    // Brackets the watchdog: the guide is still on after 114 frames (1.9 s) and must be over 12
    // frames later, at 2.1 s.
    Play(1.9f);
    EXPECT_TRUE(Fruits().FirstPrefabricatedFruitGuide());
    Play(0.2f);
    EXPECT_FALSE(Fruits().FirstPrefabricatedFruitGuide());
    EXPECT_TRUE(log.HasError("FruitManager:初始预制水果未被合成！fruit:Four_4"));
    // Ending the guide must thaw the whole board, including the layout's Four_4 that took no part
    // in the merge.
    for (const auto& fruit : Fruits().M_FruitList()) {
        if (fruit) {
            EXPECT_FALSE(fruit->freeze) << FruitSeriesTypeName(fruit->FruitType());
        }
    }
    EXPECT_FALSE(DataMgr().isShowReward) << "offers stay off until a durian is collected";
}

TEST_F(GuideTest, a_guide_merge_without_a_frozen_partner_ends_the_guide_at_once) {
    DataMgr().loadFinish.SetValue(1);
    Fruit& a = Drop(Two_2, {-2.0f, 0.0f, 0.0f});
    Fruit& b = Drop(Two_2, {-1.6f, 0.0f, 0.0f});
    LogCapture log;
    // Neither fruit is frozen, so the guide ends inside this call, with no frames played and no
    // wait for the watchdog.
    Fruits().CompoundHandle(Group(a, b));
    EXPECT_FALSE(Fruits().FirstPrefabricatedFruitGuide());
    EXPECT_TRUE(log.HasError("FruitManager:初始预制水果未被合成！fruit:Three_3"));
    // The layout's Three_3 joined the list before the merged one, so OfSize finds that one: this
    // checks that the layout is thawed.
    EXPECT_FALSE(OfSize(Three_3)->freeze);
}

TEST_F(GuideTest, the_chain_reaching_the_durian_ends_the_guide_with_the_new_player_report) {
    // Installed before the merge so that the bridge calls it leads to are recorded.
    FakeNativeSdk sdk;
    DataMgr().loadFinish.SetValue(1);
    Fruit& a = Place(Ten_10, {0.0f, -2.0f, 0.0f});
    // One frozen partner keeps this merge part of the guide. With none, the guide would end with
    // the error checked in the previous test.
    a.OnFreeze();
    Fruit& b = Place(Ten_10, {1.2f, -2.0f, 0.0f});
    LogCapture log;
    Fruits().CompoundHandle(Group(a, b));
    EXPECT_FALSE(Fruits().FirstPrefabricatedFruitGuide());
    EXPECT_TRUE(Fruits().firstFruitGuideEleven_11);
    EXPECT_TRUE(log.HasLine("FruitManager:引导已结束！"));
    // Three seconds outlast the watchdog of about two, so a late error would show up, and they
    // leave time for the durian to be collected, which turns offers back on.
    Play(3.0f);
    EXPECT_FALSE(log.HasError("fruit:Eleven_11"));
    EXPECT_TRUE(DataMgr().isShowReward);
    const std::vector<std::string> rewards = CallsOf(sdk.state->calls, "coinReward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], "coinReward|newer_durian||0.000000||1|0|coinReward_newer_durian");
}

} // namespace
} // namespace lumora::test
