// The HUD's exchange and star panels over the real match: hidden while the
// exchange is off (as every launch leaves it), and, once on, the durians
// towards the exchange, the stars and the star countdown.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ExchangeData.h"
#include "game/data/GameDataMgr.h"
#include "game/ui/ExchangeMainUI.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/StarMainUI.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Loads the match and runs one frame before each test, so the HUD can be searched by object name.
class ExchangePanelsTest : public MatchSceneFixture {
protected:
    ExchangePanelsTest() {
        LoadMatch();
        Frame();
    }
    // Null when there is no HUD or no descendant of that name.
    static Object* Hud(const char* name) {
        MainUIManager* hud = MainUIManager::Current();
        return hud != nullptr ? hud->GetObject().FindDescendant(name) : nullptr;
    }
    static std::string Label(const char* panel, const char* name) {
        Object* part = Hud(panel) != nullptr ? Hud(panel)->FindDescendant(name) : nullptr;
        Text* text = part != nullptr ? part->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
};

TEST(StarTimeTextTest, MinutesAndSecondsWithoutLeadingZeros) {
    // 65 seconds is 1 minute and 5 seconds, and neither part is padded.
    EXPECT_EQ(StarMainUI::TimeText(65), "1:5");
    EXPECT_EQ(StarMainUI::TimeText(600), "10:0");
    EXPECT_EQ(StarMainUI::TimeText(9), "0:9");
}

TEST_F(ExchangePanelsTest, BothPanelsStayHiddenWhileTheExchangeIsOff) {
    ASSERT_NE(Hud("ExchangePanel"), nullptr);
    ASSERT_NE(Hud("StarPanel"), nullptr);
    // The switch is checked as well, so the hidden panels are tied to the exchange being off.
    EXPECT_FALSE(ExchangeData::Instance().exchangeSwitch.Value());
    EXPECT_FALSE(Hud("ExchangePanel")->ActiveSelf());
    EXPECT_FALSE(Hud("StarPanel")->ActiveSelf());
}

TEST_F(ExchangePanelsTest, OnceOnTheExchangePanelCountsDuriansTowardsItsTargetThenOpens) {
    ExchangeData& exchange = ExchangeData::Instance();
    exchange.exchangeSwitch.SetValue(true);
    Frame();
    ASSERT_TRUE(Hud("ExchangePanel")->ActiveSelf());
    // No frame runs between setting a value and reading the labels, so the panel has to refresh
    // within SetValue.
    GameDataManager::Instance().maxFruitNumber.SetValue(4);
    EXPECT_EQ(Label("ExchangePanel", "m_gaugeXText"), "4 / 10");
    EXPECT_EQ(Label("ExchangePanel", "m_tips"), "需要10个榴莲获得奖励");
    EXPECT_FALSE(Hud("ExchangePanel")->FindDescendant("m_exchangeBtn")->GetComponent<Button>()->Interactable());
    // Reaching the target of 10 changes three things together: the tip, the button, which can now
    // be pressed, and the gauge, which goes away.
    GameDataManager::Instance().maxFruitNumber.SetValue(10);
    EXPECT_EQ(Label("ExchangePanel", "m_tips"), "收集碎片领取奖励");
    EXPECT_TRUE(Hud("ExchangePanel")->FindDescendant("m_exchangeBtn")->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(Hud("ExchangePanel")->FindDescendant("m_gaugeX")->ActiveSelf());
    // Switching off hides the panel at once, again with no frame in between.
    exchange.exchangeSwitch.SetValue(false);
    EXPECT_FALSE(Hud("ExchangePanel")->ActiveSelf());
}

TEST_F(ExchangePanelsTest, TheStarCountdownRunsOnTheExchangeDataAndHidesAtZero) {
    ExchangeData& exchange = ExchangeData::Instance();
    exchange.exchangeSwitch.SetValue(true);
    Frame();
    exchange.collectStar.SetValue(3);
    exchange.needMaxStar.SetValue(5);
    EXPECT_EQ(Label("StarPanel", "m_gaugeXText"), "3 / 5");
    // Setting the time is what starts the countdown; the test calls nothing else to set it going.
    exchange.starCountDownTime.SetValue(3);
    EXPECT_EQ(Label("StarPanel", "m_timeText"), "0:3");
    EXPECT_TRUE(StarMainUI::countDownTimeStart);
    // Slightly more than three seconds, so the last step to zero is surely taken.
    Play(3.2f);
    EXPECT_EQ(exchange.starCountDownTime.Value(), 0);
    EXPECT_FALSE(Hud("StarPanel")->FindDescendant("m_timeText")->ActiveSelf());
    // The flag is static and so outlives the panel; the countdown has to lower it when it ends.
    EXPECT_FALSE(StarMainUI::countDownTimeStart);
}

} // namespace
} // namespace lumora::test
