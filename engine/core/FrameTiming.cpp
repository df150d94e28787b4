/*
 * Keeps frame durations as milliseconds in separate lists for update, draw and present, and turns
 * them into text when a report is asked for. Samples are stored unsorted in the order added, so a
 * sample's position gives its frame number. Start-up marks and the first-frame time are measured
 * from one instant taken while static objects are built. Report summarises each list through
 * Percentile and leaves the lists unchanged, so it may be called repeatedly.
 */
#include "engine/core/FrameTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumora {
namespace {

// Built with the other static objects of the process, before main runs.
const FrameTiming::Clock::time_point s_ProcessStart = FrameTiming::Clock::now();

double Milliseconds(const FrameTiming::Clock::duration spent) {
    return std::chrono::duration<double, std::milli>(spent).count();
}

// An empty list gets its own wording, so zeros are not mistaken for measured times.
std::string Line(const char* what, const FrameTimeSummary& s) {
    char text[160];
    if (s.count == 0) {
        std::snprintf(text, sizeof text, "frame-stats: %-6s no frames\n", what);
    } else {
        std::snprintf(text, sizeof text,
                      "frame-stats: %-6s %zu frames, median %.3f ms, p99 %.3f ms, worst %.3f ms (no. %zu)\n", what,
                      s.count, s.medianMs, s.p99Ms, s.worstMs, s.worstAt);
    }
    return text;
}

} // namespace

// Takes its samples by value because nth_element reorders them, while the caller's list must stay
// in frame order.
double FrameTiming::Percentile(std::vector<double> samples, const double fraction) {
    if (samples.empty()) return 0.0;
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // Nearest rank, counted from 1: four samples at 0.5 give rank 2, index 1, the lower middle
    // value; ten at 0.99 give ceil(9.9) = 10, the largest. Fraction 0 gives rank 0, which the next
    // line maps to the smallest sample.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(samples.size())));
    const std::size_t at = rank == 0 ? 0 : rank - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
    return samples[at];
}

FrameTimeSummary FrameTiming::Summarise(const std::vector<double>& samplesMs) {
    FrameTimeSummary s;
    s.count = samplesMs.size();
    // Must return before the worst is looked up, since an empty list has no element to
    // dereference.
    if (s.count == 0) return s;
    s.medianMs = Percentile(samplesMs, 0.5);
    s.p99Ms = Percentile(samplesMs, 0.99);
    // Of equal maxima max_element returns the first, so worstAt names the earliest such frame.
    const auto worst = std::max_element(samplesMs.begin(), samplesMs.end());
    s.worstMs = *worst;
    s.worstAt = static_cast<std::size_t>(worst - samplesMs.begin()) + 1;
    return s;
}

FrameTiming::Clock::time_point FrameTiming::ProcessStart() { return s_ProcessStart; }

void FrameTiming::AddUpdate(const Clock::duration spent) { m_UpdateMs.push_back(Milliseconds(spent)); }
void FrameTiming::AddDraw(const Clock::duration spent) { m_DrawMs.push_back(Milliseconds(spent)); }
void FrameTiming::AddPresent(const double milliseconds) { m_PresentMs.push_back(milliseconds); }

void FrameTiming::MarkStartup(std::string phase, const Clock::time_point at) {
    m_StartupMs.emplace_back(std::move(phase), Milliseconds(at - s_ProcessStart));
}

void FrameTiming::FramePresented() {
    // Only an empty value is filled, so later frames cannot move the recorded time.
    if (!m_FirstFrameMs) m_FirstFrameMs = Milliseconds(Clock::now() - s_ProcessStart);
}

std::string FrameTiming::Report() const {
    std::string out;
    char first[96];
    if (m_FirstFrameMs) {
        std::snprintf(first, sizeof first, "frame-stats: first frame %.1f ms after process start\n", *m_FirstFrameMs);
    } else {
        std::snprintf(first, sizeof first, "frame-stats: first frame never presented\n");
    }
    out += first;
    if (!m_StartupMs.empty()) {
        out += "frame-stats: start-up";
        for (const auto& [phase, ms] : m_StartupMs) {
            char mark[96];
            std::snprintf(mark, sizeof mark, " %s %.1f", phase.c_str(), ms);
            out += mark;
        }
        out += " ms\n";
    }
    out += Line("update", Summarise(m_UpdateMs));
    out += Line("draw", Summarise(m_DrawMs));
    // Present time is already contained in draw, so the two must not be added together.
    if (!m_PresentMs.empty()) out += Line("of it, present", Summarise(m_PresentMs));
    if (!m_UpdateMs.empty()) {
        // The first frame apart: it pays every first use; then the worst of the others.
        char line[128];
        std::snprintf(line, sizeof line, "frame-stats: frame 1 update %.3f ms", m_UpdateMs.front());
        out += line;
        if (!m_DrawMs.empty()) {
            std::snprintf(line, sizeof line, ", draw %.3f ms", m_DrawMs.front());
            out += line;
            if (!m_PresentMs.empty()) {
                std::snprintf(line, sizeof line, " (present %.3f ms)", m_PresentMs.front());
                out += line;
            }
        }
        if (m_UpdateMs.size() > 1) {
            // The search skips frame 1, but the number still counts from the list's start: a worst
            // at index 1 prints as no. 2.
            const auto worst = std::max_element(m_UpdateMs.begin() + 1, m_UpdateMs.end());
            std::snprintf(line, sizeof line, "; later updates' worst %.3f ms (no. %zu)", *worst,
                          static_cast<std::size_t>(worst - m_UpdateMs.begin()) + 1);
            out += line;
        }
        out += '\n';
    }
    return out;
}

} // namespace lumora
