// The earning loop seen from outside, through the desktop stand-in and its
// reward server: a merge opens the chest's offer, an earned video grants coins
// on the server, the doubling offer doubles them, taking them plays the
// success popup, and the HUD ends on the account's figure; a skipped video
// grants nothing and leaves the offer open, and declining it is counted.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

using json = nlohmann::json;

constexpr float kBoxMiddleX = 540.0f;
constexpr float kBoxMiddleY = 960.0f;

// A short chest interval, then two small fruits dropped on each other: the
// merge's reward check finds the chest full and opens the offer (at about
// frame 260).
void MergeWithAFullChest(Scenario& s) {
    s.SkipGuide();
    s.Line({{"at", 1}, {"do", "sdk_config"}, {"key", "cloud.ab_Compound_Reward_TimeInter"}, {"value", "1"}});
    s.Call(55, "ReCreateFruit", {"One_1"});
    s.Tap(56, kBoxMiddleX, kBoxMiddleY);
    s.Call(115, "ReCreateFruit", {"One_1"});
    s.Tap(116, kBoxMiddleX, kBoxMiddleY);
}

json Button(const long at, const char* name) { return {{"at", at}, {"do", "button"}, {"name", name}}; }
json Advert(const long at, const char* end) { return {{"at", at}, {"do", "advert"}, {"end", end}}; }
int Coins(const ScenarioResult& r, const long at) { return r.At("account", at)["account"]["coin"].get<int>(); }

TEST(EarningLoopScenarioTest, AnEarnedVideoGrantsDoublesAndTheHudEndsOnTheAccount) {
    Scenario s;
    MergeWithAFullChest(s);
    s.Probe(295, "popups");
    s.Line(Button(300, "btnOK"));     // claim: a rewarded video
    s.Line(Advert(340, "earned"));
    s.Probe(400, "account");
    s.Probe(400, "popups");
    s.Line(Button(420, "btnOK"));     // the doubling offer: another video
    s.Line(Advert(460, "earned"));
    s.Probe(500, "account");
    s.Line(Button(560, "btnClose"));  // take the coins
    s.Probe(565, "popups");
    s.Probe(700, "popups");
    s.Probe(700, "account");
    s.Probe(700, "hud");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    EXPECT_EQ(r.At("popups", 295)["open"], json::array({"VideoPopUP"})) << "the merge opened the chest's offer";
    const int granted = Coins(r, 400);
    EXPECT_GT(granted, 0) << "the earned video granted coins on the server";
    EXPECT_EQ(r.At("popups", 400)["open"], json::array({"VideoPopUP"})) << "the doubling offer follows";
    EXPECT_EQ(Coins(r, 500), 2 * granted) << "the doubled reward";
    EXPECT_EQ(r.At("popups", 565)["open"], json::array({"PremPopUPSuccess"}));
    EXPECT_EQ(r.At("popups", 700)["open"], json::array());
    const int account = Coins(r, 700);
    EXPECT_EQ(account, 2 * granted);
    const std::string shown = r.At("hud", 700)["coins"].get<std::string>();
    EXPECT_EQ(shown.substr(0, shown.find('/')), std::to_string(account)) << "the HUD shows the account's coins: " << shown;
}

TEST(EarningLoopScenarioTest, ASkippedVideoGrantsNothingAndTheDeclineIsCounted) {
    Scenario s;
    MergeWithAFullChest(s);
    s.Probe(295, "pacing");
    s.Line(Button(300, "btnOK"));
    s.Line(Advert(340, "skipped"));
    s.Probe(400, "account");
    s.Probe(400, "popups");
    s.Line(Button(420, "btnClose")); // no, thanks
    s.Probe(430, "pacing");
    s.Probe(430, "popups");
    s.Probe(430, "board");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(Coins(r, 400), 0) << "nothing granted";
    EXPECT_EQ(r.At("popups", 400)["open"], json::array({"VideoPopUP"})) << "the offer is still there";
    EXPECT_EQ(r.At("pacing", 430)["clickNoThanksTime"].get<int>(), r.At("pacing", 295)["clickNoThanksTime"].get<int>() + 1);
    EXPECT_EQ(r.At("popups", 430)["open"], json::array());
    EXPECT_EQ(r.At("board", 430)["paused"], false) << "the board goes on";
}

} // namespace
} // namespace lumora::test
