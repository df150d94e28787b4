#pragma once
// Hands over the collected lines as one JSON array and starts afresh (the
// probes see each line once).
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

[[nodiscard]] inline nlohmann::json TakeLines(std::vector<nlohmann::json>& lines) {
    nlohmann::json taken = nlohmann::json::array();
    for (auto& line : lines) taken.push_back(std::move(line));
    lines.clear();
    return taken;
}

} // namespace lumora::desktop
