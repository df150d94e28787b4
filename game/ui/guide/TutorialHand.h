#pragma once
// The hand picture of the tutorial overlay: sweeps left, right and back to
// the middle along its anchored x, for ever, to show the player to drag.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace lumora {

class RectTransform;

class TutorialHand : public Component {
public:
    // The picture's screen rectangle; found on the same object when not set.
    Ref<RectTransform> hand;
    // Seconds of each quarter of the sweep.
    float duration = 0.7f;
    // Half-width of the sweep, canvas units.
    float moveX = 110.0f;

    // The sweep starts the first time the hand is shown.
    void Start() override;
    void OnDestroy() override;

private:
    TweenHandle m_sweep;
};

} // namespace lumora
