#pragma once
// A scene with a root canvas on a 1080 x 1920 screen (one canvas unit per
// pixel), input and the UI installed, and helpers to tap in screen points.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lumora::test {

class UiScene : public ::testing::Test {
protected:
    UiScene() {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Scene::SetCurrent(&m_Scene);
        Input::Install(m_Scene);
        UiSystem::Install(m_Scene);
        m_Canvas = &m_Scene.CreateObject("Canvas");
        m_Canvas->AddComponent<Canvas>();
    }
    ~UiScene() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Time::Reset();
    }

    // An element under `parent` (the canvas when null) with a centred rectangle.
    RectTransform& Element(const std::string& name, const Vec2 size, const Vec2 position = {},
                           Object* parent = nullptr) {
        Object& o = m_Scene.CreateObject(name, parent != nullptr ? parent : m_Canvas);
        RectTransform& rect = o.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    Image& Picture(const std::string& name, const Vec2 size, const Vec2 position = {}, Object* parent = nullptr) {
        return Element(name, size, position, parent).GetObject().AddComponent<Image>();
    }

    // Screen points are bottom-left based; input is fed in top-left frame pixels.
    void Press(const Vec2 screen) {
        Input::FeedPress(screen.x, static_cast<float>(Screen::Height()) - screen.y);
        m_Scene.Frame(1.0f / 60.0f);
    }
    void Release(const Vec2 screen) {
        Input::FeedRelease(screen.x, static_cast<float>(Screen::Height()) - screen.y);
        m_Scene.Frame(1.0f / 60.0f);
    }
    void Tap(const Vec2 screen) {
        Press(screen);
        Release(screen);
    }

    Scene m_Scene;
    Object* m_Canvas = nullptr;
};

} // namespace lumora::test
