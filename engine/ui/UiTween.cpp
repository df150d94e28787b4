/*
 * Makes tweens for common UI properties by giving Tween::To a target, a getter, a setter, an end
 * value and a duration. The lambdas capture nothing and work on the target handed to them, so no
 * reference to a local outlives the call. Tweens that write the same property of one target
 * compete, while those on separate properties can run side by side.
 */
#include "engine/ui/UiTween.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

Tween UiTween::AnchorPos(RectTransform& rect, const Vec2 to, const float duration) {
    return Tween::To(rect, [](const RectTransform& r) { return r.AnchoredPosition(); },
                     [](RectTransform& r, const Vec2 p) { r.SetAnchoredPosition(p); }, to, duration);
}

// The setter reads y afresh at each write and changes only x. An AnchorPosX to 300 and an
// AnchorPosY to 80 can therefore run together on one rectangle, whereas AnchorPos writes both axes
// and would overwrite either.
Tween UiTween::AnchorPosX(RectTransform& rect, const float to, const float duration) {
    return Tween::To(rect, [](const RectTransform& r) { return r.AnchoredPosition().x; },
                     [](RectTransform& r, const float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); }, to,
                     duration);
}

Tween UiTween::AnchorPosY(RectTransform& rect, const float to, const float duration) {
    return Tween::To(rect, [](const RectTransform& r) { return r.AnchoredPosition().y; },
                     [](RectTransform& r, const float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }, to,
                     duration);
}

Tween UiTween::SizeDelta(RectTransform& rect, const Vec2 to, const float duration) {
    return Tween::To(rect, [](const RectTransform& r) { return r.SizeDelta(); },
                     [](RectTransform& r, const Vec2 s) { r.SetSizeDelta(s); }, to, duration);
}

Tween UiTween::Fade(Graphic& graphic, const float alpha, const float duration) {
    return Tween::To(graphic, [](const Graphic& g) { return g.Alpha(); },
                     [](Graphic& g, const float a) { g.SetAlpha(a); }, alpha, duration);
}

// Covers all four channels, alpha included, so running it beside Fade on the same graphic makes
// both write alpha.
Tween UiTween::ColorTo(Graphic& graphic, const Color to, const float duration) {
    return Tween::To(graphic, [](const Graphic& g) { return g.GetColor(); },
                     [](Graphic& g, const Color c) { g.SetColor(c); }, to, duration);
}

// Changes the group's alpha only; the graphics below keep their own colours.
Tween UiTween::Fade(CanvasGroup& group, const float alpha, const float duration) {
    return Tween::To(group, [](const CanvasGroup& g) { return g.Alpha(); },
                     [](CanvasGroup& g, const float a) { g.SetAlpha(a); }, alpha, duration);
}

Tween UiTween::FillAmount(Image& image, const float amount, const float duration) {
    return Tween::To(image, [](const Image& i) { return i.FillAmount(); },
                     [](Image& i, const float f) { i.SetFillAmount(f); }, amount, duration);
}

Tween UiTween::Fade(SpriteRenderer& sprite, const float alpha, const float duration) {
    return Tween::To(sprite, [](const SpriteRenderer& s) { return s.GetColor().a; },
                     [](SpriteRenderer& s, const float a) {
                         // Read again at each step, so a change made to red, green or blue while
                         // the fade runs is kept.
                         Color c = s.GetColor();
                         // A value outside the range is cut off: 1.1 is stored as 1.
                         c.a = Clamp(a, 0.0f, 1.0f);
                         s.SetColor(c);
                     },
                     alpha, duration);
}

} // namespace lumora
