/*
 * Makes a chest hop and wobble in an endless tween sequence. StartRock and Play both build it
 * through SetJump, and StopRock kills it and puts the chest back in its resting pose. Only
 * StartRock looks at isStarted, which StopRock clears so that rocking can start again.
 */
#include "game/ui/widgets/BoxRockAnimation.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace lumora {

void BoxRockAnimation::StartRock() {
    if (isStarted) return;
    isStarted = true;
    SetJump(true);
}

void BoxRockAnimation::Play() {
    isStarted = true;
    SetJump(true);
}

void BoxRockAnimation::StopRock() {
    SetJump(false);
    isStarted = false;
}

void BoxRockAnimation::SetJump(const bool isActive) {
    RectTransform* const pic = jumpPic.Get();
    if (pic == nullptr) return;
    Object& chest = pic->GetObject();
    if (!isActive) {
        if (!m_Sequence.Valid()) return;
        Log::Error("停止动画—— " + chest.Name());
        m_Sequence.Kill();
        m_Sequence = TweenHandle();
        // The growth tweens are started by callbacks and are not part of the sequence, so killing
        // it doesn't end them. One left running would overwrite the scale reset below.
        Tweens::Kill(&chest);
        Tweens::Kill(pic);
        chest.SetLocalRotation(0.0F);
        chest.SetLocalScale({1.0F, 1.0F, 1.0F});
        pic->SetAnchoredPosition({0.0F, 0.0F});
        return;
    }
    const Ref<Object> target = &chest;
    // The growth runs beside the hops; the hops, wobbles and rest run in turn.
    const auto grow = [target](const float to) {
        return [target, to] {
            if (Object* const o = target.Get()) Tween::Scale(*o, to, kStep);
        };
    };
    Sequence rock;
    rock.SetTarget(chest);
    // Each hop takes three steps of 0.3 s, as the callbacks add no time. Two hops make 1.8 s, and
    // the 3 s rest brings the cycle to 4.8 s.
    for (const int vibrations : {50, 30}) {
        rock.AppendCallback(grow(kGrow))
            .Append(UiTween::AnchorPosY(*pic, kHop, kStep))
            .Append(Tween::ShakeRotation(chest, kStep, 5.0F, vibrations, 60.0F, true))
            .AppendCallback(grow(1.0F))
            .Append(UiTween::AnchorPosY(*pic, 0.0F, kStep));
    }
    rock.AppendInterval(kRest).SetLoops(kEndlessLoops);
    m_Sequence = rock;
}

} // namespace lumora
