// Merges seen from outside: two equal fruits dropped on each other become one
// fruit of the next size with its score, and the largest size flies to the HUD.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// Two held fruits of `size`, each dropped from the middle of the box a second apart.
void DropTwoOnEachOther(Scenario& s, const std::string& size) {
    // The size is set one frame before each tap, because the tap releases whatever fruit is held
    // at that moment. The 60 frames between the two rounds are longer than the 0.8 s, or 48
    // frames, that the next held fruit needs, so the second ReCreateFruit has a fruit to replace.
    s.SkipGuide();
    s.Call(55, "ReCreateFruit", {size});
    s.Tap(56, kBoxMiddleX, kBoxMiddleY);
    s.Call(115, "ReCreateFruit", {size});
    s.Tap(116, kBoxMiddleX, kBoxMiddleY);
}

bool HasSize(const nlohmann::json& fruits, const std::string& size) { return CountOfSize(fruits, size) > 0; }

TEST(MergeScenarioTest, TwoEqualFruitsDroppedOnEachOtherBecomeOneOfTheNextSizeAndScoreItsValue) {
    struct Case {
        const char* size;
        const char* next;
        int score; // the merged size's value plus one
    };
    // The value that scores is that of the two dropped fruits, counted from 0: One_1 gives 0 + 1 =
    // 1, Three_3 gives 2 + 1 = 3 and Nine_9 gives 8 + 1 = 9.
    const Case cases[] = {
        {"One_1", "Two_2", 1},
        {"Three_3", "Four_4", 3},
        {"Nine_9", "Ten_10", 9},
    };
    // About three seconds after the second tap at 116, which leaves time for the fall, the merge
    // and the merged fruit's own landing.
    constexpr long kSettled = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Scenario s;
        DropTwoOnEachOther(s, c.size);
        s.Probe(kSettled, "fruits");
        s.Probe(kSettled, "score");
        s.Probe(kSettled, "board");
        s.Probe(kSettled, "logs", {{"contains", "合成完了"}});
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        const auto onBoard = BoardFruits(r.At("fruits", kSettled));
        // One fruit left of two dropped shows that both were used up. It is an assert because the
        // lines below read element 0.
        ASSERT_EQ(onBoard.size(), 1u) << r.At("fruits", kSettled).dump();
        EXPECT_EQ(onBoard[0]["type"], c.next);
        EXPECT_TRUE(onBoard[0]["fall"].get<bool>());
        EXPECT_TRUE(onBoard[0]["enabled"].get<bool>()) << "the merged fruit falls and collides";
        EXPECT_EQ(r.At("score", kSettled), c.score);
        EXPECT_EQ(r.At("board", kSettled)["max_fruit_type"], c.next);
        EXPECT_FALSE(r.At("logs", kSettled).empty()) << "the merge is logged";
    }
}

TEST(MergeScenarioTest, TwoTenFruitsMakeADurianThatFliesToTheHudWhileTheBoardWaitsAndIsReported) {
    constexpr long kFrom = 170;
    constexpr long kTo = 420;
    Scenario s;
    DropTwoOnEachOther(s, "Ten_10");
    s.ProbeEach(kFrom, kTo, "fruits");
    s.ProbeEach(kFrom, kTo, "board");
    s.ProbeEach(kFrom, kTo, "logs", 1, {{"contains", "durian"}});
    s.Probe(kTo, "score");
    s.Probe(kTo, "pref", {{"key", "userMaxFruitCount"}, {"type", "int"}, {"secure", true}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const long made = r.FirstFrame("fruits", [](const nlohmann::json& v) { return HasSize(v, "Eleven_11"); });
    // The durian must be absent at frame 170, the first one probed. Otherwise the frame found
    // would be the start of the window and not the frame of the merge, and the later timing would
    // rest on it.
    ASSERT_GT(made, kFrom) << "no durian was made";
    // The search starts at the merge. From the start of the window it would match frame 170 at
    // once, since the durian is not there yet either.
    const long arrived = r.FirstFrame("fruits", [](const nlohmann::json& v) { return !HasSize(v, "Eleven_11"); }, made);
    ASSERT_GT(arrived, made) << "the durian never left the board";

    // The durian is made one frame and the board pauses in the same frame.
    for (long at = made; at < arrived; ++at) {
        // Runs from the merge to the last frame with the durian on the board. Both Ten_10 must be
        // gone in the first of these frames, and no fruit may collide in any of them, the flying
        // durian included.
        const nlohmann::json fruits = r.At("fruits", at);
        EXPECT_TRUE(r.At("board", at)["paused"].get<bool>()) << "frame " << at;
        for (const auto& f : fruits) EXPECT_FALSE(f["enabled"].get<bool>()) << "frame " << at << ": " << f.dump();
        EXPECT_EQ(CountOfSize(fruits, "Ten_10"), 0) << "frame " << at;
    }
    // The 0 returned for no durian is not meant to be compared: the two frames asked for, the
    // merge and the one before the arrival, both have it.
    const auto durianY = [&r](const long at) {
        for (const auto& f : r.At("fruits", at)) {
            if (f["type"] == "Eleven_11") return f["y"].get<float>();
        }
        return 0.0f;
    };
    EXPECT_GT(durianY(arrived - 1), durianY(made) + 5.0f) << "it rises to the HUD icon at the top";

    EXPECT_FALSE(r.At("board", arrived)["paused"].get<bool>()) << "the board runs again on arrival";
    EXPECT_TRUE(BoardFruits(r.At("fruits", kTo)).empty());
    EXPECT_EQ(r.At("board", kTo)["max_fruit_type"], "Eleven_11");
    // Ten_10 has value 9, so the merge scores 9 + 1 = 10. The flight and the collection add
    // nothing to it.
    EXPECT_EQ(r.At("score", kTo), 10);
    EXPECT_EQ(r.At("pref", kTo), 1) << "the collected durian is counted in the encrypted store";

    const long reported = r.FirstFrame("logs", [](const nlohmann::json& v) {
        return HasLine(v.get<std::vector<std::string>>(), "boom_durian  1");
    });
    ASSERT_GT(reported, 0) << "no durian report";
    // 0.5 s is 30 frames, so the report may come 28 to 32 frames after the durian leaves the
    // board.
    EXPECT_NEAR(reported - arrived, 30, 2) << "the report goes out 0.5 s after the arrival";
    // Searches the log of the whole run and not just the probed frames, so an earlier line would
    // be caught too.
    EXPECT_FALSE(HasLine(r.LogLines(), "newer_durian")) << "outside the guide it is an ordinary durian";
}

} // namespace
} // namespace lumora::test
