// Stored-value writes on the SQLite stores, durability kept (every write is
// committed when it returns), against baselines measured in the same process:
// a raw prepared SQLite upsert with the same pragmas, and the memory store.
// Each run makes 10,000 writes, times every one and reports the per-write
// median, mean, 99th percentile and worst (µs) as counters; run with
// --benchmark_repetitions=5 for stable figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/data/Data.h"
#include "game/data/DataBool.h"
#include "game/data/DataString.h"
#include "game/data/DataUser.h"

namespace {

using lumora::Prefs;

constexpr int kWrites = 10000;

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        m_Path = pattern;
    }
    ~BenchDir() {
        Prefs::UseMemory(); // close the files first
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    [[nodiscard]] const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

lumora::PrefsOptions Options(const lumora::Durability durability) {
    lumora::PrefsOptions options;
    options.durability = durability;
    options.secureKeyHex = std::string(64, '7'); // a bench key, never a game key
    return options;
}

// Times each of count writes and reports median, mean, p99 and worst in microseconds.
void TimeWrites(benchmark::State& state, const int count, const std::function<void(int)>& write) {
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            write(i);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
    state.counters["max_us"] = micros.back();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}

void DataWrites(benchmark::State& state, const lumora::Durability durability, const int count) {
    const BenchDir dir;
    lumora::Log::SetStderr(false);
    if (!Prefs::Open(dir.Path(), Options(durability))) state.SkipWithError("stores did not open");
    lumora::Data score("score");
    TimeWrites(state, count, [&](const int i) { score.SetValue(i + 1); });
}

void BM_DataSetValue_Sqlite(benchmark::State& state) { DataWrites(state, lumora::Durability::ProcessKill, kWrites); }

// One fsync per write: the optional power-cut setting, for comparison only.
void BM_DataSetValue_SqlitePowerLoss(benchmark::State& state) {
    DataWrites(state, lumora::Durability::PowerLoss, kWrites / 10);
}

void BM_DataBoolSetValue_Sqlite(benchmark::State& state) {
    const BenchDir dir;
    lumora::Log::SetStderr(false);
    if (!Prefs::Open(dir.Path(), Options(lumora::Durability::ProcessKill))) state.SkipWithError("stores did not open");
    lumora::DataBool pop("Pop");
    TimeWrites(state, kWrites, [&](const int i) { pop.SetValue(i % 2 == 0); });
}

void BM_DataStringSetValue_Sqlite(benchmark::State& state) {
    const BenchDir dir;
    if (!Prefs::Open(dir.Path(), Options(lumora::Durability::ProcessKill))) state.SkipWithError("stores did not open");
    lumora::DataString stamp("mainUIChestLastTriggerTime");
    TimeWrites(state, kWrites, [&](const int i) { stamp.SetValue(std::to_string(1700000000 + i)); });
}

void BM_DataUserSetCountMaxFruit_Encrypted(benchmark::State& state) {
    const BenchDir dir;
    if (!Prefs::Open(dir.Path(), Options(lumora::Durability::ProcessKill))) state.SkipWithError("stores did not open");
    TimeWrites(state, kWrites, [](const int i) { lumora::DataUser::SetCountMaxFruit(i + 1); });
}

// Baseline: the memory store behind the same wrapper.
void BM_DataSetValue_Memory(benchmark::State& state) {
    Prefs::UseMemory();
    lumora::Data score("score");
    TimeWrites(state, kWrites, [&](const int i) { score.SetValue(i + 1); });
}

// Baseline: a raw prepared INSERT OR REPLACE on a file with the same pragmas
// and table as the plain store (what the wrapper costs above SQLite itself).
void BM_RawSqliteUpsert(benchmark::State& state) {
    const BenchDir dir;
    sqlite3* db = nullptr;
    if (sqlite3_open((dir.Path() + "/raw.db").c_str(), &db) != SQLITE_OK) state.SkipWithError("open failed");
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert, nullptr);
    TimeWrites(state, kWrites, [&](const int i) {
        sqlite3_bind_text(upsert, 1, "lumorascore", -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 2, i + 1);
        if (sqlite3_step(upsert) != SQLITE_DONE) std::abort();
        sqlite3_reset(upsert);
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

BENCHMARK(BM_RawSqliteUpsert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataSetValue_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataSetValue_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataBoolSetValue_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataStringSetValue_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataUserSetCountMaxFruit_Encrypted)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataSetValue_SqlitePowerLoss)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
