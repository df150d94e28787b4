#pragma once
// A hint that hides itself: shown by SetActive(true) for `timerInterval`
// seconds (or the time given), counted down at the fixed-rate step. Enabled
// any other way it starts its timer and, unless showOnAwake, hides at once.
#include "engine/core/Component.h"

namespace lumora {

class CptHint : public Component {
public:
    float timerInterval = 2.0f;
    float timer = 0.0f;
    bool activeByMethord = false;
    bool showOnAwake = false;

    void SetActive(bool active);
    void SetActive(bool active, float hideTimer);

    void OnEnable() override;
    void OnDisable() override { activeByMethord = false; }
    void FixedUpdate() override;

private:
    void Show(float seconds);
};

} // namespace lumora
