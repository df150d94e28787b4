#pragma once
// The back ends a design event may go to, as bit flags.
#include <cstdint>
#include <string>

namespace lumora {

enum class VelquinLogType : std::uint32_t {
    GA = 1,
    Umeng = 2,
    Adjust = 4,
    Reyun = 8,
    Firebase = 16,
    VelquinSdk = 32,
};

[[nodiscard]] constexpr VelquinLogType operator|(const VelquinLogType a, const VelquinLogType b) {
    return static_cast<VelquinLogType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(const VelquinLogType mask, const VelquinLogType flag) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(flag)) != 0;
}
// The set names joined by ", " ("Umeng, VelquinSdk"); the number for no known bit.
[[nodiscard]] std::string LogTypeName(VelquinLogType mask);

} // namespace lumora
