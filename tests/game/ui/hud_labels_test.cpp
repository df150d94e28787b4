// The HUD's labels and gauges follow the stored values as they change.
#include <string>

#include "engine/locale/Localization.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

// Writes stored values in GameDataManager and reads the HUD back without any refresh call, so the
// tests prove that the labels follow the values by themselves. Texts are checked straight after
// SetValue, while the slot bar moves over time and needs Play before its end position can be read.
// The later tests cover missing input: no slot maximum, no coin target, goods without a name and a
// text that has no translation.
class HudLabelsTest : public MainHudFixture {};

TEST_F(HudLabelsTest, LabelsFollowTheStoredValuesLive) {
    GameDataManager& data = GameDataManager::Instance();
    data.score.SetValue(1280);
    data.maxFruitNumber.SetValue(3);
    data.NextNeedCoin.SetValue(1000);
    data.coinNumber.SetValue(350);
    data.RP.SetValue("Gift card");
    data.slotProgressMax.SetValue(30);
    data.slotProgressCumulative.SetValue(12);

    EXPECT_EQ(Label("ScoreText"), "1280");
    EXPECT_EQ(Label("DurianCountText"), "3");
    EXPECT_EQ(Label("BubbleGaugeText"), "350/1,000"); // grouped as the reward card writes it
    EXPECT_FLOAT_EQ(Bar("BubbleGauge"), 0.35f);
    EXPECT_NEAR(BarDrawn("BubbleGauge"), 0.35f, 1e-4f);
    EXPECT_EQ(Label("BubbleText"), Localization::Format("withdrawal/optimization_1", "Gift card"));
    EXPECT_EQ(Label("GaugeText"), "12 / 30");
    // The sentence gives what is still missing, 30 - 12 = 18, while the gauge gives both stored
    // numbers.
    EXPECT_EQ(Label("ProgressText"), Localization::Format("SlotsSliderText", 18));
    // The slot bar moves there over one second.
    Play(0.5f);
    // Half way through, the bar need only lie between its start and 12 / 30 = 0.4, which leaves
    // the curve of the move open.
    EXPECT_GT(Bar("Progress"), 0.0f);
    EXPECT_LT(Bar("Progress"), 0.4f);
    EXPECT_NEAR(BarDrawn("Progress"), Bar("Progress"), 1e-3f);
    Play(0.6f);
    EXPECT_NEAR(Bar("Progress"), 0.4f, 1e-4f);
    EXPECT_NEAR(BarDrawn("Progress"), 0.4f, 1e-3f);
}

TEST_F(HudLabelsTest, OtherValuesChangingKeepTheSlotBarsMoveGoing) {
    GameDataManager& data = GameDataManager::Instance();
    data.slotProgressMax.SetValue(10);
    // Lets any move started by the new maximum finish, so the timing below belongs to the
    // cumulative value alone.
    Play(1.1f);
    data.slotProgressCumulative.SetValue(5);
    Play(0.5f);
    // If these changes restarted the move, only 0.6 s of it would have run by the check and the
    // bar would still be short of 0.5.
    data.coinNumber.SetValue(40);
    data.score.SetValue(90);
    Play(0.6f); // one second after the slot's change: there, not a second after the coins'
    EXPECT_NEAR(Bar("Progress"), 0.5f, 1e-4f);
}

// stillNeeded is max - cumulative but at least 0, and fill is cumulative / max held to at most 1:
// 35 of 30 gives 0 and 1.0. Without a maximum both are 0.
struct SlotCase {
    int cumulative;
    int max;
    int stillNeeded;
    float fill;
};

