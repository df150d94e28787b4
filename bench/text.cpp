// Text layout: a 40-character label shaped, broken and fitted (best fit over
// sizes 10 to 40 in a box of two lines, then laid out and meshed at the size
// found), and the text work of a match's first frame.
//
// "Once" lays out a text never seen before (each iteration changes the last
// four characters, so no shaped run or break answer is kept); "Cached" lays
// out the same text again. Glyph pictures are rendered before timing in both,
// as they are kept for the provider's life. Baseline in the same process: the
// same with a 40-character English label.
//
// The first frame: the match scene with every label of its first frame;
// each iteration starts a fresh font provider (font files read again) with no
// kept break answers, and builds every label's mesh, as frame 1 does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/MatchBenchSetup.h"
#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/locale/TextBoundaries.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/data/GameDataMgr.h"

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(const Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// 36 characters of the language and 4 that count the iteration.
std::u32string Sentence(const bool thai, const unsigned n) {
    std::u32string text = thai ? U"\u0E14\u0E39\u0E27\u0E34\u0E14\u0E35\u0E42\u0E2D\u0E2D\u0E35\u0E01"
                                 U"\u0E1B\u0E23\u0E30\u0E21\u0E32\u0E13 \u0E04\u0E23\u0E31\u0E49\u0E07"
                                 U"\u0E40\u0E1E\u0E37\u0E48\u0E2D\u0E16\u0E2D\u0E19\u0E40\u0E07\u0E34\u0E19 "
                               : U"Watch three more videos to cash out now ";
    text.resize(36, U' ');
    const char32_t zero = thai ? U'\u0E50' : U'0';
    for (unsigned d = 0, v = n; d < 4; ++d, v /= 10) text.push_back(zero + v % 10);
    return text;
}

std::vector<RichChar> Chars(const std::u32string& text) {
    std::string utf8;
    for (const char32_t c : text) AppendUtf8(utf8, c);
    return ParseRichText(utf8, false);
}

class LabelBench {
public:
    LabelBench() : m_Fonts(ShapingFontProvider::Create()), m_Layout(*m_Fonts) {
        m_Settings.alignment = TextAnchor::MiddleCenter;
    }

    // Fit, lay out and mesh, as a label's rebuild does.
    void LayOut(const std::vector<RichChar>& chars) {
        TextSettings settings = m_Settings;
        settings.fontSize = m_Layout.BestFitSize(chars, settings, kBox, 10, 40);
        m_Layout.BuildMesh(chars, m_Layout.Layout(chars, settings, kBox), settings, m_Mesh);
        benchmark::DoNotOptimize(m_Mesh.QuadCount());
    }
    // Every glyph picture the texts can need, at every size.
    void WarmPictures(const bool thai) {
        for (int size = 10; size <= 40; ++size) {
            const FontHandle font = m_Fonts->LoadFont(Fonts::kDefaultFamily, size, FontStyle::Regular);
            ShapedRun run;
            for (unsigned n = 0; n < 10; ++n) {
                m_Fonts->Shape(font, Sentence(thai, n * 1111U), run);
                for (const ShapedGlyph& g : run.glyphs) m_Fonts->Picture(font, g.glyph);
            }
        }
    }

private:
    static constexpr UiRect kBox{0.0f, 0.0f, 420.0f, 90.0f};
    std::shared_ptr<ShapingFontProvider> m_Fonts;
    TextLayout m_Layout;
    TextSettings m_Settings;
    TextMesh m_Mesh;
};

// Times one layout per iteration of the text `next` gives (made untimed).
template <typename Next>
void TimeEach(benchmark::State& state, Next&& next, LabelBench& bench) {
    std::vector<double> samples;
    for (auto _ : state) {
        const std::vector<RichChar> chars = next();
        const auto start = Clock::now();
        bench.LayOut(chars);
        const double us = Microseconds(Clock::now() - start);
        state.SetIterationTime(us / 1e6);
        samples.push_back(us);
    }
    state.counters["median_us"] = Median(samples);
}

void BM_LabelLaidOutOnce(benchmark::State& state) {
    const bool thai = state.range(0) != 0;
    LabelBench bench;
    bench.WarmPictures(thai);
    unsigned n = 100;
    TimeEach(state, [&] { return Chars(Sentence(thai, ++n)); }, bench);
}

void BM_LabelLaidOutCached(benchmark::State& state) {
    const bool thai = state.range(0) != 0;
    LabelBench bench;
    bench.WarmPictures(thai);
    const std::vector<RichChar> chars = Chars(Sentence(thai, 1234));
    bench.LayOut(chars);
    TimeEach(state, [&] { return chars; }, bench);
}

void CollectLabels(const Object& object, std::vector<Text*>& out) { object.GetComponentsInChildren(out); }

void BM_FirstFrameText(benchmark::State& state) {
    const bool thai = state.range(0) != 0;
    Scene scene;
    Log::SetStderr(false);
    auto fonts = ShapingFontProvider::Create();
    Fonts::SetProvider(fonts);
    bench::PrepareBenchMatch(scene, [&] {
        Localization::Load(Resources::Root());
        Localization::SetLanguage(thai ? "Thai language" : "English");
    });
    scene.LoadSceneNow(kMatchSceneName);
    scene.Frame(1.0f / 60.0f);
    std::vector<Text*> labels;
    for (const auto& root : scene.Roots()) CollectLabels(*root, labels);
    std::vector<double> samples;
    int files = 0;
    for (auto _ : state) {
        fonts = ShapingFontProvider::Create();
        TextBoundaries::Forget();
        const auto start = Clock::now();
        Fonts::SetProvider(fonts);
        std::size_t quads = 0;
        for (Text* label : labels) quads += label->Mesh().QuadCount();
        const double us = Microseconds(Clock::now() - start);
        benchmark::DoNotOptimize(quads);
        state.SetIterationTime(us / 1e6);
        samples.push_back(us / 1000.0);
        files = fonts->FilesRead();
    }
    state.counters["median_ms"] = Median(samples);
    state.counters["labels"] = static_cast<double>(labels.size());
    state.counters["files_read"] = files;
    bench::EndBenchMatch(scene);
    Fonts::SetProvider(nullptr);
}

} // namespace

BENCHMARK(BM_LabelLaidOutOnce)->ArgName("thai")->Arg(0)->Arg(1)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelLaidOutCached)->ArgName("thai")->Arg(0)->Arg(1)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstFrameText)->ArgName("thai")->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace lumora

BENCHMARK_MAIN();
