#pragma once
// Logging: three levels, one switch that turns all output off, output to stderr
// and to an optional log file (rotated at a set size); UTF-8 throughout. Sinks let the scenario runner
// and tests observe lines.
#include <cstdint>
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
    // Colour tags of lines on stderr as terminal colours, or left out. On by
    // default when stderr is a terminal and NO_COLOR is unset; the file and
    // the sinks never get colours (the file gets the text without its tags,
    // the sinks the text as written).
    static void SetStderrColours(bool enabled);
    // Once the log file reaches rotateAtBytes (0: never) it becomes "<file>.1",
    // the older ones move a number up and keptFiles of them stay.
    static void SetFileRotation(std::uintmax_t rotateAtBytes, int keptFiles);
    // Appends to this file (created if needed); empty path closes it.
    static bool OpenFile(const std::string& path);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

} // namespace lumora
