#pragma once
// Tweens of UI elements (and of world sprites' colours), built on the
// generic target tweens: each targets its component, so Tweens::Kill on the
// component, or on its object, ends it, and it ends quietly when the element
// is destroyed.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lumora {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

class UiTween {
public:
    static Tween AnchorPos(RectTransform& rect, Vec2 to, float duration);
    static Tween AnchorPosX(RectTransform& rect, float to, float duration);
    static Tween AnchorPosY(RectTransform& rect, float to, float duration);
    static Tween SizeDelta(RectTransform& rect, Vec2 to, float duration);
    // Colour alpha of an image or label.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ColorTo(Graphic& graphic, Color to, float duration);
    // Opacity of a whole subtree.
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween FillAmount(Image& image, float amount, float duration);
    // Colour alpha of a world sprite.
    static Tween Fade(SpriteRenderer& sprite, float alpha, float duration);
};

} // namespace lumora
