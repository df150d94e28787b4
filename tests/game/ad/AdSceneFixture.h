#pragma once
// A scene with a root canvas on a 1080 x 1920 screen (one canvas unit per
// pixel) and a clean receiver, for the advert front and the native placeholder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ad/NativeAd.h"
#include "game/sdk/NativeMessageQueue.h"
#include "game/sdk/VelquinAdverManager.h"

namespace lumora::test {

class AdScene : public ::testing::Test {
protected:
    AdScene() {
        NativeMessageQueue::Reset();
        VelquinAdverManager::ClearAllEvents();
        NativeAd::ResetRect();
        Screen::SetSize(1080, 1920);
        Scene::SetCurrent(&m_Scene);
        m_Canvas = &m_Scene.CreateObject("Canvas");
        m_Canvas->AddComponent<Canvas>();
    }
    ~AdScene() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        NativeAd::ResetRect();
        VelquinAdverManager::ClearAllEvents();
        NativeMessageQueue::Reset();
    }

    // A placeholder of `size` canvas units whose centre is `position` from the screen centre.
    NativeAd& Placeholder(const std::string& name, const Vec2 size, const Vec2 position = {}, const bool horizontal = false) {
        Object& o = m_Scene.CreateObject(name, m_Canvas);
        RectTransform& rect = o.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        Image& image = o.AddComponent<Image>();
        image.SetEnabled(false);
        NativeAd& ad = o.AddComponent<NativeAd>();
        ad.image = Ref<Image>(&image);
        ad.horizontal = horizontal;
        return ad;
    }

    Scene m_Scene;
    Object* m_Canvas = nullptr;
};

} // namespace lumora::test
