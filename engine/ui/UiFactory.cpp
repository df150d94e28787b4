/*
 * Builds ready-made UI objects in code, each helper resting on a simpler one: a button starts as
 * an image, and images and labels start as a plain element with a RectTransform. The returned
 * references point to components owned by the new objects, not by the caller.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lumora {

Canvas& UiFactory::CreateCanvas(std::string name, const int sortingOrder, Object* parent) {
    // A canvas under a parent joins that parent's scene, which need not be the current one.
    // Without a parent it goes into the current scene, so one must exist.
    Object& object = parent != nullptr ? parent->GetScene().CreateObject(std::move(name), parent)
                                       : Scene::Current().CreateObject(std::move(name));
    RectTransform::Ensure(object);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform& UiFactory::CreateElement(std::string name, Object& parent, const Vec2 size,
                                        const Vec2 anchoredPosition) {
    Object& object = parent.GetScene().CreateObject(std::move(name), &parent);
    // Ensure comes before the size and position are set, since both are stored on the
    // RectTransform.
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

Image& UiFactory::CreateImage(std::string name, Object& parent, SpritePtr sprite, const Vec2 size,
                              const Vec2 anchoredPosition) {
    Image& image = CreateElement(std::move(name), parent, size, anchoredPosition).GetObject().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    return image;
}

Text& UiFactory::CreateText(std::string name, Object& parent, std::string text, const int fontSize, const Vec2 size,
                            const Vec2 anchoredPosition) {
    Text& label = CreateElement(std::move(name), parent, size, anchoredPosition).GetObject().AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetText(std::move(text));
    return label;
}

Button& UiFactory::CreateButton(std::string name, Object& parent, SpritePtr sprite, const Vec2 size,
                                const Vec2 anchoredPosition) {
    Image& image = CreateImage(std::move(name), parent, std::move(sprite), size, anchoredPosition);
    // The Button shares the object with its Image, so callers can reach the image through the
    // button's object.
    return image.GetObject().AddComponent<Button>();
}

} // namespace lumora
