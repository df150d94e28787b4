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
    std::string text;    // the line as written, for error lines
};

struct ScenarioScript {
    // The last frame a script (or --frames) may name: about 46 hours of game time,
    // so that a mistyped frame cannot run for ever.
    static constexpr long kMaxFrame = 10'000'000;

    std::vector<ScenarioLine> lines; // sorted by frame, file order kept within a frame

    // Blank lines are skipped; anything else that is not such an object is an
    // error naming the line.
    static std::optional<ScenarioScript> Parse(std::istream& in, std::string& error);
    // The script must be a regular file.
    static std::optional<ScenarioScript> Load(const std::string& path, std::string& error);
    [[nodiscard]] long LastFrame() const { return lines.empty() ? 0 : lines.back().at; }
};

// "line N: <what>: <short excerpt of the line>".
[[nodiscard]] std::string LineError(const ScenarioLine& line, const std::string& what);

} // namespace lumora::app
