#pragma once
// The stated order of game/'s rooms (game/layers.txt): floors from the ground
// up, each with its rooms, and the includes allowed against the order, each
// with its reason.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::layers {

struct AllowedInclude {
    std::string file;   // "game/sdk/X.cpp"
    std::string header; // "game/popups/Y.h"
    std::string reason;
    std::size_t line = 0; // in the rules text
};

struct LayerRules {
    std::vector<std::vector<std::string>> floors; // bottom first; a room is a folder below game/
    std::vector<AllowedInclude> allowed;

    // The room of a path below game/ ("popups/video/VideoPopUP.h"): the
    // longest room that is a folder prefix of it; none outside every room.
    [[nodiscard]] std::optional<std::string> RoomOf(std::string_view path) const;
    [[nodiscard]] std::optional<std::size_t> FloorOf(std::string_view room) const;
};

struct ParsedRules {
    LayerRules rules;
    std::vector<std::string> errors; // "layers.txt:12: ..." for every line that does not read
};

// Reads the rules text; `name` starts each error line.
[[nodiscard]] ParsedRules ParseLayerRules(std::string_view text, std::string_view name);

} // namespace lumora::layers
