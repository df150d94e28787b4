#pragma once
// A scene that plays tweens frame by frame with exact binary steps.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace lumora::test {

class TweenScene : public ::testing::Test {
protected:
    static constexpr float kStep = 0.125f;

    TweenScene() {
        Time::Reset();
        Scene::SetCurrent(&m_Scene);
    }
    ~TweenScene() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        Time::Reset();
    }

    // Plays `seconds` of real time in frames of kStep.
    void Play(const float seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            m_Clock += kStep;
            m_Scene.Frame(kStep);
        }
    }
    // Seconds played so far.
    [[nodiscard]] float Clock() const { return m_Clock; }

    Scene m_Scene;
    float m_Clock = 0.0f;
};

} // namespace lumora::test
