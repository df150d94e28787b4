/*
 * Walks the sources under game/, picks out their quoted includes line by line and judges each by
 * its path alone. The including file's path gives one room, the header's path the other, and their
 * floors decide. A breach is then looked up among the exceptions and becomes a finding if none
 * matches. Exceptions that excused nothing can only be known after the last file, so they close
 * the list.
 */
#include "tools/layercheck/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>

namespace lumora::layers {

namespace {

// Group 1 is the path between the quotes; includes in angle brackets don't match. The backslash
// before the last quote matters: a bare )" there would end the raw string early.
const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");

std::vector<std::filesystem::path> SourcesUnder(const std::filesystem::path& game) {
    std::vector<std::filesystem::path> sources;
    // The directory iterator throws on a missing folder, so a root without game/ gives an empty
    // list instead.
    if (!std::filesystem::is_directory(game)) return sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) sources.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the findings in the same order on every run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string FloorText(const LayerRules& rules, const std::string& room) {
    // The room must be a stated one, as the optional is read unchecked. Floors are counted from 0
    // inside and shown from 1.
    return "'" + room + "' (floor " + std::to_string(*rules.FloorOf(room) + 1) + ")";
}

// Why the include breaks the order, or none when it keeps it.
std::optional<std::string> Breach(const LayerRules& rules, const std::string& room, const std::string& header) {
    // Has to come before the next test, which lets every header outside game/ pass.
    if (header.starts_with("engine/backends/")) return "game/ never includes a backend: " + header;
    if (!header.starts_with("game/")) return std::nullopt;
    const std::optional<std::string> target = rules.RoomOf(header.substr(5));
    if (!target) return "includes " + header + ", which lies in no room";
    if (*target == room) return std::nullopt;
    const std::size_t from = *rules.FloorOf(room);
    const std::size_t to = *rules.FloorOf(*target);
    if (to < from) return std::nullopt;
    // Two different rooms on one floor end up here too: 'left' to 'right' compares 1 with 1 and is
    // "sideways".
    const char* const direction = to > from ? "up" : "sideways";
    return "includes " + header + ": " + direction + " from room " + FloorText(rules, room) + " to room " +
           FloorText(rules, *target);
}

} // namespace

CheckResult CheckIncludes(const std::filesystem::path& root, const LayerRules& rules) {
    CheckResult result;
    std::vector<bool> used(rules.allowed.size(), false);
    for (const auto& source : SourcesUnder(root / "game")) {
        ++result.files;
        // Forward slashes on every platform, so the path compares equal to the ones written in the
        // rules.
        const std::string path = std::filesystem::relative(source, root).generic_string();
        const std::optional<std::string> room = rules.RoomOf(path.substr(5));
        if (!room) {
            result.findings.push_back(path + ":1: lies in no room of the stated order");
            continue;
        }
        std::ifstream in(source);
        std::size_t number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            const std::string header = match[1];
            if (header.starts_with("game/")) ++result.includes;
            const std::optional<std::string> breach = Breach(rules, *room, header);
            if (!breach) continue;
            const auto allowed = std::find_if(rules.allowed.begin(), rules.allowed.end(),
                                              [&](const AllowedInclude& a) { return a.file == path && a.header == header; });
            if (allowed != rules.allowed.end()) {
                // Marked only when the include really is a breach, so an exception for an include
                // the order permits anyway is reported as not needed.
                used[static_cast<std::size_t>(allowed - rules.allowed.begin())] = true;
                continue;
            }
            result.findings.push_back(path + ":" + std::to_string(number) + ": " + *breach);
        }
    }
    for (std::size_t i = 0; i < rules.allowed.size(); ++i) {
        if (!used[i]) {
            result.findings.push_back("game/layers.txt:" + std::to_string(rules.allowed[i].line) +
                                      ": the exception " + rules.allowed[i].file + " -> " + rules.allowed[i].header +
                                      " is no longer needed; remove it");
        }
    }
    return result;
}

} // namespace lumora::layers
