// Pausing the board while a popup or the withdrawal screen is open: fruits
// stop where they are, taps do nothing, and play resumes when it closes.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// Drops a fruit, sets a stored flag that marks a screen as open, clears it later and compares the
// fruits before, during and after. The flags are written directly, so the tests cover how the
// board reacts to them and not the screens themselves. The three tests pause at different moments:
// with a fruit in the air, during the wait for the next one, and with a fruit still held. Their
// frame numbers build on this first drop, so moving it shifts the meaning of all of them.
constexpr long kFirstDrop = 56; // the first held fruit exists by then; released on the next frame
constexpr long kSpawnFrames = 48; // 0.8 s

bool Paused(const ScenarioResult& r, const long at) { return r.At("board", at)["paused"].get<bool>(); }

// The fruit dropped first (id 1) as the board reports it at this frame.
nlohmann::json FirstFruit(const ScenarioResult& r, const long at) {
    // With no such fruit the result is null, and reading a number or a flag from it throws, so a
    // lost fruit fails the test.
    for (const auto& f : r.At("fruits", at)) {
        if (f["id"] == 1) return f;
    }
    return nullptr;
}

TEST(PauseScenarioTest, AnOpenScreenHoldsEveryFruitInPlaceUntilItCloses) {
    constexpr long kOpen = 70;   // the dropped fruit is in mid-air
    constexpr long kClose = 100;
    for (const char* flag : {"lumoraPop", "lumorawithdrawalMainPop"}) {
        SCOPED_TRACE(flag);
        Scenario s;
        s.SkipGuide();
        s.Tap(kFirstDrop, kBoxMiddleX, kBoxMiddleY);
        s.SetPref(kOpen, flag, 1);
        s.SetPref(kClose, flag, 0);
        s.ProbeEach(kOpen - 2, kClose + 6, "fruits");
        s.ProbeEach(kOpen - 2, kClose + 6, "board");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        ASSERT_FALSE(Paused(r, kOpen - 1));
        ASSERT_TRUE(FirstFruit(r, kOpen - 1)["enabled"].get<bool>()) << "falling before the screen opens";
        // The height is taken at the opening frame itself: the pause must work in the frame that
        // sets the flag, without one more step of falling.
        const float heldAt = FirstFruit(r, kOpen)["y"];
        // The closing frame is left out, because the board must run again in the very frame that
        // clears the flag.
        for (long at = kOpen; at < kClose; ++at) {
            EXPECT_TRUE(Paused(r, at)) << "frame " << at;
            for (const auto& f : r.At("fruits", at)) EXPECT_FALSE(f["enabled"].get<bool>()) << "frame " << at;
            EXPECT_FLOAT_EQ(FirstFruit(r, at)["y"].get<float>(), heldAt) << "frame " << at;
        }
        EXPECT_FALSE(Paused(r, kClose));
        EXPECT_TRUE(FirstFruit(r, kClose)["enabled"].get<bool>()) << "a dropped fruit collides again";
        EXPECT_LT(FirstFruit(r, kClose + 6)["y"].get<float>(), heldAt) << "and falls on from where it stopped";
    }
}

