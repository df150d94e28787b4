#pragma once
// Logging: three levels, one switch that turns all output off, output to stderr
// and to an optional log file; UTF-8 throughout. Sinks let the scenario runner
// and tests observe lines.
#include <functional>
#include <string>
#include <string_view>

namespace lumora {

enum class LogLevel { Log, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The single switch: when false nothing is written anywhere.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool Enabled();
    static void SetStderr(bool enabled);
    // Appends to this file (created if needed); empty path closes it.
    static bool OpenFile(const std::string& path);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

} // namespace lumora
