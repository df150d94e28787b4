#pragma once
// One Finder report: an event name and a flat map of fields kept in insertion
// order; sent as "[" + the map's JSON + "]".
#include <string>

#include <nlohmann/json.hpp>

namespace lumora {

struct VolcanoReYunJson {
    explicit VolcanoReYunJson(std::string name) : eventname(std::move(name)), values(nlohmann::ordered_json::object()) {}

    std::string eventname;
    nlohmann::ordered_json values;

    // The text of the SDK call: one object inside an array.
    [[nodiscard]] std::string Text() const;
};

// A JSON text that never throws: bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string SafeDump(const nlohmann::ordered_json& json);

} // namespace lumora