TEST_F(HudLabelsTest, SlotTextNeverGoesNegativeAndAnEmptyMaximumLeavesTheBarEmpty) {
    const SlotCase cases[] = {
        {12, 30, 18, 0.4f},
        {35, 30, 0, 1.0f}, // past the maximum: "0", never a negative count
        {0, 0, 0, 0.0f},   // no maximum yet: an empty bar, not a NaN fill
        {5, 0, 0, 0.0f},
    };
    GameDataManager& data = GameDataManager::Instance();
    for (const SlotCase& c : cases) {
        // The two values arrive one after the other, so the HUD briefly sees a mixed pair, such as
        // a maximum of 0 with the earlier 35. Play then lets the bar settle on the final pair.
        data.slotProgressMax.SetValue(c.max);
        data.slotProgressCumulative.SetValue(c.cumulative);
        Play(1.1f);
        EXPECT_EQ(Label("ProgressText"), Localization::Format("SlotsSliderText", c.stillNeeded)) << c.cumulative << "/" << c.max;
        EXPECT_NEAR(Bar("Progress"), c.fill, 1e-4f) << c.cumulative << "/" << c.max;
        // This counter shows the stored numbers uncorrected, so past the maximum it reads "35 /
        // 30".
        EXPECT_EQ(Label("GaugeText"), std::to_string(c.cumulative) + " / " + std::to_string(c.max));
    }
}

TEST_F(HudLabelsTest, WithoutACoinTargetTheBubbleGaugeHidesAndTheGoodsNameStays) {
    GameDataManager& data = GameDataManager::Instance();
    data.NextNeedCoin.SetValue(500);
    data.coinNumber.SetValue(100);
    ASSERT_TRUE(Shown("BubbleGauge"));
    // Zero and a negative target both mean that there is nothing to measure against.
    for (const int target : {0, -5}) {
        data.NextNeedCoin.SetValue(target);
        EXPECT_FALSE(Shown("BubbleGauge")) << target;
    }
    data.RP.SetValue("Phone top-up");
    EXPECT_EQ(Label("BubbleText"), Localization::Format("withdrawal/optimization_1", "Phone top-up"));
    data.NextNeedCoin.SetValue(400);
    EXPECT_TRUE(Shown("BubbleGauge"));
    EXPECT_EQ(Label("BubbleGaugeText"), "100/400");
}

TEST_F(HudLabelsTest, GoodsWithoutANameLeaveTheBubbleEmptyInEveryLanguage) {
    GameDataManager& data = GameDataManager::Instance();
    for (const char* language : {"English", "Thai language", "Russian"}) {
        Localization::SetLanguage(language);
        // Puts a sentence in the bubble first in each round, so the empty text below shows that it
        // was really cleared.
        data.RP.SetValue("Gift card");
        EXPECT_EQ(Label("BubbleText"), Localization::Format("withdrawal/optimization_1", "Gift card")) << language;
        LogCapture log;
        data.RP.SetValue("");
        EXPECT_EQ(Label("BubbleText"), "") << language; // no sentence without its subject
        EXPECT_TRUE(log.HasLine("BubbleText: the goods have no name yet")) << language;
    }
}

TEST_F(HudLabelsTest, AMissingGoodsTextIsLoggedAndTheBubbleKeepsItsOldText) {
    GameDataManager& data = GameDataManager::Instance();
    data.RP.SetValue("Gift card");
    const std::string shown = Label("BubbleText");
    // Without this the final comparison could pass on a bubble that was empty all along.
    ASSERT_NE(shown.find("Gift card"), std::string::npos);
    // Removes the loaded texts, so the lookup for the next name has to fail.
    Localization::Clear();
    LogCapture log;
    data.RP.SetValue("Phone top-up");
    EXPECT_TRUE(log.HasError("翻译不全"));
    EXPECT_EQ(Label("BubbleText"), shown);
}

TEST_F(HudLabelsTest, TheCashOutGuideFollowsFirstAchievement) {
    GameDataManager& data = GameDataManager::Instance();
    data.firstAchievement.SetValue(true);
    EXPECT_TRUE(Shown("FirstAchievementGuide"));
    data.firstAchievement.SetValue(false);
    EXPECT_FALSE(Shown("FirstAchievementGuide"));
}

} // namespace
} // namespace lumora::test
