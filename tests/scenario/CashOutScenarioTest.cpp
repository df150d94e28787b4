// Cashing out as a player does, against the desktop stand-in's reward
// server: the catalogue, a goods' requirements, the payout form typed in,
// the server's answer, the rebate video and the history; refusals, the
// day's limit, and a launch killed in the middle of a withdrawal.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

using json = nlohmann::json;

// The last two digits are check digits that agree with the first nine, unlike the key 123 of the
// refusal test.
constexpr const char* kValidCpf = "529.982.247-25";

// Builds one script line from a frame, an action and the action's own fields. Lines need not be
// added in frame order: the first test adds a setting for frame 0 after the form's press at frame
// 32.
json Do(const long at, const std::string& action, json fields = json::object()) {
    fields["at"] = at;
    fields["do"] = action;
    return fields;
}
json Button(const long at, const char* name) { return Do(at, "button", {{"name", name}}); }
// Needs an account probe at the same frame; the number is the server's balance, not what the HUD
// shows.
int Coins(const ScenarioResult& r, const long at) { return r.At("account", at)["account"]["coin"].get<int>(); }

// A player with enough coins for the first goods (R$1, 10,000 coins) opens
// the catalogue, that goods' requirements and its form (frames 1-40).
void OpenTheForm(Scenario& s, const int coins = 60000, const int rebate = 0) {
    // Both settings land at frame 0, before the catalogue is opened at frame 2, so the balance is
    // in place when the goods are judged.
    s.SkipGuide();
    s.Line(Do(0, "sdk_config", {{"key", "server.initial_coin"}, {"value", coins}}));
    s.Line(Do(0, "sdk_config", {{"key", "server.withdraw_return_coin"}, {"value", rebate}}));
    s.Line(Do(2, "hud_button", {{"name", "cash_out"}}));
    s.Line(Button(30, "CoinItem"));   // the first goods tile
    // Several popups use this button name: in the first test it accepts the requirements at 32,
    // sends the form at 43 and leaves the result at 90. The frame decides which popup is meant.
    s.Line(Button(32, "m_CliamButton")); // its requirements are met
}

// Expects the form to be open already. With at = 40 the key type is picked at 40, the key typed at
// 41 and Send pressed at 43, a frame after the typing has had its turn. Probes and the killed
// launch count from that 43.
void FillAndSend(Scenario& s, const long at, const std::string& key) {
    s.Line(Do(at, "pick", {{"name", "dpd_Test"}, {"option", "CPF"}}));
    s.Line(Do(at + 1, "type", {{"name", "m_Input"}, {"text", key}}));
    s.Line(Button(at + 3, "m_CliamButton"));
}

TEST(CashOutScenarioTest, AValidCpfCashesOutTheGoodsAndTheHistoryListsTheOrder) {
    Scenario s;
    OpenTheForm(s);
    // At 60 frames a second, ten seconds put the payment near frame 643 for an order sent at 43.
    // The probes up to 200 therefore see it pending and the one at 800 sees it paid.
    s.Line(Do(0, "sdk_config", {{"key", "server.withdraw_paid_after"}, {"value", 10}}));
    s.Probe(1, "account");
    s.Probe(20, "popups");
    s.Probe(35, "popups");
    FillAndSend(s, 40, kValidCpf);
    // One frame after Send the answer is still awaited, which is the moment that shows the overlay
    // in place of the form.
    s.Probe(44, "popups");
    s.Probe(80, "popups");
    s.Probe(80, "popup_text", {{"name", "DesText"}});
    s.Probe(80, "account");
    s.Line(Button(90, "m_CliamButton"));
    s.Line(Do(120, "button", {{"name", "m_historyButton"}}));
    s.Probe(170, "popups");
    s.Probe(170, "popup_text", {{"name", "DesText2"}});
    s.Probe(200, "hud");
    s.Probe(200, "account");
    // Makes the game ask the server again once the payment is due, so that the probe ten frames
    // later reads the new status.
    s.Line(Do(790, "native", {{"method", "queryUserInfo"}, {"args", json::array({"queryUserInfo_test"})}}));
    s.Probe(800, "account"); // ten seconds after the order, the server asked since
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    EXPECT_EQ(r.At("popups", 20)["open"], json::array({"WithdrawalMain"}));
    EXPECT_EQ(r.At("popups", 35)["open"], json::array({"WithdrawalMain", "WithdrawalPhone"}));
    EXPECT_EQ(r.At("popups", 44)["open"], json::array({"WithdrawalMain", "PopLoadingView"})) << "the waiting overlay";
    EXPECT_EQ(r.At("popups", 80)["open"], json::array({"WithdrawalMain", "WithdrawalSuccess"}));
    EXPECT_EQ(r.At("popup_text", 80), "Your withdrawal of R$1.00 is on its way.");
    // The price is taken off when the order is placed, not when it is paid: 60,000 - 10,000 =
    // 50,000 while the order is still pending.
    EXPECT_EQ(Coins(r, 80), Coins(r, 1) - 10000);
    const json orders = r.At("account", 80)["orders"];
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(r.At("popups", 170)["open"].back(), "WithdrawalHistory");
    // The server's status at 80 and the history's text at 170 must agree, both before the payment.
    EXPECT_EQ(orders[0]["status"], "Pending");
    EXPECT_EQ(r.At("popup_text", 170), "Pending");
    EXPECT_EQ(r.At("account", 800)["orders"][0]["status"], "Success") << "paid after its time";
    EXPECT_EQ(r.At("hud", 200)["balance_coins"], "50,000") << "the HUD shows the server's balance";
}

