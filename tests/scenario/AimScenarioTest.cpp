// Aiming the held fruit with the pointer: sideways only, kept inside the
// screen, and no drop for a press that began on the HUD.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

constexpr long kPress = 60; // the first held fruit exists by then
constexpr float kScreenWidth = 1080.0f;

// One script line for a pointer action at a frame. Coordinates are screen points with y growing
// downwards: the HUD is at 100, the middle of the box at 960.
nlohmann::json PointerLine(const long at, const char* action, const float x, const float y) {
    return {{"at", at}, {"do", action}, {"x", x}, {"y", y}};
}

TEST(AimScenarioTest, TheHeldFruitFollowsThePointerSidewaysAndStopsOneRadiusInsideTheScreenEdges) {
    // Positions of the held fruit in board units, where 0 is the middle, unlike the screen points
    // sent to the pointer.
    struct Seen {
        float left, right, middle, radius;
    };
    // Plays a whole run for one fruit size. The pointer is never released, so the same fruit stays
    // held through all three probes.
    const auto aim = [](const std::string& size) {
        Scenario s;
        s.SkipGuide();
        s.Call(kPress - 5, "ReCreateFruit", {size});
        s.Probe(kPress - 1, "fruits");
        s.Line(PointerLine(kPress, "press", kBoxMiddleX, kBoxMiddleY));
        // The moves also change y by 300 each way; without that the check for an unchanged height
        // would prove nothing.
        s.Line(PointerLine(kPress + 2, "move", -200.0f, kBoxMiddleY + 300.0f)); // past the edge, lower down
        s.Probe(kPress + 4, "fruits");
        s.Line(PointerLine(kPress + 6, "move", kScreenWidth + 200.0f, kBoxMiddleY - 300.0f));
        s.Probe(kPress + 8, "fruits");
        // Coming back from beyond the edge must bring the fruit to exactly 0, so the overshoot may
        // not leave an offset behind.
        s.Line(PointerLine(kPress + 10, "move", kBoxMiddleX, kBoxMiddleY));
        s.Probe(kPress + 12, "fruits");
        const ScenarioResult r = s.Run();
        // GoogleTest's ASSERT macros return without a value, so they cannot be used in a lambda
        // that returns Seen.
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        // The height one frame before the press is the reference for every later probe.
        const float spawnY = HeldFruit(r.At("fruits", kPress - 1))["y"];
        for (const long at : {kPress + 4, kPress + 8, kPress + 12}) {
            const nlohmann::json held = HeldFruit(r.At("fruits", at));
            EXPECT_EQ(held["type"], size);
            EXPECT_FALSE(held["fall"].get<bool>()) << "frame " << at << ": still held";
            EXPECT_FLOAT_EQ(held["y"].get<float>(), spawnY) << "frame " << at << ": it moves sideways only";
        }
        const auto x = [&r](const long at) { return HeldFruit(r.At("fruits", at))["x"].get<float>(); };
        return Seen{x(kPress + 4), x(kPress + 8), x(kPress + 12),
                    HeldFruit(r.At("fruits", kPress + 4))["radius"].get<float>()};
    };
    const Seen small = aim("One_1");
    const Seen large = aim("Ten_10");
    for (const Seen& seen : {small, large}) {
        EXPECT_NEAR(seen.middle, 0.0f, 1e-3f) << "the middle of the screen is the middle of the box";
        EXPECT_NEAR(seen.left, -seen.right, 1e-3f);
        EXPECT_LT(seen.left, seen.middle);
    }
    // One radius inside the edge: the edge is where every size's side touches.
    EXPECT_NEAR(small.left - small.radius, large.left - large.radius, 1e-3f);
    // Comparing two sizes shows that the limit depends on the radius. With an edge at 5, radii of
    // 0.5 and 1.5 would stop at 4.5 and 3.5, and both sums give 5; a limit on the centre alone
    // would give different sums.
    EXPECT_NEAR(small.right + small.radius, large.right + large.radius, 1e-3f);
}

