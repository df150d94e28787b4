// Main-loop cost of the main screen's HUD over the real match (not drawn):
// a frame in which stored values change (every label of the numeric HUD
// re-read and set, the slot bar's move restarted), one tick of the reward chest, and a frame
// of the match while the chest timer runs and the slot bar moves, against a
// frame with the HUD paused.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MatchBenchSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/data/GameDataMgr.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/MatchScene.h"
#include "game/sdk/NativeBridgeHost.h"
#include "game/ui/MainUIManager.h"

namespace lumora {
namespace {

// The match of a returning player after loading, with the game's texts.
class HudMatch {
public:
    HudMatch() {
        Log::SetEnabled(false); // the chest's tick logs two lines; the log's own cost is not the HUD's
        bench::PrepareBenchMatch(m_Scene, [] {
            Localization::Load(Resources::Root());
            Localization::SetLanguage("English");
        });
        m_Scene.LoadSceneNow(kMatchSceneName);
        m_Scene.Frame(kFrame);
        GameDataManager& data = GameDataManager::Instance();
        data.slotProgressMax.SetValue(30);
        data.NextNeedCoin.SetValue(1000);
        data.RP.SetValue("Gift card");
        data.loadFinish.SetValue(1);
        m_Scene.Frame(kFrame);
    }
    ~HudMatch() {
        bench::EndBenchMatch(m_Scene);
        Log::SetEnabled(true);
    }
    HudMatch(const HudMatch&) = delete;
    HudMatch& operator=(const HudMatch&) = delete;

    void Frame() { m_Scene.Frame(kFrame); }
    static MainUIManager& Hud() { return *MainUIManager::Current(); }

private:
    static constexpr float kFrame = 1.0f / 60.0f;
    Scene m_Scene;
};

// A frame in which a server answer changed the balances (coins, the next
// goods' target and the slot points), against BM_MatchFrameWithHud/live:0.
void BM_HudFrameWithValueChanges(benchmark::State& state) {
    HudMatch match;
    GameDataManager& data = GameDataManager::Instance();
    int step = 0;
    for (auto _ : state) {
        ++step;
        data.coinNumber.SetValue(step % 1000);
        data.NextNeedCoin.SetValue(1000 + step % 7);
        data.slotProgressCumulative.SetValue(step % 30);
        match.Frame();
    }
}

void BM_HudChestTick(benchmark::State& state) {
    HudMatch match;
    for (auto _ : state) HudMatch::Hud().TimerListenChestProgress();
}

// arg 1: the chest timer runs and the slot bar moves each frame; 0: the HUD is paused and still.
void BM_MatchFrameWithHud(benchmark::State& state) {
    HudMatch match;
    const bool live = state.range(0) != 0;
    if (!live) HudMatch::Hud().StopTimer_CompoundSlider();
    GameDataManager& data = GameDataManager::Instance();
    int step = 0;
    for (auto _ : state) {
        if (live && ++step % 60 == 0) data.slotProgressCumulative.SetValue(step / 60 % 30); // a merge a second
        match.Frame();
    }
}

} // namespace

BENCHMARK(BM_HudFrameWithValueChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudChestTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameWithHud)->ArgName("live")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace lumora

BENCHMARK_MAIN();
