#pragma once
// The HUD's tutorial overlay of the first-play guide: a background, a title
// and the moving hand. It exists only while the cash-reward features are on
// (OnlineEarningSwitch); the fruit manager fades it out when the player first
// touches the board.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace lumora {

class CanvasGroup;

class TutorialControl : public Component {
public:
    // The overlay's group opacity; found on the same object when not set.
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> goBg;
    Ref<Object> goTitle;

    static constexpr float kFadeSeconds = 1.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fades the overlay out over 1 s (quadratic ease-in) / in over 1 s (linear);
    // asking again for the fade under way changes nothing.
    void Hide();
    void Show();

private:
    void OnlineEarningSwitchOnChanged(bool value);
    void FadeTo(float alpha, Ease ease);
    [[nodiscard]] CanvasGroup* Group();

    std::optional<Event<bool>::Token> m_switchToken;
    TweenHandle m_fade;
    float m_fadeTarget = 1.0f;
};

} // namespace lumora
