// The board never stalls: after any mix of drops, reward offers declined,
// interstitials and popups, a fruit is held above the box again within a
// second once nothing is on screen. The headless host stops a run whose
// board stalls with status 4, so every scenario guards this too.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

constexpr int kStalled = 4;
constexpr long kSpawnFrames = 48; // 0.8 s

nlohmann::json Cloud(const long at, const std::string& key, const std::string& value) {
    return {{"at", at}, {"do", "sdk_config"}, {"key", "cloud." + key}, {"value", value}};
}

// Moves the held fruit over x and drops it there.
void Aim(Scenario& s, const long at, const float x) {
    s.Line({{"at", at}, {"do", "press"}, {"x", x}, {"y", kBoxMiddleY}});
    s.Line({{"at", at + 1}, {"do", "move"}, {"x", x}, {"y", kBoxMiddleY}});
    s.Line({{"at", at + 2}, {"do", "release"}, {"x", x}, {"y", kBoxMiddleY}});
}

bool Held(const nlohmann::json& fruits) {
    const nlohmann::json held = HeldFruit(fruits);
    return !held.is_null() && !held["fall"].get<bool>();
}

TEST(HeldFruitScenarioTest, ADeclineWhoseInterstitialClosesAfterThePopupBringsTheNextFruit) {
    constexpr long kDrop = 56;
    constexpr long kOffer = kDrop + 14;     // the next fruit's wait is running
    constexpr long kDecline = kOffer + 130; // the close button shows after 2 s
    constexpr long kAdvertEnd = kDecline + 60;
    Scenario s;
    s.SkipGuide();
    // The third decline brings the interstitial; the second has loaded it.
    s.SetPref(0, "lumoraclickNoThanksTime", 2);
    s.Line({{"at", 10}, {"do", "native"}, {"method", "loadInterstitial"}, {"args", {"IV"}}});
    s.Tap(kDrop, kBoxMiddleX, kBoxMiddleY);
    s.Call(kOffer, "ShowVideoPopUP", {"Compound"});
    s.Line({{"at", kDecline}, {"do", "button"}, {"name", "btnClose"}});
    s.Probe(kDecline + 1, "pacing");
    s.Probe(kDecline + 1, "popups");
    s.Line({{"at", kAdvertEnd}, {"do", "advert"}, {"end", "skipped"}});
    s.ProbeEach(kAdvertEnd, kAdvertEnd + kSpawnFrames + 12, "fruits");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    ASSERT_TRUE(r.At("pacing", kDecline + 1)["interstitialOnScreen"].get<bool>()) << "the decline brought the advert";
    ASSERT_TRUE(r.At("popups", kDecline + 1)["open"].empty()) << "and the offer closed under it";
    const long next = r.FirstFrame("fruits", Held, kAdvertEnd);
    ASSERT_GT(next, 0) << "no fruit came after the advert closed";
    EXPECT_NEAR(next - kAdvertEnd, kSpawnFrames, 2) << "the stopped wait starts again in full";
}

TEST(HeldFruitScenarioTest, AReviveAskedDuringASpawnWaitPlaysOnWithTheNextFruit) {
    constexpr long kDrop = 56;
    constexpr long kEarned = kDrop + 80;
    Scenario s;
    s.SkipGuide();
    s.Tap(kDrop, kBoxMiddleX, kBoxMiddleY);
    s.Call(kDrop + 10, "OnGameOver"); // the next fruit's wait is running
    s.Line({{"at", kDrop + 40}, {"do", "button"}, {"name", "m_RestartGameButton"}}); // the revive offer's video
    s.Line({{"at", kEarned}, {"do", "advert"}, {"end", "earned"}});
    s.ProbeEach(kEarned, kEarned + kSpawnFrames + 12, "fruits");
    s.Probe(kEarned + kSpawnFrames + 12, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(r.At("popups", kEarned + kSpawnFrames + 12)["open"].empty()) << "revived";
    EXPECT_GT(r.FirstFrame("fruits", Held, kEarned), 0) << "no fruit came after the revive";
}

// A short soak: drops across the box, offers opened during spawn waits and
// declined (every third brings an interstitial), merge interstitials, the
// settings popup; the host's watch fails the run on any stall.
TEST(HeldFruitScenarioTest, ASoakOfDropsOffersAndAdvertsNeverLeavesTheBoardWithoutAFruit) {
    constexpr long kCycle = 420;
    constexpr int kCycles = 12;
    std::mt19937 random(23);
    std::uniform_real_distribution<float> across(200.0f, 880.0f);
    std::uniform_int_distribution<long> jitter(0, 30);
    Scenario s;
    s.SkipGuide();
    s.Line(Cloud(1, "Compound_Inter_Switch", "on"));
    s.Line(Cloud(1, "Compound_X_FirstInter", "2"));
    s.Line(Cloud(1, "Compound_Inter_ByTime", "20"));
    // No slot invitation: the soak's presses are for the offers and the settings.
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "server.first_slots_score"}, {"value", 100000}});
    for (int c = 0; c < kCycles; ++c) {
        const long at = 60 + c * kCycle;
        for (long drop = at; drop < at + kCycle - 60; drop += 50 + jitter(random)) Aim(s, drop, across(random));
        const long offer = at + 10 + jitter(random);
        if (c % 4 == 3) {
            s.Line({{"at", offer}, {"do", "hud_button"}, {"name", "settings"}});
            s.Line({{"at", offer + 90}, {"do", "button"}, {"name", "m_CloseGameButton"}, {"if_present", true}});
        } else {
            s.Call(offer, "ShowVideoPopUP", {"Compound"});
            s.Line({{"at", offer + 140}, {"do", "button"}, {"name", "btnClose"}, {"if_present", true}});
        }
        // Whatever advert came (declined offer, merge, timer) is ended at once or later.
        for (long end = offer + 141; end < at + kCycle; end += 70) {
            s.Line({{"at", end}, {"do", "advert"}, {"end", "skipped"}, {"if_shown", true}});
        }
    }
    s.Probe(60 + kCycles * kCycle, "board");
    s.Probe(60 + kCycles * kCycle, "logs", {{"contains", "弹出插屏"}});
    const ScenarioResult r = s.Run();
    ASSERT_NE(r.exitCode, kStalled) << r.stderrText;
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_GE(r.LogLines().size(), 3u) << "the soak saw interstitials";
    EXPECT_GT(r.At("board", 60 + kCycles * kCycle)["spawn_fruit_time"].get<int>(), 25) << "the soak kept playing";
}

} // namespace
} // namespace lumora::test
