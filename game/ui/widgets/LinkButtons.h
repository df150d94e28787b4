#pragma once
// The main screen's link buttons: feedback (the store's review page), the
// privacy policy page, and the follow-us view.
#include "game/sdk/VelquinButton.h"

namespace lumora {

class FeedbackButton : public VelquinButton {
public:
    void OnClick() override;
};

class PrivacyPolicyButton : public VelquinButton {
public:
    void OnClick() override;
};

class FollowUsButton : public VelquinButton {
public:
    void OnClick() override;
};

} // namespace lumora
