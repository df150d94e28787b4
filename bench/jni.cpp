// A bridge call through JNI (JniNativeBridge to a Java GameBridge on the
// in-process JVM: the bench's class echoes and records, so only the crossing
// is measured) against the same call on a C++ bridge object (the baseline),
// and a message from a Java thread until it waits in NativeMessageQueue for
// the next frame. The last case runs 100,000 calls and messages and reports
// how the process's resident memory moved.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "desktop_sdk/jvm/DesktopJvm.h"
#include "engine/core/Log.h"
#include "game/sdk/NativeMessageQueue.h"
#include "platform/jni/JniBridgeRuntime.h"
#include "platform/jni/JniNativeBridge.h"

namespace lumora::jni {
namespace {

// The C++ side of the same answers: a virtual call, the string copied back.
class EchoBridge final : public INativeBridge {
public:
    std::string getCloudParam(const std::string& key) override { return key; }
    bool isReady(const std::string& unitName) override { return unitName == "RV"; }
};

bool StartJvm() {
    static const bool started = [] {
        Log::SetStderr(false);
        std::string error;
        JavaVM* const vm = desktop::DesktopJvm::Start(LUMORA_BENCH_JAR, {}, error);
        return vm && JniBridgeRuntime::Start(vm, desktop::DesktopJvm::CreatorEnv());
    }();
    return started;
}

template <typename Bridge>
void CloudParam(benchmark::State& state) {
    Bridge bridge;
    const std::string key = "ab_Compound_Reward_TimeInter";
    for (auto _ : state) benchmark::DoNotOptimize(bridge.getCloudParam(key));
}

void BM_DirectGetCloudParam(benchmark::State& state) { CloudParam<EchoBridge>(state); }
BENCHMARK(BM_DirectGetCloudParam);

void BM_JniGetCloudParam(benchmark::State& state) {
    if (!StartJvm()) return state.SkipWithError("no JVM");
    CloudParam<JniNativeBridge>(state);
}
BENCHMARK(BM_JniGetCloudParam);

void BM_DirectIsReady(benchmark::State& state) {
    EchoBridge bridge;
    for (auto _ : state) benchmark::DoNotOptimize(bridge.isReady("RV"));
}
BENCHMARK(BM_DirectIsReady);

void BM_JniIsReady(benchmark::State& state) {
    if (!StartJvm()) return state.SkipWithError("no JVM");
    JniNativeBridge bridge;
    const std::string unit = "RV";
    for (auto _ : state) benchmark::DoNotOptimize(bridge.isReady(unit));
}
BENCHMARK(BM_JniIsReady);

// Seven arguments, five of them strings: the dearest call the game makes often.
void BM_JniCoinReward(benchmark::State& state) {
    if (!StartJvm()) return state.SkipWithError("no JVM");
    JniNativeBridge bridge;
    for (auto _ : state) bridge.coinReward("Compound", "r7", 0.25, "BRL", 120, 0, "video");
}
BENCHMARK(BM_JniCoinReward);

// From the toast call until the answer, sent by the Java class's answer
// thread, waits in the queue (the next frame delivers it).
void BM_JavaThreadMessageToQueue(benchmark::State& state) {
    if (!StartJvm()) return state.SkipWithError("no JVM");
    NativeMessageQueue::Reset();
    JniNativeBridge bridge;
    for (auto _ : state) {
        const auto from = std::chrono::steady_clock::now();
        bridge.toast("answer");
        while (NativeMessageQueue::PendingCount() == 0) std::this_thread::yield();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
        NativeMessageQueue::Reset();
    }
}
BENCHMARK(BM_JavaThreadMessageToQueue)->UseManualTime()->Iterations(2000);

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// 100,000 rounds of a new bridge object, a string call and a message; the
// growth of resident memory over the run, after a first run warmed the JVM.
void BM_ResidentMemoryOver100kCallsAndMessages(benchmark::State& state) {
    if (!StartJvm()) return state.SkipWithError("no JVM");
    NativeMessageQueue::Reset();
    NativeMessageQueue::SetReceiver("VelquinAdverManager", [](const std::string&, const std::string&) {});
    const auto run = [] {
        for (int i = 0; i < 100'000; ++i) {
            const auto bridge = std::make_unique<JniNativeBridge>();
            benchmark::DoNotOptimize(bridge->getCloudParam("key " + std::to_string(i)));
            bridge->toast("message");
            if (i % 100 == 0) NativeMessageQueue::DeliverPending();
        }
        // The answer thread's last messages.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        NativeMessageQueue::DeliverPending();
    };
    run();
    for (auto _ : state) {
        const long before = ResidentKiB();
        run();
        state.counters["rss_growth_KiB"] = static_cast<double>(ResidentKiB() - before);
        state.counters["rss_KiB"] = static_cast<double>(ResidentKiB());
    }
    NativeMessageQueue::Reset();
}
BENCHMARK(BM_ResidentMemoryOver100kCallsAndMessages)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lumora::jni
BENCHMARK_MAIN();
