#pragma once
// The process as the game binary has it before a match, for the benchmarks
// that build the real match scene: fresh time, timers and input, memory
// stores of a returning player (the first-play guide done), no native SDK,
// the reference screen, the game's resources and components.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/MatchScene.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::bench {

// Everything up to the match's components; `beforeComponents` runs just
// before they are registered (a clock or a seed of the benchmark's own).
template <typename BeforeComponents>
void PrepareBenchMatch(Scene& scene, BeforeComponents beforeComponents) {
    Time::Reset();
    Timers::CancelAll();
    Input::Reset();
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    Scene::SetCurrent(&scene);
    Prefs::UseMemory();
    Prefs::Plain().SetInt("lumorafirstPrefabricatedFruitGuide", 0);
    NativeBridgeHost::SetFactory(nullptr);
    GameStart::first = false;
    Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
    beforeComponents();
    Input::Install(scene);
    PrepareForMatch(scene);
}

inline void PrepareBenchMatch(Scene& scene) {
    PrepareBenchMatch(scene, [] {});
}

// Undoes PrepareBenchMatch once the benchmark is done with its match.
inline void EndBenchMatch(Scene& scene) {
    scene.Clear();
    Timers::CancelAll();
    Input::Reset();
    Scene::SetCurrent(nullptr);
    Prefs::UseMemory();
    GameStart::first = false;
}

} // namespace lumora::bench
