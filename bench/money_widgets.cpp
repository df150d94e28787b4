// Frame cost of the money widgets: a burst of 50 coins flying to the
// cash-out button while a whole and a cash count run beside it (set up
// again whenever they end, so every measured frame has them live), and the
// same widgets idle. Baseline in the same process: a frame of the canvas alone.
#include <benchmark/benchmark.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/money/CountingNumber.h"
#include "game/ui/money/UICurrencyCollect.h"

namespace {

using namespace lumora;

// The pointers are non-owning: they refer to components attached to objects created in the scene
// member, so they are usable only while this struct lives.
struct MoneyScene {
    Scene scene;
    UICurrencyCollect* burst = nullptr;
    CountingNumber* coins = nullptr;
    CountingNumber* cash = nullptr;
    Text* coinLabel = nullptr;
    Text* cashLabel = nullptr;

    MoneyScene() {
        Time::Reset();
        Prefs::UseMemory();
        // Made current before any object is created, and cleared again in the destructor.
        Scene::SetCurrent(&scene);
        UiSystem::Install(scene);
        Object& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        Object& origin = scene.CreateObject("Burst", &canvas);
        RectTransform::Ensure(origin);
        Object& coin = scene.CreateObject("Coin", &origin);
        RectTransform::Ensure(coin).SetSizeDelta({64, 64});
        Image& icon = coin.AddComponent<Image>();
        burst = &origin.AddComponent<UICurrencyCollect>();
        burst->templateIcon = &icon;
        // Equal upper and lower limits pin the burst size at 50, so runs stay comparable.
        burst->maxIcon = 50;
        burst->minIcon = 50;
        Object& labels = scene.CreateObject("Labels", &canvas);
        RectTransform::Ensure(labels);
        coinLabel = &labels.AddComponent<Text>();
        Object& cashObject = scene.CreateObject("Cash", &canvas);
        RectTransform::Ensure(cashObject);
        cashLabel = &cashObject.AddComponent<Text>();
        coins = &labels.AddComponent<CountingNumber>();
        cash = &cashObject.AddComponent<CountingNumber>();
        // Runs one frame during setup, so the first frame's work falls outside the measured loops.
        scene.Frame(1.0f / 60.0f);
    }
    // The destructor body runs before members are destroyed, so the current-scene pointer is
    // cleared while the scene still exists.
    ~MoneyScene() { Scene::SetCurrent(nullptr); }

    // Restarts only what has finished, so calling it before each frame leaves running animations
    // undisturbed. The three checks are independent because the burst and the counts may end on
    // different frames.
    void KeepBusy() {
        if (!burst->isPlaying()) burst->BoombToCollectCurrency(5000, {900.0F, 1800.0F, 0.0F});
        // At 1/60 s per frame, a 1.5 s count spans about 90 frames between restarts.
        if (!coins->IsRunning()) coins->ChangeTo(*coinLabel, 0, 1234567, 1.5F);
        if (!cash->IsRunning()) {
            cash->ChangeTo("R$", *cashLabel, DecimalText::ParseOrZero("0.00"), DecimalText::ParseOrZero("98765.43"),
                           1.5F, true);
        }
    }
};

void BM_CanvasFrame(benchmark::State& state) {
    MoneyScene money;
    // Only the burst object is switched off; the label objects stay active, with no count started.
    money.burst->GetObject().SetActive(false);
    for (auto _ : state) money.scene.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_CanvasFrame);

void BM_FrameBurst50CoinsAndTwoCounts(benchmark::State& state) {
    MoneyScene money;
    for (auto _ : state) {
        // Called inside the timed loop, so the occasional restart is part of the measured cost.
        money.KeepBusy();
        money.scene.Frame(1.0f / 60.0f);
    }
    // Read once after the loop, to report how many icons the burst holds beside the timing.
    state.counters["coins"] = static_cast<double>(money.burst->Icons().size());
}
BENCHMARK(BM_FrameBurst50CoinsAndTwoCounts);

void BM_FrameIdleMoneyWidgets(benchmark::State& state) {
    MoneyScene money;
    // KeepBusy is not called here, so no burst or count is ever started.
    for (auto _ : state) money.scene.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameIdleMoneyWidgets);

} // namespace

BENCHMARK_MAIN();
