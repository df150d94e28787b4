// The HUD's entry buttons open their popups through the popup manager, or
// are refused with the manager's line; the cash-out button asks the server
// for its goods only while online earning is on.
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

class HudButtonsTest : public MainHudFixture {};

TEST_F(HudButtonsTest, SettingsOpensItsPopupWhateverTheEarningSwitch) {
    GameDataManager::Instance().OnlineEarningSwitch.SetValue(false);
    ButtonOf("SettingBtn").Click();
    EXPECT_TRUE(IsOpen("SettingPopUPView"));
}

TEST_F(HudButtonsTest, CashOutWithEarningOffOnlyLogs) {
    GameDataManager::Instance().OnlineEarningSwitch.SetValue(false);
    GameDataManager::Instance().firstAchievement.SetValue(true);
    LogCapture log;
    Hud().GetMoneyButtonOnClick();
    EXPECT_TRUE(log.HasError("没有网赚"));
    EXPECT_TRUE(Calls("queryGoods").empty());
    EXPECT_TRUE(GameDataManager::Instance().firstAchievement.Value());
}

TEST_F(HudButtonsTest, CashOutAsksForTheGoodsAndEndsTheFirstAchievementGuide) {
    GameDataManager::Instance().firstAchievement.SetValue(true);
    ASSERT_TRUE(Shown("FirstAchievementGuide"));
    LogCapture log;
    ButtonOf("GetMoneyBtn").Click();
    // The small waiting overlay shows until the goods answer comes.
    EXPECT_TRUE(IsOpen("PopLoadingView"));
    ASSERT_EQ(Calls("queryGoods").size(), 1u);
    EXPECT_EQ(Calls("queryGoods")[0], "queryGoods|queryGoods_GetMoneyButtonOnClick");
    EXPECT_TRUE(UserInfoManager::Instance().isCoinOrWithdrawQueryGoods) << "the goods answer opens the cash-out screen";
    EXPECT_FALSE(Shown("FirstAchievementGuide"));
    EXPECT_FALSE(GameDataManager::Instance().firstAchievement.Value());
}

TEST_F(HudButtonsTest, TheChestIsNotClickableUntilItIsFull) {
    EXPECT_FALSE(ButtonOf("ChestButton").Interactable());
    EXPECT_TRUE(ButtonOf("SettingBtn").Interactable());
    EXPECT_TRUE(ButtonOf("GetMoneyBtn").Interactable());
}

} // namespace
} // namespace lumora::test
