#pragma once
// Readers of template values beyond the plain ones of ComponentRegistry, for
// the components registered here: colours, 2-vectors and names from a fixed list. Each answers the fallback
// when the key is absent, and also writes an error line (naming the owner)
// when the value is there but malformed.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace lumora {

// "#RRGGBB", "#RRGGBBAA", a colour name, [r, g, b] or [r, g, b, a] (0..1); none for anything else.
[[nodiscard]] std::optional<Color> ParseColor(const nlohmann::json& value);

[[nodiscard]] Color PropColor(const nlohmann::json& p, std::string_view key, Color fallback, std::string_view owner);
// [x, y].
[[nodiscard]] Vec2 PropVec2(const nlohmann::json& p, std::string_view key, Vec2 fallback, std::string_view owner);

// Writes the error line of a malformed value: "<owner>: bad <key> <value>".
void ReportBadValue(std::string_view owner, std::string_view key, const nlohmann::json& value);

// The enumerator whose name is the value of `key`.
template <typename E, std::size_t N>
[[nodiscard]] E PropEnum(const nlohmann::json& p, const std::string_view key,
                         const std::pair<std::string_view, E> (&names)[N], const E fallback,
                         const std::string_view owner) {
    const auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (it->is_string()) {
        for (const auto& [name, value] : names) {
            if (name == it->template get<std::string>()) return value;
        }
    }
    ReportBadValue(owner, key, *it);
    return fallback;
}

} // namespace lumora
