#pragma once
// Opens web addresses in the system browser. Only http and https addresses,
// and store pages "market://details?id=<application id>", are opened;
// anything else is refused with an error line. On desktop the
// address goes to "xdg-open" as one argument of an argument vector, never
// through a shell, so characters such as ; $( ) & are passed on verbatim.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Browser {
public:
    // Starts a program from an argument vector (argv[0] = program); true when it started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
    // A platform's own way to open an address (Android: an intent).
    using Opener = std::function<bool(const std::string& url)>;

    static bool Open(std::string_view url);
    // "http://" or "https://" (any letter case) followed by a host, and no
    // control characters.
    [[nodiscard]] static bool IsWebAddress(std::string_view url);
    // "market://details?id=" followed by an application id: letters, digits,
    // '_' and '.', nothing else.
    [[nodiscard]] static bool IsStoreAddress(std::string_view url);

    // nullptr restores the desktop launcher (posix_spawnp).
    static void SetSpawner(Spawner spawner);
    // nullptr restores the desktop opener (xdg-open through the spawner).
    static void SetOpener(Opener opener);
    // The desktop spawner: posix_spawnp, child reaped in the background.
    static bool SpawnDetached(const std::vector<std::string>& argv);
};

} // namespace lumora