TEST(CashOutScenarioTest, AnInvalidPixKeyIsRefusedWithTheServersReasonAndNoCoinsMove) {
    Scenario s;
    OpenTheForm(s);
    s.Probe(1, "account");
    FillAndSend(s, 40, "123");
    s.Probe(80, "popups");
    s.Probe(80, "popup_text", {{"name", "DesText"}});
    s.Probe(80, "account");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // A refusal opens the same popup as a success, so its text, the unchanged coins and the empty
    // order list are what tell the two apart.
    EXPECT_EQ(r.At("popups", 80)["open"].back(), "WithdrawalSuccess");
    EXPECT_NE(r.At("popup_text", 80).get<std::string>().find("CPF"), std::string::npos) << r.At("popup_text", 80);
    EXPECT_EQ(Coins(r, 80), Coins(r, 1));
    EXPECT_TRUE(r.At("account", 80)["orders"].empty());
}

TEST(CashOutScenarioTest, EmptyFieldsKeepSendDisabled) {
    Scenario s;
    OpenTheForm(s);
    s.Probe(38, "pop");
    // Nothing was picked or typed, so this press is meant to fail. A button that cannot be pressed
    // ends the run with exit code 2, and the probe taken at 38 can still be read.
    s.Line(Button(40, "m_CliamButton"));
    const ScenarioResult r = s.Run();
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.stderrText.find("cannot be pressed now"), std::string::npos) << r.stderrText;
    EXPECT_EQ(r.At("pop", 38)["fields"][0]["text"], "");
    EXPECT_EQ(r.At("pop", 38)["fields"][0]["placeholder"], true);
}

// In numbers: 60,000 less 10,000 for the goods leaves 50,000 at frame 85, and the video brings
// 50,400 by frame 200.
TEST(CashOutScenarioTest, ReturnedCoinsOfferTheRebateVideoAndArriveOnce) {
    Scenario s;
    OpenTheForm(s, 60000, 400);
    FillAndSend(s, 40, kValidCpf);
    s.Line(Button(80, "m_CloseButton")); // the result: its close offers the rebate
    s.Probe(85, "popups");
    // Taken after the offer opens but before the video, so the 400 is measured against a balance
    // that does not hold it yet.
    s.Probe(85, "account");
    s.Line(Button(90, "btnOK"));
    s.Line(Do(130, "advert", {{"end", "earned"}}));
    s.Probe(200, "account");
    s.Probe(300, "account");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("popups", 85)["open"].back(), "VideoPopUP");
    EXPECT_EQ(Coins(r, 200), Coins(r, 85) + 400);
    // A hundred frames later the balance must be the same, which would catch a second payment of
    // the rebate.
    EXPECT_EQ(Coins(r, 300), Coins(r, 200)) << "once";
}

TEST(CashOutScenarioTest, WithThePurseOnAPixPayoutIsDepositedAndTheFullPurseTakenOut) {
    Scenario s;
    // The goods are worth R$1.00. The channel minimum of 0.50 lets them through, and the purse
    // minimum of 1.00 is met exactly by this one deposit, so the purse can be emptied without a
    // second order.
    s.Line(Do(0, "sdk_config", {{"key", "cloud.PixButtonShow"}, {"value", "on"}}));
    s.Line(Do(0, "sdk_config", {{"key", "server.pix_channel_min_cash"}, {"value", "0.50"}}));
    s.Line(Do(0, "sdk_config", {{"key", "server.pix_purse_min_cash"}, {"value", "1.00"}}));
    OpenTheForm(s);
    FillAndSend(s, 40, kValidCpf); // the PIX channel with the purse on: the purse opens
    s.Probe(46, "popups");
    s.Line(Button(48, "m_AddButton"));
    s.Probe(80, "account");
    s.Line(Button(82, "m_CloseButton")); // the result
    // The second visit goes to the purse straight from the catalogue, without goods or form, and
    // takes out what the first visit put in.
    s.Line(Do(100, "hud_button", {{"name", "cash_out"}}));
    s.Line(Button(130, "m_PixShowButton"));
    s.Probe(132, "popups");
    s.Line(Button(134, "m_CliamButton")); // take out: the purse is full
    s.Probe(180, "account");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("popups", 46)["open"].back(), "WithdrawalPIX");
    EXPECT_EQ(r.At("account", 80)["purse_cash"], "1.00");
    EXPECT_EQ(r.At("account", 80)["orders"][0]["category"], "draw2purse");
    EXPECT_EQ(r.At("popups", 132)["open"].back(), "WithdrawalPIX");
    EXPECT_EQ(r.At("account", 180)["purse_cash"], "0.00");
    // The list now holds the deposit first and the withdrawal after it, hence back() here and
    // index 0 above.
    EXPECT_EQ(r.At("account", 180)["orders"].back()["category"], "purse2draw");
}

