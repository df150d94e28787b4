/*
 * Drives a hint from a single countdown. Both SetActive() overloads show it through Show(), which
 * fills timer before activating the object, and FixedUpdate() deactivates it once the timer has
 * run out.
 */
#include "game/widgets/CptHint.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace lumora {

void CptHint::OnEnable() {
    if (activeByMethord) return;
    timer = timerInterval;
    if (!showOnAwake) GetObject().SetActive(false);
}

void CptHint::Show(const float seconds) {
    activeByMethord = true; // before activation, so OnEnable leaves the timer alone
    timer = seconds;
    GetObject().SetActive(true);
    GetObject().SetAsLastSibling();
}

void CptHint::SetActive(const bool active) {
    if (active) {
        Show(timerInterval);
        return;
    }
    activeByMethord = false;
    timer = 0.0f;
    GetObject().SetActive(false);
}

void CptHint::SetActive(const bool active, const float hideTimer) {
    if (active) {
        Show(hideTimer);
        return;
    }
    activeByMethord = false;
    GetObject().SetActive(false);
}

// A timer of 2 with steps of 0.02 lasts about 100 steps; zero or less ends at the first step.
void CptHint::FixedUpdate() {
    timer -= Time::DeltaTime();
    if (timer <= 0.0f) GetObject().SetActive(false);
}

} // namespace lumora
