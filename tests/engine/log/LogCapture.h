/*
 * Registers a log sink on construction, stores the lines that arrive with their level, and removes
 * the sink on destruction. Only lines logged during the object's lifetime are seen, so create it
 * before the code under test.
 */
#pragma once
// Collects log lines through a sink while it lives (shared by the test folders).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace lumora::testing {

class LogCapture {
public:
    LogCapture() {
        m_Sink = Log::AddSink([this](const LogLevel level, const std::string_view text) {
            // The view is copied into a string, so the stored line does not depend on the caller's
            // buffer.
            m_Lines.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { Log::RemoveSink(m_Sink); }
    // The sink holds this object's address, and a copy would remove the same sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns copies of the matching lines in the order they were logged.
    [[nodiscard]] std::vector<std::string> Lines(const LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& [lineLevel, text] : m_Lines) {
            if (lineLevel == level) lines.push_back(text);
        }
        return lines;
    }
    [[nodiscard]] std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    [[nodiscard]] std::vector<std::string> Infos() const { return Lines(LogLevel::Log); }
    [[nodiscard]] std::size_t Count() const { return m_Lines.size(); }
    void Clear() { m_Lines.clear(); }

private:
    int m_Sink = 0;
    std::vector<std::pair<LogLevel, std::string>> m_Lines;
};

} // namespace lumora::testing
