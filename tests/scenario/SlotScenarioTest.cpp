// The lucky slot through the desktop stand-in: a full bar after loading offers
// the guide, a spin stops its reels left to right on the server's symbol, the
// result claims the win, the pushes open the slot, and bad answers close the
// machine with nothing claimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

nlohmann::json Open(const ScenarioResult& r, const long frame) { return r.At("popups", frame)["open"]; }

// The bridge calls of one method since the previous bridge probe.
std::vector<nlohmann::json> BridgeCalls(const ScenarioResult& r, const long frame, const std::string& method) {
    std::vector<nlohmann::json> calls;
    for (const auto& call : r.At("bridge", frame)) {
        if (call["method"] == method) calls.push_back(call["args"]);
    }
    return calls;
}

// The decoded slot answer the receiver got, or null.
nlohmann::json SlotAnswer(const ScenarioResult& r, const long frame) {
    for (const auto& m : r.At("sdk_messages", frame)) {
        if (m["method"] == "querySlots_Finish") return nlohmann::json::parse(m["text"].get<std::string>());
    }
    return nullptr;
}

float StopOf(const std::string& symbol) {
    if (symbol == "rwd_coin") return 0.25f;
    if (symbol == "rwd_withdraw") return 0.5f;
    if (symbol == "rwd_durian") return 0.75f;
    return 1.0f; // the seven: the strip's end, where it begins again
}

// A returning player whose slot bar (target 20) holds 25 before the launch.
void FullBar(Scenario& s) {
    s.SkipGuide();
    s.SetPref(0, "lumoraslotProgressCumulative", 25);
}

TEST(SlotScenarioTest, AFullBarAfterLoadingOffersTheGuideAndASpinStopsOnTheServersSymbolLeftToRight) {
    constexpr long kSpin = 20;
    constexpr long kEnd = 420;
    Scenario s;
    FullBar(s);
    s.Probe(5, "popups");
    s.Probe(5, "account");
    s.Line({{"at", kSpin}, {"do", "button"}, {"name", "m_SlotButton"}});
    s.ProbeEach(kSpin + 2, kEnd, "slot", 2);
    s.Probe(kEnd, "sdk_messages");
    s.Probe(kEnd + 1, "popups");
    s.Probe(kEnd + 1, "bridge");
    s.Line({{"at", kEnd + 10}, {"do", "button"}, {"name", "m_CliamButton"}});
    s.Probe(kEnd + 80, "popups");
    s.Probe(kEnd + 80, "bridge");
    s.Probe(kEnd + 80, "account");
    s.Probe(kEnd + 80, "hud");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    EXPECT_EQ(Open(r, 5), nlohmann::json::array({"SlotGuidePopUp"}));

    const nlohmann::json answer = SlotAnswer(r, kEnd);
    ASSERT_TRUE(answer.is_object()) << "the slot was asked and answered";
    const float stop = StopOf(answer["reward"].get<std::string>());

    // Each reel comes to rest on the answer's symbol, never before the reel to its left.
    long stoppedAt[3] = {-1, -1, -1};
    bool blurredOnce = false;
    for (long f = kSpin + 2; f <= kEnd; f += 2) {
        const nlohmann::json slot = r.At("slot", f);
        if (slot.is_null()) {
            // The last reel's stop hands over to the result in the same frame.
            if (stoppedAt[2] < 0) stoppedAt[2] = f;
            break;
        }
        for (int i = 0; i < 3; ++i) {
            const nlohmann::json& reel = slot["reels"][i];
            blurredOnce = blurredOnce || reel["blurred"].get<bool>();
            if (reel["stopped"].get<bool>() && stoppedAt[i] < 0) {
                stoppedAt[i] = f;
                EXPECT_NEAR(reel["y"].get<float>(), stop, 1e-4f) << "reel " << i;
            }
        }
    }
    EXPECT_TRUE(blurredOnce) << "a fast reel shows its smeared strip";
    ASSERT_GT(stoppedAt[0], 0);
    EXPECT_LE(stoppedAt[0], stoppedAt[1]);
    EXPECT_LE(stoppedAt[1], stoppedAt[2]);

    EXPECT_EQ(Open(r, kEnd + 1).back(), "LuckTimeResult");
    EXPECT_EQ(BridgeCalls(r, kEnd + 1, "coinReward").front()["eventId"], "durian_score");
    // Closing the result claims the win with the answer's token; the bar restarts from the new target.
    const std::vector<nlohmann::json> claims = BridgeCalls(r, kEnd + 80, "coinReward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["eventId"], "luck_slots");
    EXPECT_EQ(claims[0]["random"], answer["random"]);
    EXPECT_TRUE(Open(r, kEnd + 80).empty()) << Open(r, kEnd + 80).dump();
    const nlohmann::json account = r.At("account", kEnd + 80)["account"];
    EXPECT_EQ(r.At("hud", kEnd + 80)["slot"]["text"], "25 / " + std::to_string(account["next_slots_score"].get<int>()));
    if (answer["reward"] == "rwd_durian") {
        EXPECT_EQ(account["durian"], answer["amount"]) << "the won durians are the account's";
    }
    EXPECT_EQ(account["next_slots_score"].get<int>(), 30) << "the target grew by the stand-in's step";
}

TEST(SlotScenarioTest, PushesOpenTheInvitationOrTheSlotItselfAfterLoading) {
    struct Case {
        const char* push;
        const char* opened;
    };
    for (const Case c : {Case{"slots", "PushResult"}, Case{"pushslots", "LuckTimePopUP"}}) {
        SCOPED_TRACE(c.push);
        Scenario s;
        s.SkipGuide();
        s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "pushAtStart"}, {"value", c.push}});
        s.Probe(2, "popups");
        s.Line({{"at", 3}, {"do", "probe"}, {"what", "bridge"}});
        if (std::string(c.push) == "slots") s.Line({{"at", 10}, {"do", "button"}, {"name", "m_OkButton"}});
        s.Probe(12, "popups");
        s.Probe(12, "bridge");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(Open(r, 2), nlohmann::json::array({c.opened}));
        EXPECT_EQ(Open(r, 12), nlohmann::json::array({"LuckTimePopUP"}));
        const std::vector<nlohmann::json> asked = BridgeCalls(r, std::string(c.push) == "slots" ? 12 : 3, "querySlots");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]["pushType"], "pushslots");
    }
}

