// The bot player seen from outside: it plays through the real match, popups
// and adverts (its taps close them), and the same seed plays the same
// session event for event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

using ::testing::HasSubstr;

// 90 s: the new-player gift, its doubling offers and about fifty drops.
constexpr const char* kFrames = "5400";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The events file of one bot session in the scenario's own data folder.
std::string PlayBot(Scenario& s, const std::string& seed, const std::string& policy = R"({"acceptOffer": 0.5})") {
    const std::string policyPath = s.Dir() + "/policy.json";
    std::ofstream(policyPath) << policy;
    const std::string events = s.Dir() + "/events.jsonl";
    const ScenarioResult r = s.Run({"--bot", policyPath, "--events", events, "--frames", kFrames, "--seed", seed});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    return ReadFile(events);
}

int Count(const std::string& events, const std::string& part) {
    int count = 0;
    for (std::size_t at = events.find(part); at != std::string::npos; at = events.find(part, at + 1)) ++count;
    return count;
}

TEST(BotScenarioTest, TheSameSeedPlaysTheSameSessionAndAnotherSeedAnother) {
    Scenario first, again, other;
    const std::string a = PlayBot(first, "7");
    EXPECT_EQ(a, PlayBot(again, "7"));
    EXPECT_NE(a, PlayBot(other, "8"));

    EXPECT_GT(Count(a, R"("ev":"bot_drop")"), 20) << "it drops fruits";
    // Every popup it met it also closed with a tap on one of the popup's
    // buttons, but the one whose video plays as the session ends.
    EXPECT_GT(Count(a, R"("ev":"bot_tap")"), 0);
    EXPECT_LE(Count(a, R"("ev":"popup_open")") - Count(a, R"("ev":"popup_close")"), 1) << a;
    EXPECT_GE(Count(a, R"("ev":"popup_close")"), 3) << a;
    EXPECT_THAT(a, HasSubstr(R"("ev":"end","status":0)"));
}

TEST(BotScenarioTest, AVideoItSkipsEndsEarlyThroughTheQuestionTheCloseAsks) {
    Scenario s;
    const std::string a = PlayBot(s, "3", R"({"acceptOffer": 1, "watchToEnd": 0})");
    const int skipped = Count(a, R"("text":"0")");
    EXPECT_GE(skipped, 2) << "every video is closed before its end";
    // One tap on the close button and one on "leave" per video: none is left on screen.
    EXPECT_EQ(Count(a, R"("ev":"bot_advert_leave")"), skipped);
    EXPECT_EQ(Count(a, R"("ev":"bot_advert_close")"), skipped);
    EXPECT_EQ(Count(a, "setRewardListener_onRewarded\""), 0) << "no reward is earned";
}

TEST(BotScenarioTest, ABadPolicyStopsBeforeTheDataFolderIsTouched) {
    Scenario s;
    const std::string policyPath = s.Dir() + "/policy.json";
    std::ofstream(policyPath) << R"({"acceptOffers": 1})";
    const ScenarioResult r = s.Run({"--bot", policyPath, "--frames", "10"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(r.stderrText, HasSubstr("unknown key \"acceptOffers\""));
    EXPECT_FALSE(std::filesystem::exists(s.Dir() + "/data"));
}

} // namespace
} // namespace lumora::test
