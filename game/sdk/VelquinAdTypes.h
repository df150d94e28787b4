#pragma once
// Advert outcomes and placements shared by the adapter, the ad manager and the
// rewarded-video front. The numbers are fixed: they cross logs and reports.
#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

// Outcome of one rewarded video. CLOSE always comes before SUCCESS or CANCEL.
enum class VelquinVideoStatus : std::int32_t {
    NONET = 0,   // no network when a video was asked for (ad manager)
    NOREADY = 1, // network present but no video loaded (ad manager)
    SUCCESS = 2, // closed with the reward earned
    FAIL = 3,    // nothing produces it; consumers treat it like CANCEL
    CANCEL = 4,  // closed without the reward
    SHOW = 5,    // started
    CLOSE = 6,   // closed
};

enum class VelquinIntersitialStatus : std::int32_t {
    SHOW = 0,  // opened
    FAIL = 1,  // not shown (ad manager)
    CLOSE = 2, // closed
};

// Callers fill the three places with the same placement name.
struct VelquinVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace;
    std::string RewardPlace;

    [[nodiscard]] static VelquinVideoPlace All(const std::string& placement) { return {placement, placement, placement}; }
};

// The enumerator's own name ("SUCCESS"), as logs write it.
[[nodiscard]] std::string_view ToString(VelquinVideoStatus status);
[[nodiscard]] std::string_view ToString(VelquinIntersitialStatus status);

} // namespace lumora
