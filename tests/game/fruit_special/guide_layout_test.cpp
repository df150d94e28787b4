// The first-play layout as shipped ("Prefabs/GuideFruit" over the shipped
// fruit templates): frozen in place, and a chain that straight drops of the
// opening sequence carry up to the durian.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/bootstrap/EngineComponents.h"
#include "engine/resources/Resources.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/GuideFruit.h"
#include "tests/game/fruit/BoardFixture.h"

namespace lumora::test {
namespace {

class GuideLayoutTest : public BoardFixture {
protected:
    void SetUp() override {
        Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
        if (!Resources::HasTemplate(LumoraConfig::GUIDE_FRUIT_PREFAB_PATH) ||
            !Resources::HasTemplate(std::string(LumoraConfig::FRUIT_PREFAB_PATH) + "Ten_10")) {
            GTEST_SKIP() << "the shipped layout or fruit templates are not in resources/ yet";
        }
        RegisterEngineComponents();
        RegisterTemplateComponents();
        SetGuidePending(true);
        BuildScene();
        Frame();
    }

    static std::vector<Fruit*> LayoutFruits() {
        std::vector<Fruit*> fruits;
        if (!Fruits().m_GuideFruit) return fruits;
        for (const auto& child : Fruits().m_GuideFruit->GetObject().Children()) {
            if (Fruit* fruit = child->GetComponent<Fruit>()) fruits.push_back(fruit);
        }
        return fruits;
    }
    // Drops the held fruit where it is, as a tap on the board does while the guide holds it still.
    void DropHeld() { Tap({0.0f, 0.0f, 0.0f}); }
};

TEST_F(GuideLayoutTest, TheLayoutHoldsOneFrozenFruitOfEverySizeBelowTheDurian) {
    DataMgr().loadFinish.SetValue(1);
    const std::vector<Fruit*> fruits = LayoutFruits();
    std::map<FruitSeriesType, int> sizes;
    for (Fruit* fruit : fruits) {
        ++sizes[fruit->FruitType()];
        EXPECT_TRUE(fruit->freeze) << FruitSeriesTypeName(fruit->FruitType());
        EXPECT_TRUE(fruit->M_fall());
        EXPECT_TRUE(fruit->GetObject().ActiveInHierarchy());
    }
    EXPECT_EQ(fruits.size(), 10u);
    for (int size = One_1; size < Eleven_11; ++size) {
        EXPECT_EQ(sizes[static_cast<FruitSeriesType>(size)], 1) << FruitSeriesTypeName(static_cast<FruitSeriesType>(size));
    }
}

TEST_F(GuideLayoutTest, FrozenFruitsStayPutAndNothingMergesBeforeTheFirstDrop) {
    DataMgr().loadFinish.SetValue(1);
    std::vector<std::pair<Fruit*, Vec3>> before;
    for (Fruit* fruit : LayoutFruits()) before.emplace_back(fruit, fruit->GetObject().Position());
    ASSERT_FALSE(before.empty());
    Play(3.0f);
    for (const auto& [fruit, at] : before) {
        const Vec3 now = fruit->GetObject().Position();
        EXPECT_NEAR(now.x, at.x, 1e-4f) << FruitSeriesTypeName(fruit->FruitType());
        EXPECT_NEAR(now.y, at.y, 1e-4f) << FruitSeriesTypeName(fruit->FruitType());
    }
    EXPECT_EQ(LayoutFruits().size(), before.size()) << "no two layout fruits may touch and merge";
    EXPECT_TRUE(Fruits().FirstPrefabricatedFruitGuide());
}

TEST_F(GuideLayoutTest, StraightDropsOfTheOpeningSequenceSetOffAChainThatReachesTheDurian) {
    DataMgr().loadFinish.SetValue(1);
    LogCapture log;
    const std::vector<FruitSeriesType> opening{One_1, Two_2, One_1, One_1, Two_2};
    bool durian = false;
    for (std::size_t drop = 0; drop < opening.size() && !durian; ++drop) {
        Play(GameConfig::FRUIT_SPAWN_INTERVAL_TIME + 0.2f);
        Fruit* held = Fruits().CurFruit();
        ASSERT_NE(held, nullptr) << "drop " << drop;
        EXPECT_EQ(held->FruitType(), opening[drop]) << "drop " << drop;
        DropHeld();
        // Long enough for a whole chain: ten merges a queue step apart.
        for (int frame = 0; frame < 5 * 60 && !durian; ++frame) {
            Frame();
            durian = Fruits().firstFruitGuideEleven_11;
        }
    }
    EXPECT_TRUE(durian) << "the chain stopped before the durian";
    EXPECT_FALSE(Fruits().FirstPrefabricatedFruitGuide()) << "the durian ends the guide";
    EXPECT_TRUE(log.HasLine("FruitManager:引导已结束！"));
    EXPECT_FALSE(log.HasError("FruitManager:初始预制水果未被合成！")) << "every layout fruit was merged";
    for (const char* size : {"Two_2", "Five_5", "Eleven_11"}) {
        EXPECT_TRUE(log.HasLine(std::string(size) + " 冻上了，but 带碰撞")) << size << " made frozen from frozen fruits";
    }
}

} // namespace
} // namespace lumora::test
