#pragma once
// Reads every #include of game/ and holds it against the stated order: a file
// may include the headers of its own room and of rooms on lower floors only,
// and never a backend of the engine. Each finding names the file and line.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/layercheck/LayerRules.h"

namespace lumora::layers {

struct CheckResult {
    std::vector<std::string> findings; // "game/sdk/X.cpp:12: ...", in path order
    std::size_t files = 0;
    std::size_t includes = 0; // includes of game/ read
};

// Checks the sources under root/game (.h and .cpp) against the rules; an
// allowed exception that no include uses any more is a finding as well.
[[nodiscard]] CheckResult CheckIncludes(const std::filesystem::path& root, const LayerRules& rules);

} // namespace lumora::layers
