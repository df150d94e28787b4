#pragma once
// The real match scene over the game's own resources: engine and game
// components registered as the game binary does, memory stores of a
// returning player (the first-play guide done, so the box starts empty), no
// native SDK, the reference 1080 x 1920 screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/MatchScene.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::test {

class MatchSceneFixture : public ::testing::Test {
protected:
    MatchSceneFixture() {
        Time::Reset();
        Timers::CancelAll();
        Input::Reset();
        Log::SetStderr(false);
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        Scene::SetCurrent(&m_Scene);
        Prefs::UseMemory();
        Prefs::Plain().SetInt("lumorafirstPrefabricatedFruitGuide", 0);
        NativeBridgeHost::SetFactory(nullptr);
        GameStart::first = false;
        Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
        Input::Install(m_Scene);
        PrepareForMatch(m_Scene);
    }
    ~MatchSceneFixture() override {
        m_Scene.Clear();
        Timers::CancelAll();
        Input::Reset();
        Scene::SetCurrent(nullptr);
        Prefs::UseMemory();
        GameStart::first = false;
    }

    // The match as it stands once the launch's loading popup has closed.
    void LoadMatch() {
        LoadMatchUnderLoading();
        if (LoadingPopUp* loading = LoadingPopUp::Instance()) loading->OnClose();
    }
    // The match with the loading popup still open over it.
    void LoadMatchUnderLoading() { m_Scene.LoadSceneNow(kMatchSceneName); }
    void Frame() { m_Scene.Frame(1.0f / 60.0f); }
    void Play(const float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    [[nodiscard]] static Object& WorldChild(const char* name) {
        Object* world = Object::Find("World");
        EXPECT_NE(world, nullptr);
        Object* child = world != nullptr ? world->FindChild(name) : nullptr;
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }

    Scene m_Scene;
};

} // namespace lumora::test
