/*
 * Builds one endless tween sequence for the hand, links it to the rectangle and kills it with the
 * component.
 */
#include "game/ui/guide/TutorialHand.h"

#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace lumora {

void TutorialHand::Start() {
    if (!hand) hand = &RectTransform::Ensure(GetObject());
    RectTransform& rect = *hand;
    Sequence sweep;
    // The middle leg has twice the distance and twice the time, keeping the speed even: 110 units
    // in 0.7 s, then 220 in 1.4 s.
    sweep.Append(UiTween::AnchorPosX(rect, -moveX, duration).SetEase(Ease::Linear))
        .Append(UiTween::AnchorPosX(rect, moveX, 2.0f * duration).SetEase(Ease::Linear))
        .Append(UiTween::AnchorPosX(rect, 0.0f, duration).SetEase(Ease::Linear))
        .SetLoops(kEndlessLoops)
        .SetLink(rect);
    m_sweep = sweep;
}

void TutorialHand::OnDestroy() { m_sweep.Kill(); }

} // namespace lumora
