/*
 * Shows an element, plays one tween clip on it and hides it at the end. StartAnimation calls
 * ShowSkeleton first and PlayClip only if the element is really visible; PlayClip wraps the
 * subclass's BuildClip in a sequence whose last step calls OnEnd.
 */
#include "game/ui/widgets/OneShotAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace lumora {

void OneShotAnimation::OnEnd(const std::string& /*trackEntry*/) {
    if (Object* const element = skeleton.Get()) element->SetActive(false);
}

bool OneShotAnimation::ShowSkeleton() {
    GetObject().SetActive(true);
    Object* const element = skeleton.Get();
    if (element == nullptr) return false;
    element->SetActive(true);
    return element->ActiveInHierarchy();
}

void OneShotAnimation::PlayClip() {
    Object* const element = skeleton.Get();
    if (element == nullptr) return;
    // The old clip must stop before the pose is reset, or its tweens could go on turning and
    // scaling the element.
    m_Clip.Kill();
    element->SetLocalRotation(0.0F);
    element->SetLocalScale({1.0F, 1.0F, 1.0F});
    Sequence clip;
    clip.SetTarget(*element);
    clip.Append(BuildClip(*element));
    // Held as a Ref, so a clip that outlives the widget finds null and does nothing.
    const Ref<OneShotAnimation> self = this;
    clip.AppendCallback([self] {
        if (OneShotAnimation* const live = self.Get()) live->OnEnd(kAnimationName);
    });
    m_Clip = clip;
}

void LoadingAnimation::StartAnimation() {
    if (ShowSkeleton()) PlayClip();
}

TweenHandle LoadingAnimation::BuildClip(Object& element) {
    Sequence spin;
    spin.Append(Tween::Rotate(element, -360.0F, kSeconds).SetEase(Ease::Linear))
        .Join(Tween::Scale(element, 1.15F, kSeconds / 2).SetLoops(2, LoopType::Yoyo));
    return spin;
}

void OpenBoxAnimation::StartAnimation() {
    const bool shown = ShowSkeleton();
    if (Object* const still = fallbackImage.Get()) still->SetActive(!shown);
    if (shown) PlayClip();
}

TweenHandle OpenBoxAnimation::BuildClip(Object& element) {
    CanvasGroup* group = element.GetComponent<CanvasGroup>();
    if (group == nullptr) group = &element.AddComponent<CanvasGroup>();
    // An earlier run faded to alpha 0, which PlayClip's reset of rotation and scale doesn't undo.
    group->SetAlpha(1.0F);
    Sequence open;
    open.Append(Tween::ShakeRotation(element, kSeconds * 0.4F, 12.0F, 20, 40.0F, true))
        .Append(Tween::Scale(element, 1.35F, kSeconds * 0.3F).SetEase(Ease::OutBack))
        .Append(Tween::To(*group, [](CanvasGroup& g) { return g.Alpha(); },
                          [](CanvasGroup& g, const float a) { g.SetAlpha(a); }, 0.0F, kSeconds * 0.3F));
    return open;
}

} // namespace lumora
