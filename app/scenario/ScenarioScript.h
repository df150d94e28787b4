#pragma once
// A scenario: JSON Lines, one {"at": F, "do": ACTION, ...} per line, run at
// the start of frame F in file order. Frame 0 runs before the match scene is
// first created.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::app {

struct ScenarioLine {
    int lineNumber = 0;
    long at = 0;
    std::string action;
    nlohmann::json body; // the whole line
};

struct ScenarioScript {
    std::vector<ScenarioLine> lines; // sorted by frame, file order kept within a frame

    // Blank lines are skipped; anything else that is not such an object is an
    // error naming the line.
    static std::optional<ScenarioScript> Parse(std::istream& in, std::string& error);
    static std::optional<ScenarioScript> Load(const std::string& path, std::string& error);
    [[nodiscard]] long LastFrame() const { return lines.empty() ? 0 : lines.back().at; }
};

} // namespace lumora::app
