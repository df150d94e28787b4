#pragma once
// The type and range of every key of the stand-in's settings. A value that
// falls outside keeps its default and is named in one line (the file, the key,
// what was given, what is used), as the reward server's own keys are; a key
// the stand-in does not know is named too, so that a misspelt one does not
// vanish. The "server" object is the reward server's to check.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

// Removes from values (a designer's file, not yet laid over the defaults)
// every key of the wrong type or range and every unknown key, with one line
// each in problems. defaults names what is used instead.
void DropBadSettings(nlohmann::json& values, const nlohmann::json& defaults, const std::string& file,
                     std::vector<std::string>& problems);

// Why value may not be set at the dotted path (a live change), or none.
[[nodiscard]] std::optional<std::string> SettingProblem(const std::string& dottedPath, const nlohmann::json& value);

} // namespace lumora::desktop
