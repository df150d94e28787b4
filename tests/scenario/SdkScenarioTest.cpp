// The game's start-up through the desktop SDK stand-in, headless: calls and
// answers, adverts ended by the scenario, faults, reports, and --sdk none.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// The braces callers pass for args become a JSON array, and its order is the order of the method's
// parameters. A list such as {"7", 2} stays an array, because nlohmann::json builds an object only
// when every element is itself a pair starting with a string.
nlohmann::json Native(const long at, const std::string& method, nlohmann::json args = nlohmann::json::array()) {
    return {{"at", at}, {"do", "native"}, {"method", method}, {"args", std::move(args)}};
}

// Keeps the order and any repeats, so comparing the result with a full list also catches extra or
// swapped messages.
std::vector<std::string> MethodsOf(const nlohmann::json& messages) {
    std::vector<std::string> names;
    for (const auto& m : messages) names.push_back(m["method"].get<std::string>());
    return names;
}

// Follows one start-up in three places: the calls recorded by frame 1, the messages sent by frame
// 30 and the log line of the receiver at frame 31.
TEST(SdkScenarioTest, TheStartUpAsksTheSdkToStartAndHearsItReady) {
    Scenario s;
    s.FromProcessStart();
    s.Probe(1, "bridge");
    s.Probe(30, "sdk_messages");
    s.Probe(31, "logs", {{"contains", "init_Finish"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    std::vector<std::string> calls;
    for (const auto& c : r.At("bridge", 1)) calls.push_back(c["method"].get<std::string>());
    // The release switch is read first (logging follows it), then the SDK is started.
    const auto release = std::find(calls.begin(), calls.end(), "release");
    const auto init = std::find(calls.begin(), calls.end(), "init");
    ASSERT_NE(init, calls.end()) << r.At("bridge", 1);
    // If "release" were missing, its iterator would be end() and this check would fail too. The
    // assertion before it is needed because a missing "init" would let the comparison pass.
    EXPECT_LT(release, init);
    // Started, the stand-in logs the player in and sends the first user record.
    EXPECT_EQ(MethodsOf(r.At("sdk_messages", 30)),
              (std::vector<std::string>{"init_Finish", "queryUserInfo_Finish", "OnlineEarningSwitchChanged"}));
    EXPECT_FALSE(r.At("logs", 31).empty()) << "the receiver heard init_Finish";
}

TEST(SdkScenarioTest, InitIsAnsweredThroughTheReceiverQueueAfterTheLatency) {
    Scenario s;
    s.FromProcessStart(); // under the loading popup: no advert loads yet
    // The start-up's own init and its answers come first.
    s.Probe(39, "sdk_messages");
    // The test relies on a probe returning just what has gathered since the last probe of its
    // kind. Reading both kinds here keeps the start-up's init and its answers out of the later
    // results.
    s.Probe(39, "bridge");
    s.Line(Native(42, "init", {"", "0", ""}));
    s.Probe(43, "bridge");
    s.Probe(50, "sdk_messages"); // 0.25 s of latency is 15 frames
    // The call at frame 42 plus 15 frames of latency is due around frame 57, so frame 50 must
    // still be empty and frame 70 must hold the answers.
    s.Probe(70, "sdk_messages");
    s.Probe(71, "logs", {{"contains", "init_Finish"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const nlohmann::json calls = r.At("bridge", 43);
    const auto init = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c["method"] == "init"; });
    ASSERT_NE(init, calls.end()) << calls;
    // The call was given its arguments by position, and the bridge records them by parameter name.
    EXPECT_EQ((*init)["args"], (nlohmann::json{{"appId", ""}, {"userType", "0"}, {"unitName", ""}}));
    EXPECT_TRUE(r.At("sdk_messages", 50).empty()) << "answered before its latency";
    EXPECT_EQ(MethodsOf(r.At("sdk_messages", 70)),
              (std::vector<std::string>{"init_Finish", "queryUserInfo_Finish", "OnlineEarningSwitchChanged"}));
    // Delivered to the object "VelquinAdverManager" at the start of a frame.
    const auto lines = r.LogLines();
    // Both texts must be in the same line, which ties the message to the object that received it.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("VelquinAdverManager") != std::string::npos && l.find("init_Finish") != std::string::npos;
    })) << r.stderrText;
}

// Runs the same video twice in separate scenarios, so the way the first one ended cannot affect
// the second.
TEST(SdkScenarioTest, TheAdvertActionEarnsOrSkipsAVideo) {
    for (const char* end : {"earned", "skipped"}) {
        Scenario s;
        s.Line(Native(2, "loadReward", {"RV"}));
        // The 78 frames since loadReward leave the video time to load before it is shown.
        s.Line(Native(80, "showReward", {"RV", "", "Compound", ""}));
        // Takes the messages from loading and showing, so the probe at frame 92 holds just those
        // of the closing.
        s.Probe(81, "sdk_messages");
        s.Line({{"at", 90}, {"do", "advert"}, {"end", end}});
        s.Probe(92, "sdk_messages");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const nlohmann::json closing = r.At("sdk_messages", 92);
        const bool earned = std::string(end) == "earned";
        // An earned video sends the reward before the close, while a skipped one sends the close
        // alone.
        const std::vector<std::string> expected =
            earned ? std::vector<std::string>{"setRewardListener_onRewarded", "setRewardListener_onRewardedVideoAdClosed"}
                   : std::vector<std::string>{"setRewardListener_onRewardedVideoAdClosed"};
        EXPECT_EQ(MethodsOf(closing), expected) << end;
        // Closing is the last message either way, and its text tells the two endings apart.
        EXPECT_EQ(closing.back()["text"], earned ? "1" : "0");
    }
}

TEST(SdkScenarioTest, FaultsAndLiveSettingsShapeTheAnswers) {
    Scenario s;
    s.FromProcessStart(); // under the loading popup: no advert loads yet
    // The start-up's own init and its answers come first.
    s.Probe(39, "sdk_messages");
    // The fault is in place one frame before the call it targets, and "times" limits it to one
    // use.
    s.Line({{"at", 41}, {"do", "fault"}, {"call", "coinReward"}, {"kind", "refuse_1030"}, {"times", 1}});
    s.Line(Native(42, "coinReward", {"1", "r", 0.0, "", 10, 0, "coinReward_Compound"}));
    // Set one frame before getCloudParam reads it, so the answer shows that a setting changed
    // during the run takes effect.
    s.Line({{"at", 43}, {"do", "sdk_config"}, {"key", "cloud.LOGSwitch"}, {"value", "0"}});
    s.Line(Native(44, "getCloudParam", {"LOGSwitch"}));
    s.Probe(45, "logs", {{"contains", "native getCloudParam"}});
    s.Probe(80, "sdk_messages");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const nlohmann::json sent = r.At("sdk_messages", 80);
    // Only coinReward answers with a message. The result of getCloudParam is checked through the
    // log instead.
    ASSERT_EQ(sent.size(), 1U) << sent;
    EXPECT_EQ(sent[0]["method"], "coinReward_Finish");
    // The message text is itself a string of JSON, so the code is searched for as a raw fragment.
    EXPECT_NE(sent[0]["text"].get<std::string>().find("\"code\":1030"), std::string::npos);
    // The braces make an array with one string, the shape of a "logs" value, so a second matching
    // line would fail the comparison.
    EXPECT_EQ(r.At("logs", 45), (nlohmann::json{"native getCloudParam answered \"0\""}));
}

// Sends the same query twice, at frame 42 inside the fault and at frame 44 after it is cleared, so
// the fault is the only difference between them.
TEST(SdkScenarioTest, ClearingEveryFaultBringsTheNetworkBack) {
    Scenario s;
    s.FromProcessStart(); // under the loading popup: no advert loads yet
    // The start-up's own init and its answers come first.
    s.Probe(39, "sdk_messages");
    // No "call" is named here, unlike the coinReward fault above, and the query is still expected
    // to fail.
    s.Line({{"at", 41}, {"do", "fault"}, {"kind", "no_network"}});
    s.Line(Native(42, "queryUserInfo", {"queryUserInfo_Main"}));
    s.Line({{"at", 43}, {"do", "fault"}, {"kind", "clear"}});
    s.Line(Native(44, "queryUserInfo", {"queryUserInfo_Main"}));
    s.Probe(80, "sdk_messages");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const nlohmann::json sent = r.At("sdk_messages", 80);
    ASSERT_EQ(sent.size(), 2U) << sent;
    // The answers come in call order, so the first belongs to the query made without a network.
    EXPECT_NE(sent[0]["text"].get<std::string>().find("no network"), std::string::npos);
    EXPECT_EQ(sent[1]["text"].get<std::string>().find("no network"), std::string::npos) << "the server answered";
}

// Both reports are made at frame 2, between the probes at 1 and 3. The empty probe at frame 4
// shows that a report is handed out once and not repeated.
TEST(SdkScenarioTest, ReportsReachTheAnalyticsProbeOnce) {
    Scenario s;
    s.Probe(1, "analytics"); // the start-up's own reports
    s.Line(Native(2, "recordEvent", {"APP_Start", "{}"}));
    s.Line(Native(2, "dataReport", {"7", 2}));
    s.Probe(3, "analytics");
    s.Probe(4, "analytics");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const nlohmann::json lines = r.At("analytics", 3);
    ASSERT_EQ(lines.size(), 2U) << lines;
    EXPECT_EQ(lines[0], (nlohmann::json{{"name", "recordEvent"}, {"args", {{"eventKey", "APP_Start"}, {"json", "{}"}}}}));
    // The number 2 passed to dataReport comes out wrapped as a JSON text, {"category":2}, while
    // the event id stays the text "7".
    EXPECT_EQ(lines[1], (nlohmann::json{{"name", "dataReport"}, {"args", {{"eventId", "7"}, {"json", R"({"category":2})"}}}}));
    EXPECT_TRUE(r.At("analytics", 4).empty());
}

// Covers an unknown method, a missing argument, an advert ended when none is shown and an unknown
// fault kind. The messages are fragments, so the rest of each line may change freely.
TEST(SdkScenarioTest, BadSdkLinesStopTheRunWithAReason) {
    struct Case {
        nlohmann::json line;
        const char* message;
    };
    const Case cases[] = {
        {Native(1, "explode"), "no operation \"explode\""},
        {Native(1, "coinReward", {"1"}), "argument 2 must be a text"},
        {{{"at", 1}, {"do", "advert"}, {"end", "earned"}}, "no advert is on screen"},
        {{{"at", 1}, {"do", "fault"}, {"call", "queryGoods"}, {"kind", "melt"}}, "\"kind\" must be one of error"},
    };
    for (const Case& c : cases) {
        Scenario s;
        // Keeps frame 1 within the 3 passed to --frames, since the default offset would move it to
        // 134.
        s.FromProcessStart();
        s.Line(c.line);
        const ScenarioResult r = s.Run({"--frames", "3"});
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << r.stderrText;
    }
}

// With the SDK off, a native line ends the run with status 2 and a stated reason, so a script
// cannot mistake a missing SDK for a call without an answer.
TEST(SdkScenarioTest, WithoutTheStandInTheBridgeIsSilent) {
    Scenario s;
    s.Line(Native(1, "getCloudParam", {"LOGSwitch"}));
    s.Probe(2, "bridge");
    const ScenarioResult r = s.Run({"--sdk", "none"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.stderrText.find("the desktop SDK is off (--sdk none)"), std::string::npos) << r.stderrText;
}

} // namespace
} // namespace lumora::test
