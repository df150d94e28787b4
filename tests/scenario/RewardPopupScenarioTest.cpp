// The reward dialog through the desktop stand-in, headless: an earned video
// grants coins on the reward server, a doubling spends the answer's token
// once, and refusals grant nothing and say why.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// The reward answers that reached the receiver, decoded.
std::vector<nlohmann::json> RewardAnswers(const ScenarioResult& r, const long frame) {
    // Keeps just the reward answers among the messages, in order of arrival. An answer's "text" is
    // itself JSON held in a string, so it has to be parsed a second time. Text that does not parse
    // throws and fails the test. A "sdk_messages" probe at that frame is required.
    std::vector<nlohmann::json> answers;
    for (const auto& m : r.At("sdk_messages", frame)) {
        if (m["method"] == "coinReward_Finish") answers.push_back(nlohmann::json::parse(m["text"].get<std::string>()));
    }
    return answers;
}

// Needs an "account" probe at the same frame. Tests compare two of these readings instead of
// expecting a fixed balance, so they do not depend on what an account starts with.
int Coins(const ScenarioResult& r, const long frame) { return r.At("account", frame)["account"]["coin"].get<int>(); }

// Opens the dialog at `at`, presses its video button and earns the video.
void EarnFromDialog(Scenario& s, const long at, const nlohmann::json& args) {
    // The three steps span 160 frames: with at = 30 the button is pressed at 90 and the video ends
    // at 190. A second use in the same run must start after the first one's video has ended, as
    // 230 does after 190.
    s.Call(at, "ShowVideoPopUP", args);
    s.Line({{"at", at + 60}, {"do", "button"}, {"name", "btnOK"}});
    s.Line({{"at", at + 160}, {"do", "advert"}, {"end", "earned"}});
}

nlohmann::json DoublingArgs(const std::string& token) {
    // Stands for an earlier reward answer that offers a doubling. The test compares the doubled
    // grant with the amount from its own first run, so the 300 here is not what it expects.
    const nlohmann::json answer{{"amount", 300},       {"reward_type", "rwd_coin"}, {"random", token},
                                {"reward_cash", "0.03"}, {"symbol", "R$"},          {"has_next", 1},
                                {"double_times", 3}};
    // The order matters, as the arguments are told apart by position: the position name, the
    // token, the collect flag and the answer. The list mixes strings, a bool and an object, so the
    // JSON library makes an array of it.
    return {"DOUBEL", token, false, answer};
}

// Takes two launches. The first earns a reward and reads the token from its answer, and the second
// offers that token twice. A later launch is needed because the token is known after a run has
// finished and has to go into the next script.
TEST(RewardPopupScenarioTest, AnEarnedVideoGrantsCoinsAndItsTokenDoublesThemOnce) {
    Scenario s;
    s.SkipGuide();
    s.Probe(10, "account");
    EarnFromDialog(s, 30, {"Compound"});
    s.Probe(260, "sdk_messages");
    s.Probe(261, "account");
    s.Probe(262, "popups");
    const ScenarioResult first = s.Run();
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const std::vector<nlohmann::json> granted = RewardAnswers(first, 260);
    ASSERT_EQ(granted.size(), 1u) << first.stderrText;
    const int amount = granted[0]["amount"].get<int>();
    EXPECT_GT(amount, 0);
    // The reading at frame 10 is taken before the dialog opens at 30, so the difference is this
    // one grant.
    EXPECT_EQ(Coins(first, 261), Coins(first, 10) + amount);
    EXPECT_EQ(granted[0]["has_next"], 1); // the server offers the doubling
    EXPECT_EQ(first.At("popups", 262)["open"], nlohmann::json::array({"VideoPopUP"}));

    // The doubling offer with the answer's token: the first use doubles, the second is refused.
    const std::string token = granted[0]["random"].get<std::string>();
    s.NextLaunch();
    s.Probe(10, "account");
    EarnFromDialog(s, 30, DoublingArgs(token));
    // Uses the same token again, 40 frames after the first video ended. The video is earned just
    // as before, so the refusal can be due to nothing but the spent token.
    EarnFromDialog(s, 230, DoublingArgs(token));
    s.Probe(460, "sdk_messages");
    s.Probe(461, "account");
    s.Probe(462, "bridge");
    const ScenarioResult second = s.Run();
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    const std::vector<nlohmann::json> answers = RewardAnswers(second, 460);
    // Both requests must be answered, the refused one included. The size check also guards the
    // indexes below, where the first answer is the grant and the second the refusal.
    ASSERT_EQ(answers.size(), 2u) << second.stderrText;
    // Doubling grants the same amount once more instead of twice the amount. If the video brought
    // 300, this answer says 300 and the two launches together add up to 600.
    EXPECT_EQ(answers[0]["amount"], amount);
    EXPECT_TRUE(answers[1].contains("exception_data")) << answers[1];
    EXPECT_FALSE(answers[1].value("status_msg", "").empty()) << answers[1]; // a reason the player can read
    // The baseline is this launch's own frame 10, so the first launch's grant is not counted
    // again. Two earned videos must still add a single amount.
    EXPECT_EQ(Coins(second, 461), Coins(second, 10) + amount);
    // Counts the requests to show that the dialog sent both, with the same token and scene. The
    // second was therefore turned down by the answer and not held back by the dialog.
    int doublings = 0;
    for (const auto& call : second.At("bridge", 462)) {
        if (call["method"] != "coinReward") continue;
        ++doublings;
        EXPECT_EQ(call["args"]["random"], token);
        EXPECT_EQ(call["args"]["scene"], "coinReward_double_incentive_ad");
    }
    EXPECT_EQ(doublings, 2);
}

