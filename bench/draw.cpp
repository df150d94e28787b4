// Drawing cost of one headless 1080 x 1920 frame with the software renderer:
// a clear-only frame as the baseline, 100 world sprites, a HUD of 20 text
// labels, and both together (the goal for the whole frame is 8 ms). The
// target draws in bands on its own threads; the whole frame once more on a
// target without helper threads shows the blitter's own cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace lumora {
namespace {

SpritePtr PaintFruit(const int size, const Color colour) {
    PixelImage image(size, size);
    PixelCanvas canvas(image);
    const float r = static_cast<float>(size) * 0.5f;
    canvas.FillCircle(r, r, r - 1.0f, Paint::Radial(colour, {colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1}, {r * 0.7f, r * 0.7f}, r * 1.3f));
    canvas.FillEllipse(r * 0.7f, r * 0.6f, r * 0.25f, r * 0.15f, Paint::Solid({1, 1, 1, 0.5f}));
    return Sprite::Create(Texture::FromPixels(std::move(image), "fruit"), "fruit");
}

// The scene, the target and the fonts, built once for all benchmarks.
struct DrawWorld {
    DrawWorld() {
        Screen::SetSize(1080, 1920);
        Scene::SetCurrent(&scene);
        target = SdlSoftwareTarget::Create(1080, 1920);
        oneThread = SdlSoftwareTarget::Create(1080, 1920, 0);
        fonts = ShapingFontProvider::Create();
        Fonts::SetProvider(fonts);
        font = fonts->LoadFont("DejaVu Sans", 44, FontStyle::Bold);

        Object& cameraObject = Object::Create("Main Camera");
        cameraObject.SetPosition({0, 0, -10});
        // 9.6 units of half height over 1920 pixels: 100 screen pixels per unit,
        // so sprites at 100 pixels per unit draw at their own size.
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographicSize(9.6f);
        camera.SetBackgroundColor(Color::FromRgba8(250, 236, 205));

        std::vector<SpritePtr> kinds;
        for (int k = 0; k < 11; ++k) {
            kinds.push_back(PaintFruit(50 + 20 * k, {0.4f + 0.05f * static_cast<float>(k), 0.8f - 0.06f * static_cast<float>(k), 0.3f, 1}));
        }
        world = &Object::Create("World");
        for (int i = 0; i < 100; ++i) {
            Object& fruit = Object::Create("Fruit", world);
            // A pile on the board: ten rows of ten, overlapping like settled fruit.
            fruit.SetPosition({-4.4f + 0.98f * static_cast<float>(i % 10), -8.0f + 1.1f * static_cast<float>(i / 10), 0});
            fruit.SetRotation(static_cast<float>(i * 37 % 360));
            fruit.AddComponent<SpriteRenderer>(kinds[static_cast<std::size_t>(i % 11)]).SetSortingOrder(i % 3);
        }
        for (int i = 0; i < 20; ++i) labels.push_back("Score " + std::to_string(1000 * i + 7) + " x" + std::to_string(i));
        // Glyphs are rendered on first use; warm them up outside the timing.
        DrawHud(target->Renderer());
        DrawHud(oneThread->Renderer());
    }
    ~DrawWorld() {
        scene.Clear();
        Scene::SetCurrent(nullptr);
        Fonts::SetProvider(nullptr);
    }
    void DrawHud(IRenderer& r) const {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const float x = i % 2 == 0 ? 40.0f : 560.0f;
            const float y = 100.0f + 80.0f * static_cast<float>(i / 2);
            r.DrawText({font, labels[i], {x, y}, {0.2f, 0.1f, 0.05f, 1}, 1.0f});
        }
    }

    Scene scene;
    std::unique_ptr<SdlSoftwareTarget> target;
    std::unique_ptr<SdlSoftwareTarget> oneThread;
    std::shared_ptr<ShapingFontProvider> fonts;
    FontHandle font;
    Object* world = nullptr;
    std::vector<std::string> labels;
};

DrawWorld& World() {
    static DrawWorld world;
    return world;
}

void BM_ClearOnlyFrame(benchmark::State& state) {
    DrawWorld& w = World();
    IRenderer& r = w.target->Renderer();
    for (auto _ : state) {
        r.BeginFrame({1, 1, 1, 1});
        r.EndFrame();
    }
}

void BM_HundredSprites(benchmark::State& state) {
    DrawWorld& w = World();
    SceneRenderer::ClearLayers();
    for (auto _ : state) SceneRenderer::RenderFrame(w.scene, w.target->Renderer());
    state.counters["quads"] = static_cast<double>(w.target->Renderer().Stats().quads);
}

void BM_HudOfTwentyLabels(benchmark::State& state) {
    DrawWorld& w = World();
    IRenderer& r = w.target->Renderer();
    for (auto _ : state) {
        r.BeginFrame({1, 1, 1, 1});
        w.DrawHud(r);
        r.EndFrame();
    }
    state.counters["quads"] = static_cast<double>(r.Stats().quads);
}

// Whole frames, the world with the HUD over it, on `target`.
void DrawWholeFrames(benchmark::State& state, SdlSoftwareTarget& target) {
    DrawWorld& w = World();
    SceneRenderer::ClearLayers();
    SceneRenderer::AddLayer([&w](IRenderer& r) { w.DrawHud(r); });
    for (auto _ : state) SceneRenderer::RenderFrame(w.scene, target.Renderer());
    state.counters["quads"] = static_cast<double>(target.Renderer().Stats().quads);
    SceneRenderer::ClearLayers();
}

void BM_SpritesAndHudFrame(benchmark::State& state) { DrawWholeFrames(state, *World().target); }

void BM_SpritesAndHudFrameOnOneThread(benchmark::State& state) { DrawWholeFrames(state, *World().oneThread); }

BENCHMARK(BM_ClearOnlyFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_HundredSprites)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_HudOfTwentyLabels)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpritesAndHudFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpritesAndHudFrameOnOneThread)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
} // namespace lumora

BENCHMARK_MAIN();
