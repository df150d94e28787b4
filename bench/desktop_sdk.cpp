// Cost per frame of an idle desktop SDK stand-in, as the hosts run it: the
// message queue delivered at the start of the frame, the stand-in's Tick
// after it and its overlay layer drawn (nothing on screen, nothing pending).
// Baseline in the same process: the message queue delivery alone, which every
// frame pays with or without the stand-in. A second case measures a frame
// with an advert on screen and a toast (the overlay's dearest idle state).
#include <benchmark/benchmark.h>

#include <memory>

#include "desktop_sdk/bridge/DesktopSdk.h"
#include "desktop_sdk/bridge/SdkOverlay.h"
#include "engine/core/Log.h"
#include "engine/render/IRenderer.h"
#include "game/sdk/NativeMessageQueue.h"

namespace lumora::desktop {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts the draws and does nothing else, so that only the overlay's own
// work is measured.
class NullRenderer final : public IRenderer {
public:
    [[nodiscard]] int Width() const override { return 1080; }
    [[nodiscard]] int Height() const override { return 1920; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawQuad(const QuadDraw&) override { ++draws; }
    void FillRect(const RectF&, Color) override { ++draws; }
    void DrawLine(Vec2, Vec2, Color, float) override { ++draws; }
    float DrawText(const TextRun&) override { return static_cast<float>(++draws); }
    void PushClip(const RectI&) override {}
    void PopClip() override {}
    long draws = 0;
};

std::shared_ptr<DesktopSdk> MakeIdle() {
    Log::SetStderr(false);
    NativeMessageQueue::Reset();
    NativeMessageQueue::SetReceiver(DesktopSdk::kReceiver, [](const std::string&, const std::string&) {});
    return std::make_shared<DesktopSdk>(DesktopSettings(), std::string(), 1);
}

void BM_QueueOnly(benchmark::State& state) {
    const auto sdk = MakeIdle();
    for (auto _ : state) NativeMessageQueue::DeliverPending();
    NativeMessageQueue::Reset();
}
BENCHMARK(BM_QueueOnly);

void BM_IdleStandIn(benchmark::State& state) {
    const auto sdk = MakeIdle();
    NullRenderer renderer;
    for (auto _ : state) {
        NativeMessageQueue::DeliverPending();
        sdk->Tick(kFrame);
        DrawSdkOverlay(renderer, *sdk);
    }
    benchmark::DoNotOptimize(renderer.draws);
    NativeMessageQueue::Reset();
}
BENCHMARK(BM_IdleStandIn);

void BM_AdvertOnScreen(benchmark::State& state) {
    const auto sdk = MakeIdle();
    std::string error;
    (void)sdk->SetSetting("adverts.loadDelay", 0.0, error);
    (void)sdk->SetSetting("adverts.rewardLength", 1e9, error);
    sdk->LoadAdvert(AdvertUnit::Rewarded);
    sdk->Tick(kFrame);
    sdk->Adverts().Show(AdvertUnit::Rewarded, "bench");
    sdk->Notices().Show("toast", 1e9);
    NullRenderer renderer;
    for (auto _ : state) {
        NativeMessageQueue::DeliverPending();
        sdk->Tick(kFrame);
        DrawSdkOverlay(renderer, *sdk);
    }
    benchmark::DoNotOptimize(renderer.draws);
    NativeMessageQueue::Reset();
}
BENCHMARK(BM_AdvertOnScreen);

} // namespace
} // namespace lumora::desktop

BENCHMARK_MAIN();
