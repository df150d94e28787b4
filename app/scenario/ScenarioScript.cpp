#include "app/scenario/ScenarioScript.h"

#include <algorithm>
#include <fstream>

namespace lumora::app {

std::optional<ScenarioScript> ScenarioScript::Parse(std::istream& in, std::string& error) {
    ScenarioScript script;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto where = "line " + std::to_string(number) + ": ";
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            error = where + "not a JSON object: " + text;
            return std::nullopt;
        }
        const auto at = json.find("at");
        if (at == json.end() || !at->is_number_integer() || at->get<long>() < 0) {
            error = where + "\"at\" must be a frame number (0 or more)";
            return std::nullopt;
        }
        const auto action = json.find("do");
        if (action == json.end() || !action->is_string()) {
            error = where + "\"do\" must name an action";
            return std::nullopt;
        }
        script.lines.push_back({number, at->get<long>(), action->get<std::string>(), std::move(json)});
    }
    std::stable_sort(script.lines.begin(), script.lines.end(),
                     [](const ScenarioLine& a, const ScenarioLine& b) { return a.at < b.at; });
    return script;
}

std::optional<ScenarioScript> ScenarioScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    return Parse(in, error);
}

} // namespace lumora::app
