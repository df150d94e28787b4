/*
 * Turns the statuses of one rewarded video into the caller's success or failure. ShowRV binds both
 * actions into a handler and gives it to the ad manager; each status then passes through the
 * static OnVideoStatus, which runs success, waits while the outcome is open, or runs failure
 * directly or through a popup. Nothing is kept in the object between shows.
 */
#include "game/ad/VelquinRewardAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/ad/VelquinAdManager.h"
#include "game/popups/core/PopupView.h"

namespace lumora {
namespace {

void Run(const VelquinRewardAd::Action& action) {
    if (action) action();
}

} // namespace

void VelquinRewardAd::ShowRV(const std::string& placement, Action success, Action failure, const bool showPop) {
    const VelquinVideoPlace place = VelquinVideoPlace::All(placement);
    // The actions are moved into the handler, which owns them, so they are still there when a
    // status arrives after ShowRV has returned.
    const auto handler = [success = std::move(success), failure = std::move(failure),
                          showPop](const VelquinVideoStatus status) {
        Log::Info("VelquinAdManager VelquinRewardAd " + std::string(ToString(status)));
        OnVideoStatus(status, success, failure, showPop);
    };
    VelquinAdManager::Instance().ShowVideo(handler, place);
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
    // Reached only by a value outside the named statuses, which then counts as one without an
    // outcome.
    return {};
}

void VelquinRewardAd::OnVideoStatus(const VelquinVideoStatus status, const Action& success, const Action& failure,
                                    const bool showPop) {
    if (status == VelquinVideoStatus::SUCCESS) {
        Run(success);
        return;
    }
    // The empty term doubles as the test for "not a failure", so a new failing status needs a term
    // in FailureTerm or the caller hears nothing of it.
    const std::string_view term = FailureTerm(status);
    if (term.empty()) return; // SHOW, CLOSE: the outcome comes later
    if (!showPop) {
        Run(failure);
        return;
    }
    // One button, no close button: the failure runs when the player confirms
    // (at once when the box cannot be shown, so the caller is never left waiting).
    if (!PopupView::Show([failure] { Run(failure); }, false, Localization::Get(term), true)) Run(failure);
}

} // namespace lumora
