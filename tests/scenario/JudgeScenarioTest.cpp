// The board judge seen from outside: the warning line shows after half a second
// of a pile close below it, and a pile above it for three seconds asks for the
// end of the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

constexpr long kLowered = 300; // the pile has settled; the line goes down to y -3 here
constexpr long kUntil = 520;
constexpr const char* kGameOverLog = "GameManagerOnGameOver();";

// Drops the given sizes one a second from the middle of the box; equal
// neighbours would merge, so callers pass distinct sizes.
void Pile(Scenario& s, const std::vector<std::string>& sizes) {
    s.SkipGuide();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const long at = 55 + 60 * static_cast<long>(i);
        s.Call(at, "ReCreateFruit", {sizes[i]});
        s.Tap(at + 1, kBoxMiddleX, kBoxMiddleY);
    }
}

bool LineShown(const nlohmann::json& line) { return line["active"].get<bool>(); }
bool OverRequested(const nlohmann::json& board) { return board["game_over_requested"].get<bool>(); }

TEST(JudgeScenarioTest, TheLoweredLineShowsAfterHalfASecondAndAnyRestingPileAsksForTheEndThreeSecondsLater) {
    struct Case {
        const char* name;
        std::vector<std::string> pile;
    };
    // The floor's top lies a little below the lowered line (y -3), so even the
    // smallest fruit resting there reaches above it.
    const Case cases[] = {
        {"the smallest fruit alone", {"One_1"}},
        {"a middle-sized fruit", {"Six_6"}},
        {"a pile of two", {"Ten_10", "Nine_9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        Pile(s, c.pile);
        s.Probe(kLowered - 1, "warning_line");
        s.Probe(kLowered - 1, "board");
        s.Probe(kLowered, "logs", {{"contains", kGameOverLog}});
        s.Call(kLowered, "ForceChangeWaveHight");
        s.ProbeEach(kLowered, kUntil, "warning_line");
        s.ProbeEach(kLowered, kUntil, "board");
        s.Probe(kUntil, "logs", {{"contains", kGameOverLog}});
        s.Call(kUntil, "RebackOriWaveHight");
        s.Probe(kUntil + 2, "warning_line");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        const float originalY = r.At("warning_line", kLowered - 1)["y"];
        EXPECT_FALSE(LineShown(r.At("warning_line", kLowered - 1))) << "nothing is near the line where it stands";
        EXPECT_FALSE(OverRequested(r.At("board", kLowered - 1)));
        EXPECT_FLOAT_EQ(r.At("warning_line", kLowered)["y"].get<float>(), -3.0f);

        const long shown = r.FirstFrame("warning_line", LineShown, kLowered);
        const long ended = r.FirstFrame("board", OverRequested, kLowered);
        EXPECT_NEAR(shown - kLowered, 30, 1) << "shown after 0.5 s of warning";
        EXPECT_NEAR(ended - kLowered, 180, 1) << "asked after 3 s above the line";
        EXPECT_FALSE(r.At("logs", kUntil).empty()) << "the request is logged";
        EXPECT_FALSE(r.At("board", kUntil)["game_over"].get<bool>()) << "only the popup ends the match";

        const nlohmann::json back = r.At("warning_line", kUntil + 2);
        EXPECT_FLOAT_EQ(back["y"].get<float>(), originalY) << "the line is back where the scene put it";
        EXPECT_FALSE(LineShown(back)) << "nothing is near it there";
    }
}

TEST(JudgeScenarioTest, APopupWhileThePileIsAboveTheLineRestartsTheThreeSeconds) {
    constexpr long kPopOpen = kLowered + 120;  // 2 s above the line
    constexpr long kPopClose = kLowered + 180; // when the request would have come
    Scenario s;
    Pile(s, {"Ten_10", "Nine_9"});
    s.Call(kLowered, "ForceChangeWaveHight");
    s.SetPref(kPopOpen, "lumoraPop", 1);
    s.SetPref(kPopClose, "lumoraPop", 0);
    s.ProbeEach(kLowered, kPopClose + 200, "board");
    s.ProbeEach(kLowered, kPopClose + 200, "warning_line");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    EXPECT_FALSE(LineShown(r.At("warning_line", kPopClose))) << "paused fruits do not count";
    const long ended = r.FirstFrame("board", OverRequested, kLowered);
    EXPECT_NEAR(ended - kPopClose, 180, 1) << "the pile needs another 3 s once the board runs again";
}

} // namespace
} // namespace lumora::test
