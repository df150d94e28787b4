/*
 * Reads a script from a file or stream into lines sorted by frame. Only "at" and "do" are checked
 * here; the remaining fields stay in each line's body for the runner to check. The first bad line
 * ends the parse, and no partial script is returned.
 */
#include "app/scenario/ScenarioScript.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

#include "app/scenario/ScenarioFields.h"
#include "app/scenario/PrintableExcerpt.h"

namespace lumora::app {

std::string LineError(const ScenarioLine& line, const std::string& what) {
    return "line " + std::to_string(line.lineNumber) + ": " + what + ": " + PrintableExcerpt(line.text);
}

std::optional<ScenarioScript> ScenarioScript::Parse(std::istream& in, std::string& error) {
    static const FieldRule kAt = IntegerField("at", true, 0, kMaxFrame);
    static const FieldRule kDo = StringField("do", true);
    ScenarioScript script;
    // One object is reused for all lines so that lineNumber keeps counting, blank lines included,
    // and errors match the file as an editor shows it.
    ScenarioLine line;
    while (std::getline(in, line.text)) {
        ++line.lineNumber;
        if (line.text.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next test catches.
        line.body = nlohmann::json::parse(line.text, nullptr, false);
        if (line.body.is_discarded() || !line.body.is_object()) {
            error = LineError(line, "not a JSON object");
            return std::nullopt;
        }
        std::string why;
        const auto at = line.body.find("at");
        if (at == line.body.end() || !CheckField(*at, kAt, why)) {
            error = LineError(line, "\"at\" must be a frame number (0 to " + std::to_string(kMaxFrame) + ")");
            return std::nullopt;
        }
        const auto action = line.body.find("do");
        if (action == line.body.end() || !CheckField(*action, kDo, why)) {
            error = LineError(line, "\"do\" must name an action");
            return std::nullopt;
        }
        line.at = at->get<long>();
        line.action = action->get<std::string>();
        script.lines.push_back(line);
    }
    // The sort must be stable: lines at frames 5, 0, 5 become 0, 5, 5 with the two at 5 still in
    // file order.
    std::stable_sort(script.lines.begin(), script.lines.end(),
                     [](const ScenarioLine& a, const ScenarioLine& b) { return a.at < b.at; });
    return script;
}

std::optional<ScenarioScript> ScenarioScript::Load(const std::string& path, std::string& error) {
    // A folder reads as empty and a device may never end: neither is a script.
    struct stat info{};
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "the script is not a readable file";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script";
        return std::nullopt;
    }
    return Parse(in, error);
}

} // namespace lumora::app
