// The held fruits of a new match: a fixed opening, then sizes drawn from the weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// Counted from the launch: the first held fruit is made under the loading
// popup; the drops come once it has closed.
constexpr long kFirstProbe = Scenario::kLoadingFrames + 5;
constexpr long kDropPeriod = 60; // one drop a second; the next fruit needs 0.8 s
constexpr int kDrops = 14;

TEST(OpeningScenarioTest, EveryMatchOpensWithTheFixedSequenceThenSmallWeightedSizes) {
    const char* const opening[] = {"One_1", "Two_2", "One_1", "One_1", "Two_2"};
    for (const char* seed : {"1", "7", "20260101"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        Scenario s;
        s.FromProcessStart();
        s.SkipGuide();
        s.ProbeEach(40, 60, "fruits");
        for (int k = 0; k < kDrops; ++k) {
            const long at = kFirstProbe + kDropPeriod * k;
            s.Probe(at, "fruits");
            s.Probe(at, "board");
            // Spread over the box so the pile stays low.
            s.Tap(at + 1, 200.0f + static_cast<float>((k * 170) % 680), kBoxMiddleY);
        }
        const ScenarioResult r = s.Run({"--seed", seed});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        const long first = r.FirstFrame("fruits", [](const nlohmann::json& v) { return !HeldFruit(v).is_null(); });
        EXPECT_NEAR(first, 50, 1) << "the first fruit comes 0.8 s after the board is set up";

        for (int k = 0; k < kDrops; ++k) {
            const long at = kFirstProbe + kDropPeriod * k;
            const nlohmann::json held = HeldFruit(r.At("fruits", at));
            ASSERT_FALSE(held.is_null()) << "spawn " << k + 1 << " at frame " << at;
            const nlohmann::json board = r.At("board", at);
            EXPECT_EQ(board["spawn_fruit_time"], k + 1) << "spawn " << k + 1;
            const std::string size = held["type"];
            if (k < 5) {
                EXPECT_EQ(size, opening[k]) << "spawn " << k + 1;
                continue;
            }
            // Weight rows reach one size past the largest made (at least Two_2) and never past Five_5.
            const int largest = SizeIndex(board["max_fruit_type"]);
            EXPECT_LE(SizeIndex(size), std::min(std::max(largest, 1), 4)) << "spawn " << k + 1 << ": " << size
                                                                         << " with largest " << largest;
        }
    }
}

} // namespace
} // namespace lumora::test
