#pragma once
// The rewarded-video front: asks the ad manager for a video at a placement and
// turns the video's statuses into the caller's success or failure, with a
// message popup first when asked.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/base/PersistentSingleton.h"
#include "game/sdk/VelquinAdTypes.h"

namespace lumora {

class VelquinRewardAd : public Component {
public:
    static constexpr std::string_view kObjectName = "VelquinRewardAd";
    using Action = std::function<void()>;

    [[nodiscard]] static VelquinRewardAd& Instance() { return PersistentSingleton<VelquinRewardAd>::Instance(); }

    void ShowRV(const std::string& placement, Action success, Action failure, bool showPop);

    // What one status of the video means for the caller. A missing action is skipped.
    static void OnVideoStatus(VelquinVideoStatus status, const Action& success, const Action& failure, bool showPop);
    // The localised term of the message popup for a failed status; empty for the others.
    [[nodiscard]] static std::string_view FailureTerm(VelquinVideoStatus status);

    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
