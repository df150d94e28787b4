// Main-loop cost of opening each popup over the real match: the popup
// manager's Show (template instantiated, components awake, texts laid out)
// plus the frame that follows, so the popup is on screen at the next draw.
// The "Drawn" rows also draw that frame on the headless 1080 x 1920 software
// target (as the screenshots are drawn), first view texts laid out included.
//
// Baseline in the same process: an empty frame of the same match (the held
// fruit only, the first-play guide done). Each iteration opens the popup and
// runs one frame (timed), then closes it and runs two frames (untimed) so
// that the view is gone before the next opening. Reported per popup: the
// median and the worst of the timed openings, in ms, and the median of the
// baseline frame measured in the same loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/MatchBenchSetup.h"
#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopUp.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/MatchScene.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

class PopupMatch {
public:
    explicit PopupMatch(const bool drawn) {
        if (drawn) {
            m_Target = SdlSoftwareTarget::Create(Screen::kReferenceWidth, Screen::kReferenceHeight);
            m_Fonts = ShapingFontProvider::Create();
            Fonts::SetProvider(m_Fonts);
        }
        Log::SetStderr(false);
        bench::PrepareBenchMatch(m_Scene, [] {
            Localization::Load(Resources::Root());
            Localization::SetLanguage("English");
        });
        m_Scene.LoadSceneNow(kMatchSceneName);
        Frame();
        GameDataManager::Instance().loadFinish.SetValue(1);
        Frame();
    }
    ~PopupMatch() {
        bench::EndBenchMatch(m_Scene);
        Fonts::SetProvider(nullptr);
    }
    PopupMatch(const PopupMatch&) = delete;
    PopupMatch& operator=(const PopupMatch&) = delete;

    void Frame() {
        m_Scene.Frame(kFrame);
        if (m_Target) SceneRenderer::RenderFrame(m_Scene, m_Target->Renderer());
    }

private:
    std::unique_ptr<SdlSoftwareTarget> m_Target;
    std::shared_ptr<ShapingFontProvider> m_Fonts;
    Scene m_Scene;
};

double Milliseconds(const Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

template <typename Step>
double Timed(Step&& step) {
    const auto start = Clock::now();
    step();
    return Milliseconds(Clock::now() - start);
}

void OpenPopup(benchmark::State& state, const PopType kind, const PopArgs& args) {
    PopupMatch match(state.range(0) != 0);
    std::vector<double> opening;
    std::vector<double> baseline;
    for (auto _ : state) {
        const double ms = Timed([&] {
            PopManager::Instance().Show(kind, args);
            match.Frame();
        });
        state.SetIterationTime(ms / 1000.0);
        opening.push_back(ms);
        PopUp* const open = PopManager::Instance().CurrentPopUp();
        if (open == nullptr || PopManager::Instance().PopNames().empty()) {
            state.SkipWithError("the popup did not open");
            break;
        }
        open->OnClose();
        match.Frame();
        match.Frame();
        baseline.push_back(Timed([&] { match.Frame(); }));
    }
    state.counters["open_median_ms"] = Median(opening);
    state.counters["open_worst_ms"] = opening.empty() ? 0.0 : *std::ranges::max_element(opening);
    state.counters["empty_frame_median_ms"] = Median(baseline);
}

void BM_OpenGameOverPopUp(benchmark::State& state) {
    OpenPopup(state, PopType::GameOverPopUp, {std::any(PopAction([] {}))});
}
void BM_OpenSettingPopUPView(benchmark::State& state) { OpenPopup(state, PopType::SettingPopUPView, {}); }
void BM_OpenStarReviewPopup(benchmark::State& state) { OpenPopup(state, PopType::StarReviewPopup, {}); }
void BM_OpenExitSure(benchmark::State& state) { OpenPopup(state, PopType::ExitSure, {}); }
void BM_OpenDevPanel_AdLoading(benchmark::State& state) { OpenPopup(state, PopType::DevPanel_AdLoading, {}); }
void BM_OpenDevPanel_AdNative(benchmark::State& state) { OpenPopup(state, PopType::DevPanel_AdNative, {}); }

void BM_EmptyMatchFrame(benchmark::State& state) {
    PopupMatch match(state.range(0) != 0);
    std::vector<double> frames;
    for (auto _ : state) {
        const double ms = Timed([&] { match.Frame(); });
        state.SetIterationTime(ms / 1000.0);
        frames.push_back(ms);
    }
    state.counters["frame_median_ms"] = Median(frames);
}

} // namespace

BENCHMARK(BM_EmptyMatchFrame)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGameOverPopUp)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSettingPopUPView)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStarReviewPopup)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenExitSure)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDevPanel_AdLoading)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDevPanel_AdNative)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace lumora

BENCHMARK_MAIN();
