#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace lumora {
namespace {

struct SinkEntry {
    int id;
    std::shared_ptr<const Log::Sink> sink;
};

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool toStderr = true;
    std::FILE* file = nullptr;
    std::string filePath;
    bool fileFailed = false; // said once on stderr; the file stays open in case it recovers
    std::vector<SinkEntry> sinks;
    int nextSinkId = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

// stderr and the file carry the level; info lines stay bare so that plain
// messages read as the game wrote them.
std::string_view LevelPrefix(const LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Log: break;
    }
    return "";
}

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ ", &parts);
    return std::string(text, length);
}

// False when the line did not reach the file (a full disk, /dev/full).
bool WriteLine(std::FILE* const out, const std::string_view prefix, const std::string_view text) {
    std::string line;
    line.reserve(prefix.size() + text.size() + 1);
    line.append(prefix).append(text).push_back('\n');
    const bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    return std::fflush(out) == 0 && written;
}

} // namespace

void Log::Info(const std::string_view text) { Write(LogLevel::Log, text); }
void Log::Warning(const std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(const LogLevel level, const std::string_view text) {
    LogState& state = State();
    std::vector<std::shared_ptr<const Sink>> sinks;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.enabled) return;
        if (state.toStderr) WriteLine(stderr, LevelPrefix(level), text);
        if (state.file != nullptr && !WriteLine(state.file, UtcTimestamp() + std::string(LevelPrefix(level)), text)) {
            const int error = errno;
            std::clearerr(state.file); // a later line may get through again
            if (!state.fileFailed) {
                // Straight to stderr, even when quiet: the file cannot carry its own failure.
                state.fileFailed = true;
                WriteLine(stderr, LevelPrefix(LogLevel::Error),
                          "the log file " + state.filePath + " cannot be written (" + std::strerror(error) +
                              "); its lines are lost");
            }
        }
        sinks.reserve(state.sinks.size());
        for (const SinkEntry& entry : state.sinks) sinks.push_back(entry.sink);
    }
    // Sinks run outside the lock so that a sink may itself log or remove itself.
    for (const auto& sink : sinks) (*sink)(level, text);
}

void Log::SetEnabled(const bool enabled) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.enabled = enabled;
}

bool Log::Enabled() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.enabled;
}

void Log::SetStderr(const bool enabled) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.toStderr = enabled;
}

bool Log::OpenFile(const std::string& path) {
    LogState& state = State();
    std::unique_lock lock(state.mutex);
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    state.fileFailed = false;
    state.filePath = path;
    if (path.empty()) return true;
    state.file = std::fopen(path.c_str(), "ae");
    if (state.file != nullptr) return true;
    lock.unlock();
    Warning("log file cannot be opened for appending: " + path);
    return false;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const int id = ++state.nextSinkId;
    state.sinks.push_back({id, std::make_shared<const Sink>(std::move(sink))});
    return id;
}

void Log::RemoveSink(const int id) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

} // namespace lumora
