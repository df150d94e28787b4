#include "game/ad/VelquinRewardAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

namespace lumora {
namespace {

void Run(const VelquinRewardAd::Action& action) {
    if (action) action();
}

} // namespace

void VelquinRewardAd::ShowRV(const std::string& placement, Action success, Action failure, const bool showPop) {
    [[maybe_unused]] const VelquinVideoPlace place = VelquinVideoPlace::All(placement);
    const auto handler = [success = std::move(success), failure = std::move(failure),
                          showPop](const VelquinVideoStatus status) {
        Log::Info("VelquinAdManager VelquinRewardAd " + std::string(ToString(status)));
        OnVideoStatus(status, success, failure, showPop);
    };
    // Still to be wired: VelquinAdManager::ShowVideo(place, handler) (ad manager)
    // Until then no video can be shown: the caller hears at once that none was ready.
    Log::Error("VelquinRewardAd: no ad manager to show a video at " + placement);
    handler(VelquinVideoStatus::NOREADY);
}

std::string_view VelquinRewardAd::FailureTerm(const VelquinVideoStatus status) {
    switch (status) {
    case VelquinVideoStatus::NONET: return "AD/NONET";
    case VelquinVideoStatus::NOREADY: return "AD/NOREADY";
    case VelquinVideoStatus::FAIL:
    case VelquinVideoStatus::CANCEL: return "AD/BREAK";
    case VelquinVideoStatus::SUCCESS:
    case VelquinVideoStatus::SHOW:
    case VelquinVideoStatus::CLOSE: return {};
    }
    return {};
}

void VelquinRewardAd::OnVideoStatus(const VelquinVideoStatus status, const Action& success, const Action& failure,
                                    const bool showPop) {
    if (status == VelquinVideoStatus::SUCCESS) {
        Run(success);
        return;
    }
    const std::string_view term = FailureTerm(status);
    if (term.empty()) return; // SHOW, CLOSE: the outcome comes later
    if (!showPop) {
        Run(failure);
        return;
    }
    [[maybe_unused]] const std::string text = Localization::Get(term);
    // Still to be wired: PopupView one-button message popup without close button, text `text`, running
    // `failure` when it closes (popup manager)
    // Until then the failure runs at once, so the caller is never left waiting.
    Run(failure);
}

} // namespace lumora
