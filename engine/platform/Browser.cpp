/*
 * Checks an address, then hands it to a launcher. Open accepts a web or store address and passes
 * it to the installed opener or, without one, to DesktopOpen, which builds an argument vector for
 * the installed spawner or SpawnDetached. The two hooks live in process-wide slots, and an empty
 * slot selects the default. Success means the launcher accepted the address, not that a page
 * appeared.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace lumora {
namespace {

Browser::Spawner& SpawnerSlot() {
    static Browser::Spawner spawner;
    return spawner;
}
Browser::Opener& OpenerSlot() {
    static Browser::Opener opener;
    return opener;
}

bool StartsWithNoCase(const std::string_view text, const std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](const char a, const char b) {
        // tolower is undefined for negative values other than EOF, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool DesktopOpen(const std::string& url) {
    const std::vector<std::string> argv{"xdg-open", url};
    return SpawnerSlot() ? SpawnerSlot()(argv) : Browser::SpawnDetached(argv);
}

} // namespace

bool Browser::IsWebAddress(const std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](const char c) {
        const auto u = static_cast<unsigned char>(c);
        // Unsigned, so UTF-8 bytes from 0x80 up pass; as a signed char they would be negative and
        // count as control characters.
        return u < 0x20 || u == 0x7F;
    });
}

bool Browser::IsStoreAddress(const std::string_view url) {
    constexpr std::string_view prefix = "market://details?id=";
    // An id of zero length must fail here, because all_of is true for an empty range.
    if (url.size() <= prefix.size() || url.substr(0, prefix.size()) != prefix) return false;
    const std::string_view id = url.substr(prefix.size());
    return std::all_of(id.begin(), id.end(), [](const char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
    });
}

bool Browser::Open(const std::string_view url) {
    if (!IsWebAddress(url) && !IsStoreAddress(url)) {
        Log::Error("Browser: refused to open an address that is not http, https or a store page: " + std::string(url));
        return false;
    }
    const std::string address(url);
    const bool opened = OpenerSlot() ? OpenerSlot()(address) : DesktopOpen(address);
    if (!opened) Log::Error("Browser: could not open " + address);
    return opened;
}

void Browser::SetSpawner(Spawner spawner) { SpawnerSlot() = std::move(spawner); }
void Browser::SetOpener(Opener opener) { OpenerSlot() = std::move(opener); }

bool Browser::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // posix_spawnp wants mutable char pointers, so args points into this copy, which must stay
    // unchanged until the call returns.
    std::vector<std::string> owned = argv;
    std::vector<char*> args;
    args.reserve(owned.size() + 1);
    for (auto& a : owned) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap the launcher when it exits, without making the caller wait.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace lumora