TEST(RewardPopupScenarioTest, ARefusedRewardGrantsNothingAndSaysWhy) {
    Scenario s;
    s.SkipGuide();
    s.Probe(10, "account");
    // Set at frame 20, ahead of the dialog, so that it is in place when the reward is asked for
    // after the video ends at 190.
    s.Line({{"at", 20}, {"do", "fault"}, {"call", "coinReward"}, {"kind", "refuse_1030"}, {"times", 1}});
    EarnFromDialog(s, 30, {"Compound"});
    s.Probe(260, "sdk_messages");
    s.Probe(261, "account");
    s.Probe(262, "bridge");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const std::vector<nlohmann::json> answers = RewardAnswers(r, 260);
    ASSERT_EQ(answers.size(), 1u) << r.stderrText;
    EXPECT_EQ(answers[0]["code"], 1030) << answers[0];
    EXPECT_FALSE(answers[0].value("message", "").empty()) << answers[0];
    // The video was earned in full, so an unchanged balance shows that the coins come from the
    // server's answer and not from watching.
    EXPECT_EQ(Coins(r, 261), Coins(r, 10));
    // A balance that stays the same would also fit a dialog that asked for nothing, so the request
    // itself is looked for.
    bool asked = false;
    for (const auto& call : r.At("bridge", 262)) asked = asked || call["method"] == "coinReward";
    EXPECT_TRUE(asked) << "the dialog never asked for the reward";
}