TEST(SlotScenarioTest, BadOrMissingSlotAnswersCloseTheMachineWithAToastAndClaimNothing) {
    const std::vector<nlohmann::json> faults{
        {{"kind", "error"}, {"call", "querySlots"}},
        {{"kind", "refuse_1029"}, {"call", "querySlots"}},
        {{"kind", "no_answer"}, {"call", "querySlots"}},
    };
    for (const nlohmann::json& fault : faults) {
        SCOPED_TRACE(fault.dump());
        Scenario s;
    FullBar(s);
        nlohmann::json line = fault;
        line["at"] = 1;
        line["do"] = "fault";
        s.Line(line);
        s.Line({{"at", 20}, {"do", "button"}, {"name", "m_SlotButton"}});
        s.Probe(21, "bridge");
        s.Probe(720, "popups");
        s.Probe(720, "slot");
        s.Probe(720, "bridge");
        s.Probe(720, "logs", {{"contains", "LuckTimePopUP"}});
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_TRUE(r.At("slot", 720).is_null()) << "no reel spins for ever";
        for (const auto& name : Open(r, 720)) EXPECT_NE(name, "LuckTimeResult");
        for (const nlohmann::json& call : BridgeCalls(r, 720, "coinReward")) EXPECT_NE(call["eventId"], "luck_slots");
        bool toasted = false;
        for (const nlohmann::json& call : BridgeCalls(r, 720, "toast")) toasted = toasted || !call.empty();
        for (const nlohmann::json& call : BridgeCalls(r, 21, "toast")) toasted = toasted || !call.empty();
        EXPECT_TRUE(toasted);
    }
}

} // namespace
} // namespace lumora::test

namespace lumora::test {
namespace {

// The slot video button invites from a progress of 10 on; its cool-down is 120 s.
void SlotAdSettings(Scenario& s) {
    s.SkipGuide();
    s.SetPref(0, "lumoraslotProgressCumulative", 12);
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.SlotAdStartFrom"}, {"value", "10"}});
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.SlotAdInterTime"}, {"value", "120"}});
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.slotAdAddProgress"}, {"value", "5"}});
}

TEST(SlotAdScenarioTest, AWatchedSlotVideoAddsProgressAndTheCoolDownHoldsAcrossARestart) {
    Scenario s;
    SlotAdSettings(s);
    s.Probe(5, "hud");
    s.Line({{"at", 10}, {"do", "hud_button"}, {"name", "slot_ad"}});
    s.Probe(12, "popups");
    s.Line({{"at", 100}, {"do", "button"}, {"name", "m_VideoButton"}}); // the video loaded after loading
    s.Line({{"at", 200}, {"do", "advert"}, {"end", "earned"}});
    s.Probe(230, "hud");
    s.Probe(230, "pref", {{"key", "lumoraslotProgressCumulative"}});
    const ScenarioResult first = s.Run();
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.At("hud", 5)["slot_ad"]["clickable"], true);
    EXPECT_EQ(first.At("hud", 5)["slot_ad"]["bubble"], true);
    EXPECT_EQ(first.At("popups", 12)["open"], nlohmann::json::array({"SlotAdPopUp"}));
    EXPECT_EQ(first.At("pref", 230), 17);
    const nlohmann::json coolDown = first.At("hud", 230)["slot_ad"];
    EXPECT_EQ(coolDown["clickable"], false);
    EXPECT_EQ(coolDown["bubble"], false);
    const std::string label = coolDown["label"].get<std::string>();
    EXPECT_TRUE(label == "02:00" || label == "01:59") << label; // the two minutes counting down

    // The next launch (its clock starts at the same instant): still cooling, clickable once the time is up.
    s.NextLaunch();
    SlotAdSettings(s);
    s.Probe(5, "hud");
    s.Probe(5 + 60 * 125, "hud");
    const ScenarioResult second = s.Run();
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(second.At("hud", 5)["slot_ad"]["clickable"], false) << second.At("hud", 5).dump();
    EXPECT_EQ(second.At("hud", 5 + 60 * 125)["slot_ad"]["clickable"], true);
    EXPECT_EQ(second.At("hud", 5 + 60 * 125)["slot_ad"]["label"], "Slots");
}

} // namespace
} // namespace lumora::test
