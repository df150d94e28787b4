// Fruit unlocks through the desktop stand-in: a merge into a size the account
// has not unlocked reports it once and opens the new-fruit dialog; the free
// claim, the video claim and no-thanks each end with the HUD showing the
// server's balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// A returning player past the new-player flag, the unlock on from the smallest size.
void UnlockSettings(Scenario& s) {
    s.SkipGuide();
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "server.initial_flag"}, {"value", 16}});
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.isOpenFruitUnlock"}, {"value", "1"}});
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.minNumberOfUnlockFruit"}, {"value", "2"}});
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.Compound_X_Reward"}, {"value", "1000"}});
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.ab_Compound_Reward_TimeInter"}, {"value", "100000"}});
    s.Call(55, "ReCreateFruit", {"One_1"});
    s.Tap(56, kBoxMiddleX, kBoxMiddleY);
    s.Call(115, "ReCreateFruit", {"One_1"});
    s.Tap(116, kBoxMiddleX, kBoxMiddleY);
}

std::vector<nlohmann::json> Reports(const ScenarioResult& r, const long frame, const std::string& eventId) {
    std::vector<nlohmann::json> found;
    for (const auto& call : r.At("bridge", frame)) {
        if (call["method"] == "coinReward" && call["args"]["eventId"] == eventId) found.push_back(call["args"]);
    }
    return found;
}

long OpenedAt(const ScenarioResult& r) {
    return r.FirstFrame("popups", [](const nlohmann::json& v) {
        for (const auto& name : v["open"]) {
            if (name == "UnlockFruitPopUP") return true;
        }
        return false;
    });
}

TEST(UnlockScenarioTest, AMergeIntoANewSizeReportsItOnceAndEachWayOutEndsWithTheServersBalance) {
    struct Case {
        const char* what;
        std::vector<nlohmann::json> lines; // after the dialog opened at about frame 170 (its refusal from 290)
        const char* claim;                 // the reward request of the way out, or none
    };
    const std::vector<Case> cases{
        {"free first claim", {{{"at", 400}, {"do", "button"}, {"name", "m_VideoButton"}}}, "unlock_fruit_ad"},
        {"video claim",
         {{{"at", 0}, {"do", "set_pref"}, {"key", "lumorafirstVideo"}, {"int", 0}},
          {{"at", 400}, {"do", "button"}, {"name", "m_VideoButton"}},
          {{"at", 520}, {"do", "advert"}, {"end", "earned"}}},
         "incentive_ad"},
        {"no thanks",
         {{{"at", 0}, {"do", "set_pref"}, {"key", "lumorafirstVideo"}, {"int", 0}},
          {{"at", 400}, {"do", "button"}, {"name", "m_CloseButton"}}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        UnlockSettings(s);
        for (const nlohmann::json& line : c.lines) s.Line(line);
        s.ProbeEach(120, 290, "popups", 2);
        s.Probe(290, "bridge");
        // The claim's answer is collected as every reward answer is: "Collect" on the doubling
        // offer (its close button), or the collect page's button.
        s.Line({{"at", 700}, {"do", "button"}, {"name", "btnClose"}, {"if_present", true}});
        s.Line({{"at", 702}, {"do", "button"}, {"name", "btnOK"}, {"if_present", true}});
        s.Probe(1100, "bridge");
        s.Probe(1100, "popups");
        s.Probe(1100, "account");
        s.Probe(1100, "hud");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        ASSERT_GT(OpenedAt(r), 0) << "the new-fruit dialog opened";
        const std::vector<nlohmann::json> reported = Reports(r, 290, "unlock_fruit");
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0]["amount"], 4); // the Two_2 on the ladder
        EXPECT_EQ(reported[0]["scene"], "coinReward_unlock_fruit_is_unlock");
        EXPECT_TRUE(Reports(r, 1100, "unlock_fruit").empty()) << "reported once";
        if (c.claim != nullptr) {
            EXPECT_EQ(Reports(r, 1100, c.claim).size(), 1u);
        }
        const nlohmann::json account = r.At("account", 1100)["account"];
        const nlohmann::json hud = r.At("hud", 1100);
        EXPECT_EQ(hud["balance_coins"], std::to_string(account["coin"].get<int>()))
            << hud.dump() << " " << r.At("popups", 1100).dump();
        EXPECT_EQ(account["unlock_fruit"], 4);
    }
}

} // namespace
} // namespace lumora::test
