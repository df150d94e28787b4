#include "engine/core/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/core/LogColours.h"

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
    bool stderrColours = TerminalWantsColours(::isatty(STDERR_FILENO) == 1, std::getenv("NO_COLOR"));
    std::uintmax_t rotateAtBytes = 0; // 0: the file grows without limit
    int keptFiles = 0;
    std::uintmax_t fileBytes = 0;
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

std::string KeptName(const std::string& path, const int index) { return path + "." + std::to_string(index); }

// The file's lines so far move to "<file>.1", each older one a number up, the
// oldest beyond keptFiles is dropped; the file starts empty.
void Rotate(LogState& state) {
    std::fclose(state.file);
    state.file = nullptr;
    std::remove(KeptName(state.filePath, state.keptFiles).c_str());
    for (int index = state.keptFiles - 1; index >= 1; --index) {
        std::rename(KeptName(state.filePath, index).c_str(), KeptName(state.filePath, index + 1).c_str());
    }
    if (state.keptFiles > 0) std::rename(state.filePath.c_str(), KeptName(state.filePath, 1).c_str());
    else std::remove(state.filePath.c_str());
    state.file = std::fopen(state.filePath.c_str(), "ae");
    state.fileBytes = 0;
}

bool RotationDue(const LogState& state) {
    return state.file != nullptr && state.rotateAtBytes > 0 && state.fileBytes >= state.rotateAtBytes;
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
        if (state.toStderr) {
            WriteLine(stderr, LevelPrefix(level), state.stderrColours ? ColourTagsForTerminal(text) : StripColourTags(text));
        }
        const std::string prefix = state.file != nullptr ? UtcTimestamp() + std::string(LevelPrefix(level)) : "";
        const std::string plain = state.file != nullptr ? StripColourTags(text) : "";
        if (state.file != nullptr && WriteLine(state.file, prefix, plain)) {
            state.fileBytes += prefix.size() + plain.size() + 1;
            if (RotationDue(state)) Rotate(state);
        } else if (state.file != nullptr) {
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

void Log::SetStderrColours(const bool enabled) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.stderrColours = enabled;
}

void Log::SetFileRotation(const std::uintmax_t rotateAtBytes, const int keptFiles) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.rotateAtBytes = rotateAtBytes;
    state.keptFiles = keptFiles < 0 ? 0 : keptFiles;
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
    if (state.file != nullptr) {
        // A file already past the size (earlier runs) is rotated before the first line.
        state.fileBytes = std::fseek(state.file, 0, SEEK_END) == 0 && std::ftell(state.file) > 0
                              ? static_cast<std::uintmax_t>(std::ftell(state.file))
                              : 0;
        if (RotationDue(state)) Rotate(state);
        if (state.file != nullptr) return true;
    }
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
