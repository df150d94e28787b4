#pragma once
// Frame timing for `--frame-stats`: the time from process start to the first
// presented frame, and the spread of update and draw times, printed at exit.
// Update and draw are kept apart because they fail differently: an update
// spike is game work (a first use, a merge burst), a draw spike is the renderer.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumora {

struct FrameTimeSummary {
    std::size_t count = 0;
    double medianMs = 0.0;
    double p99Ms = 0.0;
    double worstMs = 0.0;
    std::size_t worstAt = 0; // which sample was the worst, from 1 (the frame, for updates)
};

class FrameTiming {
public:
    using Clock = std::chrono::steady_clock;

    // Nearest-rank percentile (0 < fraction <= 1) of the samples, in their unit.
    [[nodiscard]] static double Percentile(std::vector<double> samples, double fraction);
    [[nodiscard]] static FrameTimeSummary Summarise(const std::vector<double>& samplesMs);
    // The instant the process's static objects were built: before main, after loading.
    [[nodiscard]] static Clock::time_point ProcessStart();

    void AddUpdate(Clock::duration spent);
    void AddDraw(Clock::duration spent);
    // Of the draw just added, the part the window's driver took to show it.
    void AddPresent(double milliseconds);
    // Notes that a start-up phase ended now; the report lists each with its
    // time from process start, so a slow launch shows which phase grew.
    void MarkStartup(std::string phase) { MarkStartup(std::move(phase), Clock::now()); }
    // The same for a phase that ended at `at`, on another thread.
    void MarkStartup(std::string phase, Clock::time_point at);
    // Marks the first presented frame (once; later calls do nothing).
    void FramePresented();
    [[nodiscard]] std::optional<double> FirstFrameMs() const { return m_FirstFrameMs; }
    // The lines printed at exit.
    [[nodiscard]] std::string Report() const;

private:
    std::vector<double> m_UpdateMs;
    std::vector<double> m_DrawMs;
    std::vector<double> m_PresentMs;
    std::optional<double> m_FirstFrameMs;
    std::vector<std::pair<std::string, double>> m_StartupMs;
};

// Times one piece of a frame into a FrameTiming, or does nothing without one.
class ScopedFrameTimer {
public:
    using Sink = void (FrameTiming::*)(FrameTiming::Clock::duration);
    ScopedFrameTimer(FrameTiming* stats, Sink sink) : m_Stats(stats), m_Sink(sink) {
        if (m_Stats != nullptr) m_Begin = FrameTiming::Clock::now();
    }
    ScopedFrameTimer(const ScopedFrameTimer&) = delete;
    ScopedFrameTimer& operator=(const ScopedFrameTimer&) = delete;
    ~ScopedFrameTimer() {
        if (m_Stats != nullptr) (m_Stats->*m_Sink)(FrameTiming::Clock::now() - m_Begin);
    }

private:
    FrameTiming* m_Stats;
    Sink m_Sink;
    FrameTiming::Clock::time_point m_Begin{};
};

} // namespace lumora
