// Merge-paced interstitials seen from outside, through the desktop stand-in:
// a merge into the configured size shows one, the board waits while it is up,
// and the `advert` action ends it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// Brings up an interstitial in two ways, by a merge into a configured size and by a third stored
// decline, and checks that the board stops for it and runs again after it. Settings go in first,
// then the drops or the stored counts, then the action that ends the advert; probes taken along
// the way are read after the run. In the merge test these three frames are the window: probing
// starts after the second drop at 116 and goes on ten frames past the close, so the merge, the
// wait and the return all fall inside it.
constexpr long kFrom = 120;
constexpr long kClose = 200;
constexpr long kTo = 210;

// At frame 0, before the launch: as the settings the SDK starts with.
nlohmann::json Cloud(const std::string& key, const std::string& value) {
    return {{"at", 0}, {"do", "sdk_config"}, {"key", "cloud." + key}, {"value", value}};
}

TEST(PacingScenarioTest, AMergeIntoTheFirstInterstitialSizeShowsOneThatPausesTheBoardUntilItEnds) {
    struct Case {
        const char* name;
        bool filled; // the advert network fills the loads
    };
    // A fresh launch asks for nothing itself: the interstitial loaded once the SDK started is the one shown.
    for (const Case c : {Case{"fresh_launch", true}, Case{"not_filled", false}}) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.SkipGuide();
        s.Line(Cloud("Compound_Inter_Switch", "on"));
        s.Line(Cloud("Compound_X_FirstInter", "1"));
        if (!c.filled) s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "faults.noFill"}, {"value", true}});
        // Two One_1 dropped on each other merge into Two_2, size value 1.
        s.Call(55, "ReCreateFruit", {"One_1"});
        s.Tap(56, kBoxMiddleX, kBoxMiddleY);
        s.Call(115, "ReCreateFruit", {"One_1"});
        s.Tap(116, kBoxMiddleX, kBoxMiddleY);
        s.ProbeEach(kFrom, kTo, "pacing");
        s.ProbeEach(kFrom, kTo, "board");
        s.Probe(kClose - 1, "logs", {{"contains", "插屏"}});
        if (c.filled) s.Line({{"at", kClose}, {"do", "advert"}, {"end", "skipped"}});
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        const long merged = r.FirstFrame("pacing", [](const nlohmann::json& v) { return !v["FirstCompoundInter"].get<bool>(); },
                                         kFrom);
        ASSERT_GT(merged, kFrom) << "the merge spends the first interstitial of the match";
        ASSERT_LT(merged, kClose);
        EXPECT_EQ(r.At("pacing", merged)["CurrentCompoundInterMax"], 1);
        EXPECT_TRUE(HasLine(r.LogLines(), "FruitManager:弹出插屏 position:Compound1"));
        if (!c.filled) {
            // Nothing to show: the advert fails at once, a load is asked for and the board goes on.
            EXPECT_FALSE(r.At("pacing", merged)["interstitialOnScreen"].get<bool>());
            EXPECT_FALSE(r.At("board", merged)["paused"].get<bool>());
            EXPECT_TRUE(HasLine(r.LogLines(), "插屏isready=false ID= IV 重新加载"));
            continue;
        }
        for (long f = merged; f < kClose; ++f) {
            ASSERT_TRUE(r.At("pacing", f)["interstitialOnScreen"].get<bool>()) << "frame " << f;
            ASSERT_TRUE(r.At("board", f)["paused"].get<bool>()) << "frame " << f;
        }
        // The close reaches the receiver at the start of the next frame.
        const long resumed = r.FirstFrame("board", [](const nlohmann::json& v) { return !v["paused"].get<bool>(); }, kClose);
        ASSERT_GT(resumed, 0);
        EXPECT_LE(resumed, kClose + 2);
        EXPECT_FALSE(r.At("pacing", resumed)["interstitialOnScreen"].get<bool>());
        EXPECT_FALSE(r.At("pacing", kTo)["FirstCompoundInter"].get<bool>()) << "one per match";
    }
}

TEST(PacingScenarioTest, TheThirdDeclineBringsAnInterstitialPreparedAtTheSecond) {
    Scenario s;
    s.SkipGuide();
    // A bridge probe lists the calls since the previous one, so this one takes up those of the
    // start and the probe at 60 shows only what the first decline caused.
    s.Probe(59, "bridge");
    // The decline count is written straight into the store, without any dialog. The 80 frames from
    // the second to the third leave the load asked for at 70 time to finish, so that there is
    // something to show at 150.
    for (const auto& [at, count] : {std::pair{60L, 1}, std::pair{70L, 2}, std::pair{150L, 3}}) {
        s.Line({{"at", at}, {"do", "set_pref"}, {"key", "lumoraclickNoThanksTime"}, {"int", count}});
        s.Probe(at, "bridge");
    }
    s.Probe(151, "pacing");
    s.Probe(151, "board");
    s.Line({{"at", 160}, {"do", "advert"}, {"end", "skipped"}});
    // Two frames after the end at 160, the same allowance for the close to arrive as in the merge
    // test.
    s.Probe(162, "pacing");
    s.Probe(162, "board");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const auto asked = [&r](const long at, const std::string& method) {
        for (const auto& call : r.At("bridge", at)) {
            if (call["method"] == method) return true;
        }
        return false;
    };
    EXPECT_FALSE(asked(60, "loadInterstitial"));
    EXPECT_TRUE(asked(70, "loadInterstitial")) << "one decline before the interstitial is due";
    EXPECT_TRUE(asked(150, "showInterstitial"));
    EXPECT_TRUE(r.At("pacing", 151)["interstitialOnScreen"].get<bool>());
    EXPECT_TRUE(r.At("board", 151)["paused"].get<bool>());
    EXPECT_FALSE(r.At("pacing", 162)["interstitialOnScreen"].get<bool>());
    EXPECT_FALSE(r.At("board", 162)["paused"].get<bool>());
}

} // namespace
} // namespace lumora::test