// As ad networks' players do, a video closed before it was watched asks first.
TEST(RewardPopupScenarioTest, AnEarlyCloseAsksFirstAndOnlyLeavingForfeitsTheReward) {
    constexpr long kShown = 92;              // the video opened after the dialog's button at 90
    // 92 + 300 + 10 = 402, which is 10 frames after the close button appears. Pressing before
    // frame 392 would find no button.
    constexpr long kClose = kShown + 5 * 60 + 10; // its close button shows after 5 s
    Scenario s;
    s.SkipGuide();
    s.Call(30, "ShowVideoPopUP", {"Compound"});
    s.Line({{"at", 90}, {"do", "button"}, {"name", "btnOK"}});
    // No check reads this value. The probe takes the messages that came while the video opened and
    // played, so the next one holds just what the close press brought.
    s.Probe(kClose - 1, "sdk_messages");
    s.Line({{"at", kClose}, {"do", "advert"}, {"press", "close"}});
    s.Probe(kClose + 2, "logs", {{"contains", "The reward will be lost"}});
    s.Probe(kClose + 2, "sdk_messages");
    // Staying returns to the video, so leaving takes a new close press at frame 422 and its own
    // confirmation at 432. The probe at 434 therefore shows the result of both ways out, and a
    // message sent on "stay" would make its count 2.
    s.Line({{"at", kClose + 10}, {"do", "advert"}, {"press", "stay"}});
    s.Line({{"at", kClose + 20}, {"do", "advert"}, {"press", "close"}});
    s.Line({{"at", kClose + 30}, {"do", "advert"}, {"press", "leave"}});
    s.Probe(kClose + 32, "sdk_messages");
    s.Probe(kClose + 40, "bridge");
    s.Probe(kClose + 40, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("logs", kClose + 2).size(), 1u) << "the player is asked";
    EXPECT_TRUE(r.At("sdk_messages", kClose + 2).empty()) << "nothing closes while asked";
    const nlohmann::json closing = r.At("sdk_messages", kClose + 32);
    // A single message means that the video was reported closed and no reward came with it. Its
    // text of "0" is how a close without a reward is told.
    ASSERT_EQ(closing.size(), 1u) << closing;
    EXPECT_EQ(closing[0]["method"], "setRewardListener_onRewardedVideoAdClosed");
    EXPECT_EQ(closing[0]["text"], "0");
    // This is the run's one bridge probe, so it covers the calls from the start up to frame 442.
    for (const auto& call : r.At("bridge", kClose + 40)) EXPECT_NE(call["method"], "coinReward") << call;
    EXPECT_EQ(r.At("popups", kClose + 40)["open"], nlohmann::json::array({"VideoPopUP"})); // the offer stays
}

// Follows the same frames as EarnFromDialog, 30, 90 and 190, and differs just in how the video
// ends. The missing request and the unchanged balance are thus due to the skip alone.
TEST(RewardPopupScenarioTest, ASkippedVideoAsksForNothing) {
    Scenario s;
    s.SkipGuide();
    s.Probe(10, "account");
    s.Call(30, "ShowVideoPopUP", {"Compound"});
    s.Line({{"at", 90}, {"do", "button"}, {"name", "btnOK"}});
    s.Line({{"at", 190}, {"do", "advert"}, {"end", "skipped"}});
    s.Probe(250, "bridge");
    s.Probe(251, "account");
    s.Probe(252, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (const auto& call : r.At("bridge", 250)) EXPECT_NE(call["method"], "coinReward") << call;
    EXPECT_EQ(Coins(r, 251), Coins(r, 10));
    EXPECT_EQ(r.At("popups", 252)["open"], nlohmann::json::array({"VideoPopUP"})); // the offer stays
}

// Each call breaks one rule about its arguments, and the message must name that rule. The run is
// expected to end with exit code 2, so no guide is skipped and no probe is added.
TEST(RewardPopupScenarioTest, BadPopupCallsStopTheRunBeforeItStarts) {
    struct Case {
        const char* op;
        nlohmann::json args;
        const char* message;
    };
    // The empty argument list is spelled out as an array because empty braces would make a null
    // value instead. The two "does not decode" cases pass an object of the right kind with the
    // wrong contents, such as an amount given as text, while the others fail on a missing argument
    // or its type.
    const std::vector<Case> cases{
        {"ShowVideoPopUP", nlohmann::json::array(), "needs a position"},
        {"ShowVideoPopUP", {"DOUBEL", 5}, "the token must be text"},
        {"ShowVideoPopUP", {"COLLECT", "", "yes"}, "collect must be true or false"},
        {"ShowVideoPopUP", {"COLLECT", "", true, {{"amount", "many"}, {"reward_type", "rwd_coin"}}}, "does not decode"},
        {"ShowPremPopUPSuccess", {"+300"}, "must be a JSON object"},
        {"ShowPremPopUPSuccess", {{{"coin", 1}}}, "does not decode"},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.Call(5, c.op, c.args);
        const ScenarioResult r = s.Run();
        EXPECT_EQ(r.exitCode, 2) << c.args.dump();
        EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << c.args.dump() << ": " << r.stderrText;
    }
}

} // namespace
} // namespace lumora::test
