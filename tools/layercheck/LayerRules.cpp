/*
 * Turns the text of the order into floors and exceptions, and answers which room a path lies in
 * and which floor a room is on. Parsing goes on past a bad line and collects an error for it, so
 * one pass shows them all; a caller has to look at the errors before relying on the rules. Rooms
 * are plain path prefixes relative to game/, and a floor's position in the list is its height.
 */
#include "tools/layercheck/LayerRules.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace lumora::layers {

namespace {

// Returns a view into the caller's text, which must outlive it. Dropping \r lets files with
// Windows line ends read the same.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Rooms are matched as text, so spellings such as "a/../b" or "a//b" that no normal path starts
// with are refused.
bool IsRoomName(const std::string_view room) {
    return !room.empty() && room.front() != '/' && room.back() != '/' && room.find("..") == std::string_view::npos &&
           room.find("//") == std::string_view::npos;
}

} // namespace

std::optional<std::string> LayerRules::RoomOf(const std::string_view path) const {
    std::optional<std::string> best;
    for (const auto& floor : floors) {
        for (const std::string& room : floor) {
            // The slash after the name keeps "popupsX/A.h" out of 'popups', and the size test
            // keeps the index in range.
            const bool inside = path.size() > room.size() && path.starts_with(room) && path[room.size()] == '/';
            // The longest match wins whatever the floor order: "popups/core/PopManager.h" lies in
            // both 'popups' and 'popups/core' and belongs to the latter.
            if (inside && (!best || room.size() > best->size())) best = room;
        }
    }
    return best;
}

// Takes a room's exact name, not a path inside it, and counts from 0 at the lowest floor.
std::optional<std::size_t> LayerRules::FloorOf(const std::string_view room) const {
    for (std::size_t floor = 0; floor < floors.size(); ++floor) {
        if (std::find(floors[floor].begin(), floors[floor].end(), room) != floors[floor].end()) return floor;
    }
    return std::nullopt;
}

ParsedRules ParseLayerRules(const std::string_view text, const std::string_view name) {
    ParsedRules parsed;
    std::set<std::string> rooms;
    std::istringstream in{std::string(text)};
    std::size_t number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string where = std::string(name) + ":" + std::to_string(number) + ": ";
        std::string_view line = raw;
        // A bare "floor" is let in so that it gets its own error below.
        const bool floorLine = line == "floor" || line.starts_with("floor ");
        if (floorLine) {
            line = line.substr(0, line.find('#')); // a floor's line may end in a comment
            std::vector<std::string> floor = Words(line.substr(5));
            if (floor.empty()) parsed.errors.push_back(where + "a floor without rooms");
            for (const std::string& room : floor) {
                // The set spans all floors, because a room stated twice would have no single
                // floor.
                if (!IsRoomName(room)) parsed.errors.push_back(where + "not a folder below game/: " + room);
                else if (!rooms.insert(room).second) parsed.errors.push_back(where + "room stated twice: " + room);
            }
            // Added even after an error, so the floors that follow keep their numbers.
            parsed.rules.floors.push_back(std::move(floor));
            continue;
        }
        if (line.starts_with("allow ")) {
            const auto arrow = line.find(" -> ");
            // A missing arrow is passed on as npos, so the one test below covers both separators.
            const auto colon = arrow == std::string_view::npos ? arrow : line.find(": ", arrow);
            if (colon == std::string_view::npos) {
                parsed.errors.push_back(where + "expected \"allow FILE -> HEADER: reason\"");
                continue;
            }
            // 6 skips "allow " and 4 skips " -> ". In "allow game/a.cpp -> game/b.h: x" the arrow
            // is at 16 and the colon at 28, giving a file of 10 characters and a header of 8.
            AllowedInclude allowed{std::string(Trim(line.substr(6, arrow - 6))),
                                   std::string(Trim(line.substr(arrow + 4, colon - arrow - 4))),
                                   std::string(Trim(line.substr(colon + 2))), number};
            if (allowed.reason.empty()) parsed.errors.push_back(where + "an exception needs its reason");
            else parsed.rules.allowed.push_back(std::move(allowed));
            continue;
        }
        // Blank lines and comments pass, indented or not.
        if (const std::string_view rest = Trim(line); !rest.empty() && !rest.starts_with('#')) {
            parsed.errors.push_back(where + "neither a floor, an exception nor a comment");
        }
    }
    if (parsed.rules.floors.empty()) parsed.errors.push_back(std::string(name) + ": no floors stated");
    return parsed;
}

} // namespace lumora::layers
