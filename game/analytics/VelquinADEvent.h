#pragma once
// Counts the rewarded videos and interstitials shown (kept for good) and marks
// the Adjust milestones: total shows, total shows inside the 24-hour window,
// videos inside the window. Each milestone is reached once per install.
#include <string>

#include "engine/core/Component.h"
#include "game/base/PersistentSingleton.h"
#include "game/base/VelquinOnlineParam.h"

namespace lumora {

class VelquinADEvent final : public Component {
public:
    static constexpr const char* kObjectName = "VelquinADEvent";
    [[nodiscard]] static VelquinADEvent& Instance() { return PersistentSingleton<VelquinADEvent>::Instance(); }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // Milestone thresholds, online int parameters; the key is also the flag's key.
    static const VelquinOnlineParam Advrecovery;
    static const VelquinOnlineParam InterAndVideo24;
    static const VelquinOnlineParam Video24;

    void ShowVideoEvent();
    void ShowInterstitialEvent();

    [[nodiscard]] static int VideoShowCount();
    [[nodiscard]] static int IntersitialShowCount();
    [[nodiscard]] static bool Reached(const VelquinOnlineParam& milestone);

private:
    void IncreateVideoAndIntersitialShowCount(const VelquinOnlineParam& milestone, const char* token, bool within24);
    void VideoShowCountIn24();
};

} // namespace lumora
