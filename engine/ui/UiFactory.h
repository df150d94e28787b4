#pragma once
// Building UI trees in code: each call makes a named object under `parent`
// with its rectangle (centred anchors unless changed later) and the
// component asked for.
//
//   Canvas& hud = UiFactory::CreateCanvas("HUD");
//   Image& bar = UiFactory::CreateImage("Bar", hud.GetObject(), SpriteCache::Get("bar"), {600, 40}, {0, 800});
//   Button& ok = UiFactory::CreateButton("OK", hud.GetObject(), SpriteCache::Get("button"), {300, 120});
//   ok.OnClick().Subscribe([] { ... });
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace lumora {

class Button;
class Canvas;
class Image;
class Object;
class RectTransform;
class Text;

class UiFactory {
public:
    // A root canvas in the current scene (or under `parent`).
    static Canvas& CreateCanvas(std::string name, int sortingOrder = 0, Object* parent = nullptr);
    static RectTransform& CreateElement(std::string name, Object& parent, Vec2 size = {100.0f, 100.0f},
                                        Vec2 anchoredPosition = {});
    static Image& CreateImage(std::string name, Object& parent, SpritePtr sprite, Vec2 size,
                              Vec2 anchoredPosition = {});
    static Text& CreateText(std::string name, Object& parent, std::string text, int fontSize, Vec2 size,
                            Vec2 anchoredPosition = {});
    // A button on an image; its label, if any, is a child Text made by the caller.
    static Button& CreateButton(std::string name, Object& parent, SpritePtr sprite, Vec2 size,
                                Vec2 anchoredPosition = {});
};

} // namespace lumora
