// A fresh install without the shipped pictures (or at a screen shape whose
// box they lack) shows the same frames as one with them: what it must paint
// comes in behind the loading popup, a few pictures a frame, and nothing waits
// once the popup has closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

constexpr long kShots[] = {1, 2, 30, Scenario::kLoadingFrames + 1, 200};
constexpr long kLast = 200;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Shot(const long frame) { return "frame-" + std::to_string(frame) + ".png"; }

// One launch on a fresh data folder; `pictures` is the shipped folder to use.
ScenarioResult Launch(Scenario& s, const std::string& screen, const char* pictures) {
    s.FromProcessStart();
    for (const long frame : kShots) s.Line({{"at", frame}, {"do", "screenshot"}, {"file", Shot(frame)}});
    s.ProbeEach(1, kLast, "pictures", 1);
    if (pictures != nullptr) {
        setenv("LUMORA_PICTURES", pictures, 1);
    } else {
        unsetenv("LUMORA_PICTURES");
    }
    ScenarioResult r = s.Run({"--screen", screen, "--frames", std::to_string(kLast)});
    unsetenv("LUMORA_PICTURES");
    return r;
}

TEST(ColdStartScenarioTest, WithoutShippedPicturesTheLaunchShowsTheSameFramesAndNothingWaitsAfterTheLoading) {
    for (const char* screen : {"1080x1920", "1080x2520"}) {
        SCOPED_TRACE(screen);
        Scenario shipped;
        Scenario cold;
        const ScenarioResult withPictures = Launch(shipped, screen, nullptr);
        const ScenarioResult without = Launch(cold, screen, "/nonexistent");
        ASSERT_EQ(withPictures.exitCode, 0) << withPictures.stderrText;
        ASSERT_EQ(without.exitCode, 0) << without.stderrText;

        for (const long frame : kShots) {
            const std::string a = ReadBytes(shipped.Dir() + "/" + Shot(frame));
            ASSERT_FALSE(a.empty()) << "frame " << frame;
            EXPECT_TRUE(a == ReadBytes(cold.Dir() + "/" + Shot(frame))) << "frame " << frame << " differs";
        }

        const nlohmann::json first = without.At("pictures", 1);
        EXPECT_GT(first["waiting"].get<int>(), 20) << "the first frame paints only the loading popup";
        EXPECT_TRUE(first["deferred"].get<bool>());
        // Lines run at the start of their frame: from frame 2 on, after frame 1
        // asked for the box painted for its size.
        int previous = without.At("pictures", 2)["waiting"].get<int>();
        for (long frame = 3; frame <= Scenario::kLoadingFrames; ++frame) {
            const int waiting = without.At("pictures", frame)["waiting"].get<int>();
            EXPECT_LE(waiting, previous) << "frame " << frame;
            previous = waiting;
        }
        for (const ScenarioResult* r : {&withPictures, &without}) {
            EXPECT_EQ(r->At("pictures", Scenario::kLoadingFrames), (nlohmann::json{{"waiting", 0}, {"deferred", false}}))
                << "everything is painted before the loading popup closes";
        }
    }
}

} // namespace
} // namespace lumora::test
