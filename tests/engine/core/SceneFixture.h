#pragma once
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"

namespace lumora::test {

// A fresh current scene with its clock at zero; frames of exactly 1/60 s.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        Time::Reset();
        Timers::CancelAll();
        Scene::SetCurrent(&m_Scene);
    }
    ~SceneTest() override {
        m_Scene.Clear();
        Timers::CancelAll();
        Timers::Tick();
        Scene::SetCurrent(nullptr);
    }
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) m_Scene.Frame(1.0f / 60.0f);
    }
    Scene m_Scene;
};

} // namespace lumora::test
