#pragma once
// A fresh scene, empty stores and a stand-in SDK whose online parameters the
// test sets; the process-wide state of the special fruits is put back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/store/Prefs.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "game/sdk/NativeBridgeHost.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class SpecialFixture : public ::testing::Test {
protected:
    SpecialFixture() {
        Time::Reset();
        Timers::CancelAll();
        Scene::SetCurrent(&m_Scene);
        Prefs::UseMemory();
        NativeBridgeHost::SetFactory([state = m_Sdk] { return std::make_unique<FakeNativeBridge>(state); });
        SpecialFruitManager::m_first = true;
        SpecialFruitManager::firstSpawnFruitSpecialTime = 8;
    }
    ~SpecialFixture() override {
        m_Scene.Clear();
        Timers::CancelAll();
        Scene::SetCurrent(nullptr);
        NativeBridgeHost::SetFactory(nullptr);
        Prefs::UseMemory();
        SpecialFruitManager::m_first = true;
    }

    void SetOnline(const std::string& key, const std::string& value) const { m_Sdk->cloudParams[key] = value; }
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Play(const float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) m_Scene.Frame(1.0f / 60.0f);
    }

    const std::shared_ptr<FakeNativeState> m_Sdk = std::make_shared<FakeNativeState>();
    Scene m_Scene;
};

} // namespace lumora::test
