// The online-earning switch: every economy entry of the HUD follows it live,
// and the SDK's switch message respects the user's stored opt-out.
#include <string>

#include "game/data/DataUser.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

// Adds nothing to MainHudFixture; the separate name groups the switch tests, which look entries up
// by object name through Shown and Label.
class HudSwitchTest : public MainHudFixture {};

constexpr const char* kEconomyEntries[] = {"GetMoneyBtn", "Bubble", "ChestButton"};

// The first loop proves the entries start visible, so their later absence can only come from the
// switch.
TEST_F(HudSwitchTest, EveryEconomyEntryHidesAndShowsWithTheSwitch) {
    GameDataManager& data = GameDataManager::Instance();
    for (const char* entry : kEconomyEntries) EXPECT_TRUE(Shown(entry)) << entry;
    // No frame runs between the change and the check, so the entries have to react inside
    // SetValue, not on a later update.
    data.OnlineEarningSwitch.SetValue(false);
    for (const char* entry : kEconomyEntries) EXPECT_FALSE(Shown(entry)) << entry;
    // Lets a frame pass while the entries are hidden, so that showing them again is also tried on
    // a HUD that has updated in that state.
    Frame();
    data.OnlineEarningSwitch.SetValue(true);
    for (const char* entry : kEconomyEntries) EXPECT_TRUE(Shown(entry)) << entry;
    // The board's entries stay whatever the switch says.
    data.OnlineEarningSwitch.SetValue(false);
    for (const char* kept : {"ScoreText", "SettingBtn", "ProgressText"}) EXPECT_TRUE(Shown(kept)) << kept;
}

// Order matters here: the switch goes off first and loading finishes afterwards, so a handler of
// loadFinish that showed the chest without asking the switch would fail.
TEST_F(HudSwitchTest, LoadingFinishedWithEarningOffKeepsTheChestHidden) {
    GameDataManager& data = GameDataManager::Instance();
    data.OnlineEarningSwitch.SetValue(false);
    data.loadFinish.SetValue(1);
    EXPECT_FALSE(Shown("ChestButton"));
}

// One message with the state before it and the state expected after it; earning and optedOutAfter
// are the expected results, not inputs.
struct SwitchCase {
    const char* useLocal; // the online switch "u_l_earn"
    bool optedOut;        // stored IsDontShowEarn before the message
    const char* message;
    bool earning;
    bool optedOutAfter;
};

TEST_F(HudSwitchTest, TheSdksSwitchMessageKeepsAStoredOptOutWhileTheOnlineSwitchSaysSo) {
    // With "u_l_earn" at "1", a stored opt-out beats the message: "1" arrives, yet earning ends
    // off and the opt-out stays. With "0" the same message turns earning on and clears the
    // opt-out. The text "yes" counts as off, like "0".
    const SwitchCase cases[] = {
        {"1", false, "1", true, false},
        {"1", false, "0", false, true},
        {"1", true, "1", false, true}, // once switched off, kept off
        {"0", true, "1", true, false}, // without the online switch the SDK decides
        {"0", false, "yes", false, true},
    };
    GameDataManager& data = GameDataManager::Instance();
    for (const SwitchCase& c : cases) {
        sdk.state->cloudParams["u_l_earn"] = c.useLocal;
        DataUser::SetIsDontShowEarn(c.optedOut);
        // Starts from the opposite of the expected value, so a message that did nothing fails
        // instead of passing on what the previous case left behind.
        data.OnlineEarningSwitch.SetValue(!c.earning);
        VelquinAdverManager::Receive("OnlineEarningSwitchChanged", c.message);
        EXPECT_EQ(data.OnlineEarningSwitch.Value(), c.earning) << c.useLocal << c.optedOut << c.message;
        EXPECT_EQ(DataUser::IsDontShowEarn(), c.optedOutAfter) << c.useLocal << c.optedOut << c.message;
        EXPECT_EQ(Shown("GetMoneyBtn"), c.earning);
    }
}

// The first message stores the opt-out itself, so the refusal of the second one comes from the
// SDK's own earlier "0" and not from a value the test wrote.
TEST_F(HudSwitchTest, AnSdkTurningEarningBackOnWorksOnlyWithoutTheOnlineSwitch) {
    GameDataManager& data = GameDataManager::Instance();
    sdk.state->cloudParams["u_l_earn"] = "1";
    VelquinAdverManager::Receive("OnlineEarningSwitchChanged", "0");
    VelquinAdverManager::Receive("OnlineEarningSwitchChanged", "1");
    EXPECT_FALSE(data.OnlineEarningSwitch.Value());
    // Only the online parameter changes before the same "1" is sent again, which ties the
    // different outcome to that parameter.
    sdk.state->cloudParams["u_l_earn"] = "0";
    VelquinAdverManager::Receive("OnlineEarningSwitchChanged", "1");
    EXPECT_TRUE(data.OnlineEarningSwitch.Value());
}

TEST_F(HudSwitchTest, AReloadedMatchLeavesNoSubscriptionOfTheOldHudBehind) {
    LoadMatch();
    Frame();
    ASSERT_NE(MainUIManager::Current(), nullptr);
    GameDataManager& data = GameDataManager::Instance();
    // These changes notify whoever is still subscribed; a handler left over from the replaced HUD
    // would run here against objects of the old match. The label check then shows that the new HUD
    // does listen.
    data.OnlineEarningSwitch.SetValue(false);
    data.score.SetValue(77);
    VelquinAdverManager::Receive("OnlineEarningSwitchChanged", "1");
    EXPECT_EQ(Label("ScoreText"), "77");
}

} // namespace
} // namespace lumora::test
