// Frame-time figures: nearest-rank percentiles, and a report that tells apart
// update and draw and a run that never presented a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/FrameTiming.h"

namespace lumora::test {
namespace {

// The samples may come in any order, and the fraction runs from 0 for the smallest to 1 for the
// largest.
struct PercentileCase {
    std::vector<double> samples;
    double fraction;
    double expected;
};

class FrameTimingPercentile : public ::testing::TestWithParam<PercentileCase> {};

TEST_P(FrameTimingPercentile, picks_the_nearest_rank) {
    EXPECT_DOUBLE_EQ(FrameTiming::Percentile(GetParam().samples, GetParam().fraction), GetParam().expected);
}

// The rank is the fraction times the count, rounded up and at least 1, in the sorted samples. Half
// of 4 is rank 2 and gives 2.0, while half of 5 is 2.5, so rank 3 gives 3.0. With 100 samples,
// 0.99 is rank 99: a single spike sits at rank 100 and is passed over, but with two the lower one,
// 80, is at rank 99. No samples at all give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimingPercentile,
    ::testing::Values(PercentileCase{{}, 0.5, 0.0}, PercentileCase{{7.0}, 0.99, 7.0},
                      PercentileCase{{4.0, 1.0, 3.0, 2.0}, 0.5, 2.0},  // unsorted input
                      PercentileCase{{1.0, 2.0, 3.0, 4.0, 5.0}, 0.5, 3.0},
                      // One spike in a hundred frames is the p99, two are above it.
                      PercentileCase{[] { std::vector<double> v(99, 1.0); v.push_back(90.0); return v; }(), 0.99, 1.0},
                      PercentileCase{[] { std::vector<double> v(98, 1.0); v.push_back(90.0); v.push_back(80.0); return v; }(),
                                     0.99, 80.0},
                      PercentileCase{{1.0, 2.0}, 0.0, 1.0}, PercentileCase{{1.0, 2.0}, 1.0, 2.0}));

TEST(FrameTiming, report_keeps_update_and_draw_apart) {
    using std::chrono::milliseconds;
    FrameTiming stats;
    // Nine updates of 2 ms and a last one of 50 ms: the median is rank 5, so 2 ms, and p99 is rank
    // 9.9 rounded up to 10, so 50 ms. The report counts from 1, which makes i == 9 its no. 10.
    for (int i = 0; i < 10; ++i) stats.AddUpdate(milliseconds(i == 9 ? 50 : 2));
    stats.AddDraw(milliseconds(5));
    stats.FramePresented();
    const double first = *stats.FirstFrameMs();
    stats.FramePresented(); // only the first counts
    // Exact equality is right here, because the same stored figure must come back and not a second
    // measurement.
    EXPECT_EQ(*stats.FirstFrameMs(), first);
    EXPECT_GE(first, 0.0);

    const std::string report = stats.Report();
    EXPECT_NE(report.find("frame-stats: first frame "), std::string::npos) << report;
    EXPECT_NE(report.find("update 10 frames, median 2.000 ms, p99 50.000 ms, worst 50.000 ms (no. 10)"), std::string::npos)
        << report;
    EXPECT_NE(report.find("draw   1 frames, median 5.000 ms"), std::string::npos) << report;
    // Frame 1 is the worst here; of the frames after it, the tenth.
    EXPECT_NE(report.find("frame 1 update 2.000 ms, draw 5.000 ms; later updates' worst 50.000 ms (no. 10)"),
              std::string::npos)
        << report;
}

TEST(FrameTiming, report_names_the_start_up_phases_and_frame_one_with_its_present) {
    using std::chrono::milliseconds;
    FrameTiming stats;
    // Times are given relative to the process start, so the report's figures are known exactly.
    // The phases appear in the order they were marked, not by time: 90 stands before 20.
    stats.MarkStartup("window", FrameTiming::ProcessStart() + milliseconds(90));
    stats.MarkStartup("game", FrameTiming::ProcessStart() + milliseconds(20)); // ended earlier, on another thread
    stats.AddUpdate(milliseconds(3));
    stats.AddDraw(milliseconds(25));
    // The present is a part of the draw, here 20 of its 25 ms, so the report shows it in brackets
    // and leaves the draw's figure as it is.
    stats.AddPresent(20.0);
    stats.AddUpdate(milliseconds(1));
    stats.AddDraw(milliseconds(9));
    stats.AddPresent(7.0);
    const std::string report = stats.Report();
    EXPECT_NE(report.find("frame-stats: start-up window 90.0 game 20.0 ms\n"), std::string::npos) << report;
    EXPECT_NE(report.find("of it, present 2 frames"), std::string::npos) << report;
    // Frame 1 took 3 ms, longer than the second, but is left out of the later worst. The second
    // frame's 1 ms is therefore named, still under its number in the whole run.
    EXPECT_NE(report.find("frame-stats: frame 1 update 3.000 ms, draw 25.000 ms (present 20.000 ms); "
                          "later updates' worst 1.000 ms (no. 2)\n"),
              std::string::npos)
        << report;
}

TEST(FrameTiming, a_run_without_frames_says_so) {
    // With no samples there is no median or worst to give, so the report uses words where a row of
    // zeros could pass for a measurement.
    const std::string report = FrameTiming().Report();
    EXPECT_NE(report.find("first frame never presented"), std::string::npos) << report;
    EXPECT_NE(report.find("update no frames"), std::string::npos) << report;
}

TEST(FrameTiming, scoped_timer_without_stats_does_nothing) {
    // The timer lives to the end of this body, so its destructor too runs with the null pointer.
    const ScopedFrameTimer timer(nullptr, &FrameTiming::AddUpdate); // must not touch a null sink
    SUCCEED();
}

} // namespace
} // namespace lumora::test