TEST(AimScenarioTest, AFruitDroppedAtEitherScreenEdgeComesToRestInsideTheBox) {
    // The held fruit at the edge overlaps the wall a little; the drop must push it in, never out.
    constexpr long kLeftDrop = kPress;
    constexpr long kRightDrop = kPress + 60; // the next held fruit exists by then
    // Frame 360, which leaves the second fruit, released at frame 126, 234 frames to settle.
    constexpr long kRest = kRightDrop + 240;
    for (const char* size : {"One_1", "Five_5", "Ten_10"}) {
        SCOPED_TRACE(size);
        Scenario s;
        s.SkipGuide();
        s.Call(kLeftDrop - 5, "ReCreateFruit", {size});
        s.Call(kRightDrop - 5, "ReCreateFruit", {size});
        // Each drop presses over the board, since a press on the HUD would be refused, then drags
        // past an edge. The probe two frames before the release catches the fruit still held at
        // its limit.
        for (const auto& [at, x] : {std::pair{kLeftDrop, -200.0f}, std::pair{kRightDrop, kScreenWidth + 200.0f}}) {
            s.Line(PointerLine(at, "press", kBoxMiddleX, kBoxMiddleY));
            s.Line(PointerLine(at + 2, "move", x, kBoxMiddleY));
            s.Probe(at + 4, "fruits");
            s.Line(PointerLine(at + 6, "release", x, kBoxMiddleY));
        }
        s.Probe(kRest, "fruits");
        // A second look 30 frames later tells a resting fruit from one that is still falling.
        s.Probe(kRest + 30, "fruits");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        const nlohmann::json atLeft = HeldFruit(r.At("fruits", kLeftDrop + 4));
        // At the left limit x minus the radius is the screen's left edge, a negative number;
        // negated it serves both sides. For example, x -4 with radius 1 gives 5.
        const float screenEdge = -(atLeft["x"].get<float>() - atLeft["radius"].get<float>());
        const auto rest = BoardFruits(r.At("fruits", kRest));
        const auto later = BoardFruits(r.At("fruits", kRest + 30));
        // Both fruits have the same size and would merge if they met, so a count of two also shows
        // that they stayed apart.
        ASSERT_EQ(rest.size(), 2u) << r.At("fruits", kRest).dump();
        ASSERT_EQ(later.size(), 2u);
        // Fruits are matched by index, which relies on both probes listing them in the same order.
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const float x = rest[i]["x"];
            const float radius = rest[i]["radius"].get<float>() / 1.1f; // the collider's own radius
            EXPECT_LT(std::abs(x) + radius, screenEdge) << "inside the screen: " << rest[i].dump();
            EXPECT_NEAR(later[i]["y"].get<float>(), rest[i]["y"].get<float>(), 0.01f)
                << "resting on the floor, not falling out of the box: " << rest[i].dump();
        }
        // The product is negative only when the signs differ, so the check does not depend on
        // which fruit is listed first.
        EXPECT_LT(rest[0]["x"].get<float>() * rest[1]["x"].get<float>(), 0.0f) << "one at each side";
    }
}

TEST(AimScenarioTest, APressOnTheHudReleasedOverTheBoardDropsNothing) {
    constexpr float kTopBarY = 100.0f; // the HUD's top bar
    Scenario s;
    s.SkipGuide();
    s.Probe(kPress, "logs");
    s.Line(PointerLine(kPress, "press", kBoxMiddleX, kTopBarY));
    // Released at the point where the other tests press to aim, so only the start of the press on
    // the HUD can be the reason for refusing the drop.
    s.Line(PointerLine(kPress + 1, "release", kBoxMiddleX, kBoxMiddleY));
    s.Probe(kPress + 3, "logs", {{"contains", "上一步的点击非水果移动"}});
    // Late enough for a wrong drop to show: in the edge test the next held fruit exists 54 frames
    // after a release.
    s.Probe(kPress + 80, "fruits");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const nlohmann::json fruits = r.At("fruits", kPress + 80);
    // The count covers held and dropped fruits alike; a drop would have left two by now, the
    // fallen one and its successor.
    ASSERT_EQ(fruits.size(), 1u) << "no next fruit was scheduled: " << fruits.dump();
    EXPECT_FALSE(HeldFruit(fruits)["fall"].get<bool>()) << "the fruit is still held";
    EXPECT_FALSE(r.At("logs", kPress + 3).empty()) << "the refused release is logged";
}

} // namespace
} // namespace lumora::test
