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
#include <functional>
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
#include "game/popups/core/PopupRecords.h"
#include "game/popups/slot/LuckTimePopUP.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/userinfo/UserInfoManager.h"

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

// prepare runs once the match is up and answers the popup's arguments.
void OpenPopupWith(benchmark::State& state, const PopType kind, const std::function<PopArgs()>& prepare) {
    PopupMatch match(state.range(0) != 0);
    const PopArgs args = prepare();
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

// prepare (when given) runs once the match is up, before the popup opens.
void OpenPopup(benchmark::State& state, const PopType kind, const PopArgs& args,
               const std::function<void()>& prepare = {}) {
    OpenPopupWith(state, kind, [&] {
        if (prepare) prepare();
        return args;
    });
}

void BM_OpenGameOverPopUp(benchmark::State& state) {
    OpenPopup(state, PopType::GameOverPopUp, {std::any(PopAction([] {}))});
}
void BM_OpenSettingPopUPView(benchmark::State& state) { OpenPopup(state, PopType::SettingPopUPView, {}); }
void BM_OpenStarReviewPopup(benchmark::State& state) { OpenPopup(state, PopType::StarReviewPopup, {}); }
void BM_OpenExitSure(benchmark::State& state) { OpenPopup(state, PopType::ExitSure, {}); }
void BM_OpenDevPanel_AdLoading(benchmark::State& state) { OpenPopup(state, PopType::DevPanel_AdLoading, {}); }
void BM_OpenDevPanel_AdNative(benchmark::State& state) { OpenPopup(state, PopType::DevPanel_AdNative, {}); }

// A goods answer of `goods` coin goods and a PIX channel whose form has
// `rows` rows (every third a key-type choice).
std::string GoodsAnswer(const int goods, const int rows) {
    std::string json = R"({"coin":250000,"durian":3,"active_days":4,"coin2currency":"R$25","cash":"25","symbol":"R$","goods":[)";
    for (int i = 0; i < goods; ++i) {
        if (i > 0) json += ",";
        json += R"({"id":)" + std::to_string(i + 1) + R"(,"name":"R$)" + std::to_string(i + 1) +
                R"(","enable":1,"coin":)" + std::to_string(10000 * (i + 1)) + R"(,"active_days":)" + std::to_string(i % 5) +
                R"(,"category":")" + (i % 7 == 6 ? "draw_gift_card" : "draw_cash") + R"(","countdown":0,"pay_cash":"1"})";
    }
    json += R"(],"factories":{"list":[{"name":"PIX","min_draw_cash":"0","extra_line":[)";
    for (int i = 0; i < rows; ++i) {
        if (i > 0) json += ",";
        const std::string field = "f" + std::to_string(i);
        json += i % 3 == 0 ? R"({"title":"Key","list":[{"field":")" + field + R"(_type","type":"select","select":{"cpf":"CPF","phone":"Phone","email":"E-mail"},"remember":"cpf"},{"field":")" + field + R"(","type":"text","edit_hint":"Your key"}]})"
                           : R"({"title":"Field","list":[{"field":")" + field + R"(","type":"text","edit_hint":"Type here"}]})";
    }
    json += R"(]}]},"pix_purse":{"on":1,"min_draw_cash":"10","purse_cash":"1","progress":"0.1","currency":"R$"}})";
    return json;
}

void BM_OpenWithdrawalMain50Goods(benchmark::State& state) {
    OpenPopupWith(state, PopType::WithdrawalMain, [] {
        UserInfoManager::Instance().OnqueryGoodsFinsh(GoodsAnswer(50, 6));
        return PopArgs{};
    });
}

void BM_OpenWithdrawalPhone6Rows(benchmark::State& state) {
    OpenPopupWith(state, PopType::WithdrawalPhone, [] {
        UserInfoManager::Instance().OnqueryGoodsFinsh(GoodsAnswer(3, 6));
        const auto goods = std::make_shared<WithDrawalGoodsData>(UserInfoManager::Instance().M_WithDrawalData()->goods[0]);
        return PopArgs{std::any(goods)};
    });
}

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

void BM_OpenUnlockFruitPopUP(benchmark::State& state) {
    auto data = std::make_shared<UnluckFruit_VideoPopUpShowData>();
    data->fruitType = Six_6;
    data->video_position = UnlockFruitMgr::kUnlockPosition;
    OpenPopup(state, PopType::UnlockFruitPopUP, {std::any(data)}, [] {
        UnlockFruitMgr::Instance().curUnlockType = Six_6;
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
    });
}
void BM_OpenSlotGuidePopUp(benchmark::State& state) {
    OpenPopup(state, PopType::SlotGuidePopUp, {}, [] { GameDataManager::Instance().OnlineEarningSwitch.SetValue(true); });
}
void BM_OpenSlotAdPopUp(benchmark::State& state) {
    OpenPopup(state, PopType::SlotAdPopUp, {std::any(PopAction([] {})), std::any(PopAction([] {}))});
}
void BM_OpenPushResult(benchmark::State& state) { OpenPopup(state, PopType::PushResult, {}); }

// The frame with the slot machine's three reels spinning (no answer comes
// without an SDK), against the empty match frame measured before it opened.
void BM_SpinningSlotFrame(benchmark::State& state) {
    PopupMatch match(state.range(0) != 0);
    constexpr int kBaselineFrames = 100;
    std::vector<double> baseline;
    for (int i = 0; i < kBaselineFrames; ++i) baseline.push_back(Timed([&] { match.Frame(); }));
    PopManager::Instance().ShowLuckTimePopUP(PushSlotType::slots);
    for (int i = 0; i < 90; ++i) match.Frame(); // every reel started and up to speed
    std::vector<double> spinning;
    for (auto _ : state) {
        const double ms = Timed([&] { match.Frame(); });
        state.SetIterationTime(ms / 1000.0);
        spinning.push_back(ms);
    }
    if (LuckTimePopUP::Instance() == nullptr) state.SkipWithError("the slot machine was not spinning");
    const double base = Median(baseline);
    const double spin = Median(spinning);
    state.counters["empty_frame_median_ms"] = base;
    state.counters["spinning_frame_median_ms"] = spin;
    state.counters["added_ms"] = spin - base;
    state.counters["ratio"] = base > 0.0 ? spin / base : 0.0;
}

} // namespace

BENCHMARK(BM_EmptyMatchFrame)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGameOverPopUp)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSettingPopUPView)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStarReviewPopup)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenExitSure)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDevPanel_AdLoading)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenUnlockFruitPopUP)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSlotGuidePopUp)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSlotAdPopUp)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPushResult)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
// 90 + 300 frames: the machine's ten-second answer guard is not reached.
BENCHMARK(BM_SpinningSlotFrame)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithdrawalMain50Goods)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithdrawalPhone6Rows)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDevPanel_AdNative)->ArgName("drawn")->Arg(0)->Arg(1)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace lumora

BENCHMARK_MAIN();
