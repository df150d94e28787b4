// Writing one 1080 x 1920 screenshot of a played board: SDL_image's PNG writer
// (RGBA at zlib's default level, what screenshots used before) as the baseline,
// our RGB writer at the fastest level, and what the frame itself still pays now
// that the writing is done on the screenshot thread (the copy of its pixels).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/backends/sdl/RgbPng.h"

namespace lumora {
namespace {

// A board with HUD and fruit, as the headless host draws it.
SDL_Surface* BoardFrame() {
    static SDL_Surface* const frame = [] {
        const std::string path = std::string(LUMORA_SOURCE_DIR) + "/docs/screens/board_1080x1920.png";
        SDL_Surface* const loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) return static_cast<SDL_Surface*>(nullptr);
        SDL_Surface* const argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        return argb;
    }();
    return frame;
}

std::string OutPath(const char* const name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void ReportSize(benchmark::State& state, const std::string& path) {
    std::error_code error;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
    std::filesystem::remove(path, error);
}

void BM_ScreenshotSdlImage(benchmark::State& state) {
    SDL_Surface* const frame = BoardFrame();
    if (frame == nullptr) return state.SkipWithError("no board picture");
    const std::string path = OutPath("lumora_bench_sdl.png");
    for (auto _ : state) {
        if (IMG_SavePNG(frame, path.c_str()) != 0) return state.SkipWithError(IMG_GetError());
    }
    ReportSize(state, path);
}

void BM_ScreenshotRgbPng(benchmark::State& state) {
    SDL_Surface* const frame = BoardFrame();
    if (frame == nullptr) return state.SkipWithError("no board picture");
    const std::string path = OutPath("lumora_bench_rgb.png");
    std::string error;
    for (auto _ : state) {
        if (!RgbPng::Write(path, RgbPng::Copy(frame), error)) return state.SkipWithError(error.c_str());
    }
    ReportSize(state, path);
}

void BM_ScreenshotFrameCopyOnly(benchmark::State& state) {
    SDL_Surface* const frame = BoardFrame();
    if (frame == nullptr) return state.SkipWithError("no board picture");
    for (auto _ : state) benchmark::DoNotOptimize(RgbPng::Copy(frame));
}

BENCHMARK(BM_ScreenshotSdlImage)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScreenshotRgbPng)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScreenshotFrameCopyOnly)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
} // namespace lumora

BENCHMARK_MAIN();
