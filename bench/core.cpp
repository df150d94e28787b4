// Frame overhead of the engine core: 1,000 idle objects (each with a component
// that has an Update) and 100 routines that wait one frame at a time.
// Baseline in the same process: a frame of an empty scene.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using namespace lumora;

class Idle : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(m_Ticks += 1); }
    int m_Ticks = 0;
};

class Looper : public Component {
public:
    void Start() override {
        for (int i = 0; i < m_Count; ++i) StartRoutine(Loop());
    }
    Routine Loop() {
        for (;;) co_await NextFrame{};
    }
    int m_Count = 0;
};

void BM_EmptySceneFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Scene::SetCurrent(&scene);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_Frame1000IdleObjects100Routines(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    Scene::SetCurrent(&scene);
    Object& root = scene.CreateObject("root");
    for (int i = 0; i < 1000; ++i) scene.CreateObject("idle" + std::to_string(i), i % 2 ? &root : nullptr).AddComponent<Idle>();
    scene.CreateObject("routines").AddComponent<Looper>().m_Count = 100;
    scene.Frame(1.0f / 60.0f);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
    state.counters["routines"] = static_cast<double>(scene.RoutineCount());
}
BENCHMARK(BM_Frame1000IdleObjects100Routines);

} // namespace

BENCHMARK_MAIN();
