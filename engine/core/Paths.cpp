/*
 * Works out where the user's data goes and creates that folder. An override wins; otherwise the
 * path is derived from the environment again on each call. The override is the only shared state,
 * guarded by a mutex. An empty path means that no folder is known: it passes through DataDir to
 * MakePrivateDirectories, which turns it into the error that EnsureDataDir logs.
 */
#include "engine/core/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace lumora {
namespace {

constexpr const char* kAppFolder = "lumora";

struct PathsState {
    std::mutex mutex;
    std::string overrideDir;
};

PathsState& State() {
    static PathsState state;
    return state;
}

std::string HomeDir() {
    // An unset, empty or relative HOME falls through to the user's entry in the password database.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

std::string DefaultDataDir() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/" + kAppFolder;
    }
    const std::string home = HomeDir();
    if (home.empty()) return {};
    return home + "/.local/share/" + kAppFolder;
}

} // namespace

void Paths::SetDataDir(std::string path) {
    PathsState& state = State();
    const std::lock_guard lock(state.mutex);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now: "/data//" is stored as "/data", while "/" stays.
    state.overrideDir = std::move(path);
}

std::string Paths::DataDir() {
    PathsState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        if (!state.overrideDir.empty()) return state.overrideDir;
    }
    return DefaultDataDir();
}

bool Paths::MakePrivateDirectories(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no data folder given and no home folder found";
        return false;
    }
    // Walk the path and make every missing component; existing ones keep their mode.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        // For "/a/b" the parts are "/a", then "/a/b": the search starts at index 1 to skip the
        // leading slash, and npos takes the whole path.
        const std::string part = path.substr(0, end);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "data folder " + path + " cannot be created (" + part + ": " + std::strerror(errno) + ")";
            return false;
        }
        if (end == std::string::npos) break;
    }
    struct stat info{};
    // EEXIST is also what mkdir reports for a plain file, so only this check proves that the path
    // is a folder.
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "data folder " + path + " is not a folder";
        return false;
    }
    return true;
}

std::optional<std::string> Paths::EnsureDataDir() {
    std::string dir = DataDir();
    std::string error;
    if (!MakePrivateDirectories(dir, error)) {
        Log::Error(error);
        return std::nullopt;
    }
    return dir;
}

} // namespace lumora
