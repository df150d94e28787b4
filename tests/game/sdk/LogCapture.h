/*
 * Sorts each log line into errors or lines by its level, through a sink that lives as long as the
 * object.
 */
#pragma once
// Collects the log lines written while it lives.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace lumora::test {

class LogCapture {
public:
    LogCapture() {
        // Logging stays enabled afterwards; the destructor removes only the sink.
        Log::SetEnabled(true);
        // The sink keeps this, so the object must not be copied or moved.
        m_Sink = Log::AddSink([this](const LogLevel level, const std::string_view text) {
            (level == LogLevel::Error ? errors : lines).emplace_back(text);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::RemoveSink(m_Sink); }

    [[nodiscard]] static bool Contains(const std::vector<std::string>& in, const std::string_view part) {
        // An empty part matches any line, but an empty list still gives false.
        return std::any_of(in.begin(), in.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    [[nodiscard]] bool HasLine(const std::string_view part) const { return Contains(lines, part); }
    [[nodiscard]] bool HasError(const std::string_view part) const { return Contains(errors, part); }

    std::vector<std::string> lines;  // info and warning lines
    std::vector<std::string> errors; // error lines
private:
    int m_Sink = 0;
};

} // namespace lumora::test
