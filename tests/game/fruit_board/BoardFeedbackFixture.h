/*
 * Gives each board test the same starting state and detaches the shared services again afterwards.
 * The constructor resets time, timers and input, makes the member scene current, and only then
 * installs input and UI into it and puts the recording sound and haptics services in place. Tests
 * advance through Frame or Play, so they run on steps of 1/60 s and not on real time.
 */
#pragma once
// A scene for the board's feedback pieces: input and UI installed, empty
// stores, a silent sound output that records plays, a haptics service that
// records pulses, the engine's and the board's template components registered, and the
// resources of the source tree (the effect templates and sounds).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/bootstrap/EngineComponents.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/BoardComponents.h"
#include "game/fruit/board/VibrationController.h"

namespace lumora::test {

class RecordingHaptics final : public IHapticsService {
public:
    bool supported = true;
    int inits = 0;
    int releases = 0;
    std::vector<HapticTypes> pulses;

    [[nodiscard]] bool IsSupported() const override { return supported; }
    void Init() override { ++inits; }
    void Release() override { ++releases; }
    void Pulse(const HapticTypes kind) override { pulses.push_back(kind); }
};

class BoardFeedbackFixture : public ::testing::Test {
protected:
    BoardFeedbackFixture() {
        Time::Reset();
        Timers::CancelAll();
        Input::Reset();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        Scene::SetCurrent(&m_Scene);
        Input::Install(m_Scene);
        UiSystem::Install(m_Scene);
        Prefs::UseMemory();
        Audio::SetBackend(m_Sound);
        Haptics::SetService(m_Haptics);
        AudioManager::play = false;
        VibrationController::supportsVibrations = true;
        RegisterEngineComponents();
        RegisterBoardComponents();
    }
    ~BoardFeedbackFixture() override {
        // The scene is cleared while the recorders are still set, so a component that calls sound
        // or haptics as it goes still finds them. Timers are cancelled after that, which also
        // catches one started during the clearing.
        m_Scene.Clear();
        Timers::CancelAll();
        Input::Reset();
        Scene::SetCurrent(nullptr);
        Audio::SetBackend(nullptr);
        Haptics::SetService(nullptr);
        Prefs::UseMemory();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        AudioManager::play = false;
    }

    void Frame() { m_Scene.Frame(1.0f / 60.0f); }
    void Play(const float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 0.55 s is 33 frames, and
        // 0.99 s gives 59.4 and so 59 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    Scene m_Scene;
    // Shared with the audio system, so the test reads the very records that the plays are written
    // to.
    std::shared_ptr<SilentAudioBackend> m_Sound = std::make_shared<SilentAudioBackend>();
    std::shared_ptr<RecordingHaptics> m_Haptics = std::make_shared<RecordingHaptics>();
};

} // namespace lumora::test
