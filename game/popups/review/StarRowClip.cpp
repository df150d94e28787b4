/*
 * Shrinks the stars and tweens each back to full size with a growing delay, and remembers when the
 * clip ends for IsPlaying.
 */
#include "game/popups/review/StarRowClip.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace lumora {

void StarRowClip::Play(const std::vector<Object*>& stars) {
    float delay = 0.0f;
    for (Object* star : stars) {
        if (star == nullptr) continue;
        star->SetLocalScale({0.2f, 0.2f, 1.0f});
        Tween::Scale(*star, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay).SetUpdate(true);
        delay += kStepSeconds;
    }
    // With five stars this is 5 x 0.12 + 0.25 = 0.85 s from now.
    m_EndsAt = Time::RealTime() + static_cast<double>(delay) + kPopSeconds;
}

bool StarRowClip::IsPlaying() const { return Time::RealTime() < m_EndsAt; }

} // namespace lumora
