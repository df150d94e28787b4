#pragma once
// The per-user data folder: $XDG_DATA_HOME/lumora, else ~/.local/share/lumora,
// unless SetDataDir chose another (the --data-dir option). The folder is made on
// demand, private to the user (0700).
#include <optional>
#include <string>

namespace lumora {

class Paths {
public:
    // Overrides the default folder; an empty path restores the default.
    static void SetDataDir(std::string path);
    // The folder in use, not created; empty when no home folder can be found.
    [[nodiscard]] static std::string DataDir();
    // Creates the folder (and missing parents) with mode 0700 and returns it;
    // empty optional and one error line when it cannot be made.
    [[nodiscard]] static std::optional<std::string> EnsureDataDir();
    // Creates a folder with mode 0700 (missing parents too); false and why in error.
    static bool MakePrivateDirectories(const std::string& path, std::string& error);
};

} // namespace lumora
