// The first-play guide on a fresh install: a frozen layout after loading, a
// held fruit that cannot be moved, and one drop that sets off the chain to the durian.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

constexpr const char* kGuideKey = "lumorafirstPrefabricatedFruitGuide";
constexpr float kSideX = 200.0f;
constexpr float kOtherSideX = 900.0f;

nlohmann::json GuidePref() { return {{"key", kGuideKey}, {"type", "int"}}; }

// Presses at one side, drags to the other and reports where the held fruit is.
void DragAcross(Scenario& s, const long at) {
    s.Line({{"at", at}, {"do", "press"}, {"x", kSideX}, {"y", kBoxMiddleY}});
    s.Line({{"at", at + 2}, {"do", "move"}, {"x", kOtherSideX}, {"y", kBoxMiddleY}});
    s.Probe(at + 4, "fruits");
}

float HeldX(const ScenarioResult& r, const long at) { return HeldFruit(r.At("fruits", at))["x"].get<float>(); }

TEST(GuideScenarioTest, OneDropOnTheFrozenLayoutSetsOffTheChainToTheDurianAndEndsTheGuide) {
    constexpr long kLoaded = 2; // the loading popup closes in frame 1
    constexpr long kDrag = 60;
    constexpr long kDrop = kDrag + 6;
    constexpr long kDone = 420; // the chain, the flight and the watchdog's time are over
    constexpr long kDragAfter = kDone + 3;
    Scenario s;
    s.Probe(1, "fruits");
    s.Probe(kLoaded, "fruits");
    s.Probe(kLoaded, "pref", GuidePref());
    s.Probe(kDrag - 1, "fruits");
    s.Probe(kDrag - 1, "logs");
    DragAcross(s, kDrag);
    s.Probe(kDrag + 4, "logs", {{"contains", "引导中，不能移动"}});
    s.Line({{"at", kDrop}, {"do", "release"}, {"x", kOtherSideX}, {"y", kBoxMiddleY}});
    s.ProbeEach(kDrop, kDone, "fruits", 2);
    s.Probe(kDone, "pref", GuidePref());
    s.Probe(kDone, "score");
    s.Probe(kDone + 1, "pref", {{"key", "userMaxFruitCount"}, {"type", "int"}, {"secure", true}});
    s.Probe(kDone, "logs");
    // The guide's merges fill the reward chest: its offer is on screen now; decline it.
    s.Probe(kDone, "popups");
    s.Line({{"at", kDone + 1}, {"do", "button"}, {"name", "btnClose"}});
    DragAcross(s, kDragAfter);
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    EXPECT_TRUE(BoardFruits(r.At("fruits", 1)).empty()) << "the layout waits for the loading to finish";
    const auto layout = BoardFruits(r.At("fruits", kLoaded));
    ASSERT_GE(layout.size(), 2u);
    for (const auto& f : layout) {
        EXPECT_TRUE(f["frozen"].get<bool>()) << f.dump();
        EXPECT_TRUE(f["fall"].get<bool>() && f["enabled"].get<bool>()) << "on the board and colliding: " << f.dump();
    }
    EXPECT_EQ(r.At("pref", kLoaded), 1) << "the guide is pending";
    const auto settled = BoardFruits(r.At("fruits", kDrag - 1));
    ASSERT_EQ(settled.size(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_EQ(settled[i]["x"], layout[i]["x"]) << "frozen in place: " << layout[i].dump();
        EXPECT_EQ(settled[i]["y"], layout[i]["y"]) << "frozen in place: " << layout[i].dump();
    }

    EXPECT_FLOAT_EQ(HeldX(r, kDrag + 4), 0.0f) << "the held fruit does not follow the pointer during the guide";
    EXPECT_FALSE(r.At("logs", kDrag + 4).empty());

    const long durian = r.FirstFrame("fruits", [](const nlohmann::json& v) { return CountOfSize(v, "Eleven_11") > 0; });
    ASSERT_GT(durian, kDrop) << "the chain never reached the durian";
    EXPECT_EQ(r.At("pref", kDone), 0) << "the guide is over";
    const nlohmann::json after = r.At("fruits", kDone);
    EXPECT_TRUE(BoardFruits(after).empty()) << "the whole layout merged away: " << after.dump();
    EXPECT_FALSE(AnyFrozen(after));
    EXPECT_EQ(r.At("score", kDone), 55) << "every size from One_1 to Ten_10 merged once: 1 + 2 + ... + 10";
    EXPECT_EQ(r.At("pref", kDone + 1), 1) << "the durian is counted";

    const auto lines = r.LogLines();
    EXPECT_TRUE(HasLine(lines, "引导已结束"));
    EXPECT_TRUE(HasLine(lines, "newer_durian  1")) << "the guide's durian is reported as the new player's";
    EXPECT_FALSE(HasLine(lines, "初始预制水果未被合成")) << "no fruit of the layout was left for the watchdog";

    EXPECT_EQ(r.At("popups", kDone)["open"], nlohmann::json::array({"VideoPopUP"}));
    EXPECT_GT(HeldX(r, kDragAfter + 4), 1.0f) << "after the guide the held fruit follows the pointer";
}

TEST(GuideScenarioTest, AReturningPlayerWithAPendingFlagStartsOnAnEmptyBoard) {
    Scenario s;
    // The server knows the player's two durians; its user record sets the count.
    s.Line({{"at", 0},
            {"do", "native"},
            {"method", "coinReward"},
            {"args", {"boom_durian", "", 0.0, "", 2, 0, "coinReward_test"}}});
    s.Probe(2, "fruits");
    s.Probe(2, "pref", GuidePref());
    DragAcross(s, 60);
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    EXPECT_TRUE(BoardFruits(r.At("fruits", 2)).empty()) << "no layout for a player who has collected durians";
    EXPECT_EQ(r.At("pref", 2), 0) << "the guide is marked finished";
    EXPECT_GT(HeldX(r, 64), 1.0f) << "the held fruit follows the pointer";
}

} // namespace
} // namespace lumora::test