TEST(CashOutScenarioTest, AChannelMinimumAboveTheGoodsShowsItsRemarkAndMovesToTheOtherChannel) {
    Scenario s;
    // R$5.00 is above the R$1.00 of the first goods, so the form opens with the remark already on
    // top of it at frame 36.
    s.Line(Do(0, "sdk_config", {{"key", "server.pix_channel_min_cash"}, {"value", "5.00"}}));
    OpenTheForm(s);
    s.Probe(36, "popups");
    s.Probe(36, "popup_text", {{"name", "ResultLose"}});
    // This press answers the remark, not the form below it, and the form then stands on the other
    // channel at frame 40.
    s.Line(Button(38, "m_CliamButton"));
    s.Probe(40, "pop");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("popups", 36)["open"], json::array({"WithdrawalMain", "WithdrawalPhone", "LuckTimeResult"}));
    EXPECT_FALSE(r.At("popup_text", 36).get<std::string>().empty());
    EXPECT_FALSE(r.At("pop", 40).contains("dropdowns")) << "the phone top-up channel has no PIX key type";
}

TEST(CashOutScenarioTest, AKilledLaunchLeavesTheOrderPlacedOrNotAndTheBalancesAgree) {
    // Killed just after Send, before and after the answer.
    for (const long killAt : {43L, 44L, 46L, 60L}) {
        Scenario s;
        OpenTheForm(s);
        FillAndSend(s, 40, kValidCpf);
        // The frames option counts from the start of the process, while script lines count from
        // the end of loading, so the loading frames are added: killAt 43 stops the run at
        // kLoadingFrames + 43.
        const ScenarioResult first = s.Run({"--frames", std::to_string(Scenario::kLoadingFrames + killAt)});
        ASSERT_EQ(first.exitCode, 0) << first.stderrText;

        // The second launch has to go on from what the first one left behind, and it sends no
        // order of its own.
        s.NextLaunch();
        s.Line(Do(2, "hud_button", {{"name", "cash_out"}}));
        s.Line(Button(30, "m_historyButton"));
        s.Probe(80, "account");
        s.Probe(80, "popups");
        s.Probe(100, "hud");
        const ScenarioResult second = s.Run();
        ASSERT_EQ(second.exitCode, 0) << second.stderrText;
        const json orders = second.At("account", 80)["orders"];
        const int coins = Coins(second, 80);
        // Either outcome is accepted but no mixture: an order with 60,000 coins left, or 50,000
        // coins without an order, fails.
        EXPECT_TRUE((orders.empty() && coins == 60000) || (orders.size() == 1 && coins == 50000))
            << "killed at " << killAt << ": " << orders.dump() << " with " << coins;
        EXPECT_EQ(second.At("popups", 80)["open"].back(), "WithdrawalHistory") << killAt;
        // The HUD must follow the server's balance after the restart, whichever of the two
        // outcomes it was.
        EXPECT_EQ(second.At("hud", 100)["balance_coins"], orders.empty() ? "60,000" : "50,000") << killAt;
    }
}

TEST(CashOutScenarioTest, TheDaysLimitOnARewardShowsTheTomorrowPopupAndItsReport) {
    Scenario s;
    s.SkipGuide();
    s.Line(Do(1, "sdk_config", {{"key", "cloud.ab_Compound_Reward_TimeInter"}, {"value", "1"}}));
    // Set long before it is needed: the refusal strikes only when the game asks for the coins,
    // after the video has ended at 340.
    s.Line(Do(1, "fault", {{"kind", "refuse_1030"}, {"call", "coinReward"}}));
    // Two of the smallest fruits are dropped at the same point sixty frames apart, so that they
    // meet and merge. The merge brings the reward offer that is accepted at 300.
    s.Call(55, "ReCreateFruit", {"One_1"});
    s.Tap(56, 540, 960);
    s.Call(115, "ReCreateFruit", {"One_1"});
    s.Tap(116, 540, 960);
    s.Line(Button(300, "btnOK"));
    s.Line(Do(340, "advert", {{"end", "earned"}}));
    s.Probe(400, "popups");
    s.Probe(400, "analytics");
    s.Line(Button(410, "m_CloseButton"));
    s.Probe(420, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Comparing the whole list shows both that the limit popup is open and that no other popup
    // stayed beneath it.
    EXPECT_EQ(r.At("popups", 400)["open"], json::array({"HumanMachineFailed_Tomorrow"})) << "the offer closed";
    EXPECT_NE(r.At("analytics", 400).dump().find("limit_dialog_show"), std::string::npos);
    EXPECT_TRUE(r.At("popups", 420)["open"].empty());
}

} // namespace
} // namespace lumora::test
