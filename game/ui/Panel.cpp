/*
 * Shows and hides a panel as a whole, keeping isActive in step with its object, and offers two
 * static animations that work on whatever mask and main element they are given. The toggling
 * methods go through the virtual SetOpen and SetClose, so a derived panel's overrides take part in
 * them too.
 */
#include "game/ui/Panel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace lumora {

void Panel::SetOpen(const bool isToLast) {
    isActive = true;
    GetObject().SetActive(true);
    if (isToLast) GetObject().SetAsLastSibling();
}

void Panel::SetClose() {
    isActive = false;
    GetObject().SetActive(false);
}

void Panel::SetSwitch() {
    // Decides by the isActive flag, not by the object's own state; SetOpen(false) leaves the
    // sibling order alone.
    if (isActive) SetClose();
    else SetOpen(false);
}

void Panel::SetActive_Panel(const bool active) {
    if (active) SetOpen(false);
    else SetClose();
}

void Panel::ResetState() {
    Log::Info(GetObject().Name() + "ResetState()");
    for (const Ref<Object>& shown : defaultShow) {
        if (Object* object = shown.Get()) object->SetActive(true);
    }
    // Runs after the show list, so an object in both lists ends up hidden.
    for (const Ref<Object>& hidden : defaultHide) {
        if (Object* object = hidden.Get()) object->SetActive(false);
    }
}

void Panel::SetOpenFrom(CanvasGroup& mask, RectTransform& main, const RectTransform& anchor,
                        std::function<void()> onEnd, const float duration, const float maskEndAlpha) {
    // Earlier tweens would go on writing the same alpha, position and scale. Scaling targets
    // main's object while the position targets main itself, so both are cleared.
    Tweens::Kill(&mask);
    Tweens::Kill(&main);
    Tweens::Kill(&main.GetObject());
    mask.SetAlpha(0.0f);
    UiTween::Fade(mask, maskEndAlpha, duration);
    main.SetAnchoredPosition(anchor.AnchoredPosition());
    main.GetObject().SetLocalScale({0.0f, 0.0f, 1.0f});
    UiTween::AnchorPos(main, {0.0f, 0.0f}, duration);
    Tween::Scale(main.GetObject(), 1.0f, duration).OnComplete([onEnd = std::move(onEnd)] {
        // onEnd is optional: calling an empty std::function would throw.
        if (onEnd) onEnd();
    });
}

void Panel::SetClosTo(CanvasGroup& mask, RectTransform& main, const RectTransform& anchor,
                      std::function<void()> onEnd, const float duration) {
    UiTween::Fade(mask, 0.0f, duration);
    // The jump to the anchor is immediate; only the scale and the mask's alpha are animated from
    // their current values.
    main.SetAnchoredPosition(anchor.AnchoredPosition());
    Tween::Scale(main.GetObject(), 0.0f, duration).OnComplete([onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
    });
}

} // namespace lumora