TEST(PauseScenarioTest, ATapUnderAPopupDoesNothingAndAnInterruptedSpawnWaitsInFullAfterIt) {
    constexpr long kOpen = kFirstDrop + 14; // 0.2 s into the spawn wait
    constexpr long kTap = kOpen + 10;
    // The release at 57 starts a wait that would end near 105, and the popup closes at 120. A wait
    // that ran on would spawn by then, and one that kept its remaining 35 frames would spawn at
    // 155; starting over gives 120 + 48 = 168, the only one the check below accepts.
    constexpr long kClose = kOpen + 50; // after the interrupted wait would have ended
    constexpr long kUntil = kClose + kSpawnFrames + 10;
    Scenario s;
    s.SkipGuide();
    s.Tap(kFirstDrop, kBoxMiddleX, kBoxMiddleY);
    s.SetPref(kOpen, "lumoraPop", 1);
    s.Tap(kTap, kBoxMiddleX, kBoxMiddleY);
    s.SetPref(kClose, "lumoraPop", 0);
    s.ProbeEach(kFirstDrop + 2, kUntil, "fruits");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    // HeldFruit can still return a fruit that has been released, so the one that counts as new
    // must also not be falling.
    const auto heldNotDropped = [](const nlohmann::json& v) {
        const nlohmann::json held = HeldFruit(v);
        return !held.is_null() && !held["fall"].get<bool>();
    };
    // Starts after the release at 57, or the first fruit, still held before it, would match.
    const long next = r.FirstFrame("fruits", heldNotDropped, kFirstDrop + 2);
    EXPECT_NEAR(next - kClose, kSpawnFrames, 1) << "the next fruit comes 0.8 s after the popup closes";
    for (long at = kFirstDrop + 2; at < next; ++at) {
        EXPECT_EQ(r.At("fruits", at).size(), 1u) << "frame " << at << ": nothing spawns meanwhile";
    }
}

TEST(PauseScenarioTest, AHeldFruitStaysHeldThroughAPopupAndDropsOnTheNextTapAfterIt) {
    // The first release at 57 plus 48 frames puts the second fruit in place near 105, so at 130 it
    // hangs ready and no spawn is under way.
    constexpr long kOpen = 130; // the second fruit is held by then
    constexpr long kTap = 140;
    constexpr long kClose = 160;
    constexpr long kDropAgain = 240;
    Scenario s;
    s.SkipGuide();
    s.Tap(kFirstDrop, kBoxMiddleX, kBoxMiddleY);
    s.SetPref(kOpen, "lumoraPop", 1);
    s.Tap(kTap, kBoxMiddleX, kBoxMiddleY);
    s.SetPref(kClose, "lumoraPop", 0);
    s.Tap(kDropAgain, kBoxMiddleX, kBoxMiddleY);
    // The frame before the last tap is 79 frames after the close, so a tap that was stored under
    // the popup and played later would show there as a dropped fruit.
    for (const long at : {kOpen - 1, kTap + 5, kClose + 2, kDropAgain - 1, kDropAgain + 5}) s.Probe(at, "fruits");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const nlohmann::json before = HeldFruit(r.At("fruits", kOpen - 1));
    ASSERT_FALSE(before.is_null());
    ASSERT_FALSE(before["fall"].get<bool>());
    for (const long at : {kTap + 5, kClose + 2, kDropAgain - 1}) {
        const nlohmann::json fruits = r.At("fruits", at);
        EXPECT_EQ(fruits.size(), 2u) << "frame " << at << ": the tap under the popup spawned nothing";
        const nlohmann::json held = HeldFruit(fruits);
        EXPECT_EQ(held["id"], before["id"]) << "frame " << at;
        EXPECT_FALSE(held["fall"].get<bool>()) << "frame " << at << ": the tap under the popup dropped nothing";
        EXPECT_FALSE(held["enabled"].get<bool>()) << "frame " << at << ": a held fruit stays off after the pause";
    }
    // Both kinds of fruit are off during the pause, but the end of it turns on only the one
    // already dropped.
    EXPECT_TRUE(BoardFruits(r.At("fruits", kClose + 2))[0]["enabled"].get<bool>());
    // Five frames after the tap the next fruit is not made yet, so this is still the one just
    // dropped, and its id proves it.
    const nlohmann::json dropped = HeldFruit(r.At("fruits", kDropAgain + 5));
    EXPECT_EQ(dropped["id"], before["id"]);
    EXPECT_TRUE(dropped["fall"].get<bool>()) << "the first tap after the popup drops it";
    EXPECT_TRUE(dropped["enabled"].get<bool>());
}

} // namespace
} // namespace lumora::test
