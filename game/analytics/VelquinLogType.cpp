/*
 * Turns a mask of back ends into readable text for the log by testing each known flag in table
 * order.
 */
#include "game/analytics/VelquinLogType.h"

#include <array>
#include <utility>

namespace lumora {

std::string LogTypeName(const VelquinLogType mask) {
    // The array size must match the entries: a missing one would be filled with a zero flag and a
    // null text. Mask 36 (4 + 32) gives "Adjust, VelquinSdk".
    static constexpr std::array<std::pair<VelquinLogType, const char*>, 6> kNames{{
        {VelquinLogType::GA, "GA"},
        {VelquinLogType::Umeng, "Umeng"},
        {VelquinLogType::Adjust, "Adjust"},
        {VelquinLogType::Reyun, "Reyun"},
        {VelquinLogType::Firebase, "Firebase"},
        {VelquinLogType::VelquinSdk, "VelquinSdk"},
    }};
    std::string name;
    for (const auto& [flag, text] : kNames) {
        if (!HasFlag(mask, flag)) continue;
        if (!name.empty()) name += ", ";
        name += text;
    }
    // Unknown bits show only when no known one is set: 64 gives "64" and 0 gives "0", but 97 (64 +
    // 32 + 1) gives "GA, VelquinSdk".
    return name.empty() ? std::to_string(static_cast<std::uint32_t>(mask)) : name;
}

} // namespace lumora
