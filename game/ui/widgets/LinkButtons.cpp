/*
 * Turns button clicks into single calls: two open pages through VelquinUtils, the third opens the
 * dialog inside the game.
 */
#include "game/ui/widgets/LinkButtons.h"

#include "engine/core/Log.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/widgets/FollowUsView.h"

namespace lumora {

void FeedbackButton::OnClick() { VelquinUtils::OpenReviewURL(); }

void PrivacyPolicyButton::OnClick() {
    Log::Info("Privacy button clicked");
    VelquinUtils::OpenPrivacyURL();
}

void FollowUsButton::OnClick() { FollowUsView::Show(); }

} // namespace lumora
