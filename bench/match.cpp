// Cost of one frame of the real match scene with a settled board: the board
// managers through GameManager::Update, the judge and the physics steps due
// (a frame of 1/60 s runs 0 or 1 fixed steps of 0.02 s: 50 steps in 60
// frames), the first-play guide done. The board is built from fruits of the
// five smallest sizes dropped through the fruit manager; every fruit keeps the
// manager's merge handler and no equal fruits touch, as in play (see
// MatchBoard::Fill); the held fruit waits above the box as in play. The
// warning line is raised above the box so that no board ends the match; the
// judge then scans every fruit each frame, its dearest case.
//
// Baseline in the same process: a bare Box2D world holding copies of the same
// bodies (positions, velocities, radii, mass, materials, gravity scales,
// sleep state), stepped 50 times per 60 frames. Rounds of 60 match frames and
// 50 bare steps alternate, so both meet the same machine state.
//
// Reported: median frame, mean frame (over whole rounds of 60 frames), the
// median of the frames that ran a step, the bare step's median and its cost
// per frame (50/60 of its mean), and the two ratios: per frame (means) and
// per step (medians). An empty board (the held fruit only) gives the fixed
// cost of the match.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/MatchBenchSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/MatchScene.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRound = 60;
constexpr int kStepsPerRound = 50; // 1 s of game time in 0.02 s steps
constexpr int kRounds = 30;
constexpr float kRaisedLineY = 40.0f; // above the walls' top
constexpr int kDropEveryFrames = 12;
constexpr float kSpawnY = 11.25f; // the spawn point's height
constexpr float kFloorTop = -3.25f;
constexpr int kRestFrames = 120;
constexpr int kMaxFillFrames = 60 * 600;
constexpr int kRawSettleSteps = 1500;
constexpr int kMaxBuildRounds = 100;
constexpr int kCheckFrames = 120; // 2 s with the merge handler back
constexpr float kTouchMargin = 0.02f;
// Where a drop may come to rest: fruits this far to either side of it, with
// their tops this far below the pile's top.
constexpr float kDropNeighbourReach = 1.5f;
constexpr float kDropNeighbourDepth = 3.0f;

// The whole match as the game binary builds it, over memory stores of a
// returning player (the first-play guide done), with a clock that advances
// with game time.
class MatchBoard {
public:
    // `raiseLine` lifts the warning line above the box, so that no board ends the match.
    explicit MatchBoard(const bool raiseLine = true) {
        Log::SetStderr(false);
        bench::PrepareBenchMatch(m_Scene, [this] {
            m_Clock = std::make_shared<ManualClock>(1'767'225'600.0);
            Services::SetClock(m_Clock);
            Random::Seed(1);
        });
        GameDataManager::Instance().loadFinish.SetValue(0);
        m_Scene.LoadSceneNow(kMatchSceneName);
        // No server answers here: the launch's loading popup is closed as its
        // answer would close it, or its dim would take every press.
        if (LoadingPopUp* loading = LoadingPopUp::Instance()) loading->OnClose();
        Frame();
        GameDataManager::Instance().loadFinish.SetValue(1);
        m_Scene.AddSystem(FramePhase::FixedStep, [this] { ++m_Steps; });
        if (Object* line = GameManager::Instance().Warningline(); line != nullptr && raiseLine) {
            const Vec3 at = line->Position();
            line->SetPosition({at.x, kRaisedLineY, at.z});
        }
    }
    ~MatchBoard() {
        bench::EndBenchMatch(m_Scene);
        Services::SetClock(std::make_shared<SystemClock>());
    }
    MatchBoard(const MatchBoard&) = delete;
    MatchBoard& operator=(const MatchBoard&) = delete;

    void Frame() {
        m_Scene.Frame(kFrame);
        m_Clock->Advance(kFrame);
    }
    [[nodiscard]] long Steps() const { return m_Steps; }
    [[nodiscard]] static FruitManager& Fruits() { return *GameManager::Instance().M_FruitManager(); }

    // Fruits released into the box (the held fruit is not one).
    [[nodiscard]] static int OnBoard() {
        const auto& list = Fruits().M_FruitList();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Ref<Fruit>& f) { return f && f->M_fall(); }));
    }
    [[nodiscard]] static bool Resting() {
        for (const Ref<Fruit>& f : Fruits().M_FruitList()) {
            if (!f || !f->M_fall()) continue;
            const Rigidbody2D* body = f->GetComponent<Rigidbody2D>();
            if (body != nullptr && body->IsAwake() && body->Velocity().Length() > 0.05f) return false;
        }
        return true;
    }

    // Builds a settled board of `count` fruits that all keep the merge
    // handler the fruit manager gives them, with no two equal fruits touching,
    // as play leaves a board. Dropping with the handler merges a board down to
    // about 25 fruits (merged fruits grow), so the fruits come down without it:
    // once they rest, one fruit of every touching equal pair is removed as the
    // game removes a fruit, the pile settles, new drops top it up, until `count`
    // rest apart from their equals. Then every fruit gets the handler back and
    // the board runs 2 s more; a merge there starts another removal round.
    bool Fill(const int count, std::string& error) {
        for (int round = 0; round < kMaxBuildRounds; ++round) {
            TakeHandlers();
            if (!DropUntilResting(count, error)) return false;
            if (RemoveEqualNeighbours() > 0) continue;
            if (count > 0 && !m_PlayHandler) {
                error = "the fruit manager gave its fruits no merge handler";
                return false;
            }
            GiveHandlers();
            const int spawnedBefore = Fruits().spawnTime;
            for (int i = 0; i < kCheckFrames; ++i) Frame();
            if (Fruits().spawnTime == spawnedBefore && OnBoard() == count && Resting()) return true;
        }
        error = "no board of " + std::to_string(count) + " fruits without touching equal fruits after " +
                std::to_string(kMaxBuildRounds) + " rounds (" + std::to_string(OnBoard()) + " on the board)";
        return false;
    }

    // Touching equal pairs now (centres within the two radii and a small margin).
    [[nodiscard]] static int EqualNeighbourPairs() {
        const std::vector<Fruit*> fruits = Fallen();
        int pairs = 0;
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            for (std::size_t j = i + 1; j < fruits.size(); ++j) {
                if (EqualAndTouching(*fruits[i], *fruits[j])) ++pairs;
            }
        }
        return pairs;
    }

    [[nodiscard]] Scene& GetScene() { return m_Scene; }

private:
    [[nodiscard]] static std::vector<Fruit*> Fallen() {
        std::vector<Fruit*> fruits;
        for (const Ref<Fruit>& f : Fruits().M_FruitList()) {
            if (f && f->M_fall()) fruits.push_back(f.Get());
        }
        return fruits;
    }

    [[nodiscard]] static bool EqualAndTouching(Fruit& a, Fruit& b) {
        if (a.FruitType() != b.FruitType()) return false;
        const Rigidbody2D* bodyA = a.Body();
        const Rigidbody2D* bodyB = b.Body();
        if (bodyA == nullptr || bodyB == nullptr || a.Collider() == nullptr || b.Collider() == nullptr) return false;
        const float reach = a.Collider()->Bounds().Extents().x + b.Collider()->Bounds().Extents().x + kTouchMargin;
        return (bodyA->Position() - bodyB->Position()).Length() <= reach;
    }

    // Fruits on the board come and go without merging while the board is built.
    void TakeHandlers() {
        for (Fruit* fruit : Fallen()) {
            if (!m_PlayHandler && fruit->m_OnCompoundAction) m_PlayHandler = fruit->m_OnCompoundAction;
            fruit->m_OnCompoundAction = nullptr;
        }
    }

    // Every fruit on the board gets the fruit manager's handler back, with the
    // merge state of a fruit that never met an equal one (contacts while the
    // handler was away leave a wait pending that play would have resolved).
    void GiveHandlers() {
        for (Fruit* fruit : Fallen()) {
            fruit->m_OnCompoundAction = m_PlayHandler;
            fruit->compounded = false;
            fruit->startWait = false;
            fruit->waitForCompound->clear();
        }
    }

    // Removes fruits until no equal pair touches, the highest of each pair:
    // a gap at the surface moves fewer fruits than one deep in the pile.
    // Answers how many went.
    static int RemoveEqualNeighbours() {
        std::vector<Fruit*> fruits = Fallen();
        std::sort(fruits.begin(), fruits.end(), [](Fruit* a, Fruit* b) { return Top(*a) > Top(*b); });
        int removed = 0;
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            const bool touchesEqual = std::any_of(fruits.begin() + static_cast<std::ptrdiff_t>(i) + 1, fruits.end(),
                                                  [&](Fruit* other) { return EqualAndTouching(*fruits[i], *other); });
            if (!touchesEqual) continue;
            Fruits().DestroyFruit(fruits[i]);
            ++removed;
        }
        return removed;
    }

    // Drops fruits of the five smallest sizes (smaller ones more often) at
    // spread places above the pile, without the merge handler, until `count`
    // have rested on the board for two seconds.
    bool DropUntilResting(const int count, std::string& error) {
        FruitManager& fm = Fruits();
        int rest = 0;
        for (int frame = 0; frame < kMaxFillFrames; ++frame) {
            const int have = OnBoard();
            if (have < count && frame % kDropEveryFrames == 0) {
                float x = m_LastX;
                while (std::abs(x - m_LastX) < 1.6f) x = -4.3f + 8.6f * static_cast<float>(NextRandom() % 1000) / 1000.0f;
                m_LastX = x;
                const FruitSeriesType size = DropSize(x);
                Fruit* fruit = fm.SpawnFruit(size, nomal, {x, std::max(RestingTop() + 2.0f, kSpawnY), 0.0f},
                                             fm.m_SpawnFruitPosTrans.Get(), true);
                if (fruit != nullptr) {
                    if (!m_PlayHandler) m_PlayHandler = fruit->m_OnCompoundAction;
                    fruit->m_OnCompoundAction = nullptr;
                    fruit->Fall();
                }
            }
            Frame();
            rest = (have == count && Resting()) ? rest + 1 : 0;
            if (rest >= kRestFrames) return true;
        }
        error = "the board did not settle with " + std::to_string(count) + " fruits (" + std::to_string(OnBoard()) + " now)";
        return false;
    }

    // A size of the five smallest (smaller ones more often) that none of the
    // top fruits around `x` has, where one is left: the drop then rarely comes
    // to rest on an equal fruit.
    FruitSeriesType DropSize(const float x) {
        std::array<bool, 5> near{};
        const float top = RestingTop();
        for (Fruit* fruit : Fallen()) {
            const auto index = static_cast<std::size_t>(fruit->FruitType());
            const float radius = fruit->GetRadiusByScale();
            if (index < near.size() && std::abs(fruit->GetObject().Position().x - x) < radius + kDropNeighbourReach &&
                Top(*fruit) > top - kDropNeighbourDepth) {
                near[index] = true;
            }
        }
        FruitSeriesType size = One_1;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const unsigned roll = NextRandom() % 100;
            size = static_cast<FruitSeriesType>(roll < 32 ? 0 : roll < 58 ? 1 : roll < 78 ? 2 : roll < 92 ? 3 : 4);
            if (!near[static_cast<std::size_t>(size)]) break;
        }
        return size;
    }

    unsigned NextRandom() { return (m_Seed = m_Seed * 1103515245u + 12345u) >> 16; }

public:
    [[nodiscard]] static float Top(Fruit& f) { return f.GetObject().Position().y + f.GetRadiusByScale(); }

    // The top of the fruits that have come down (falling ones do not count).
    [[nodiscard]] static float RestingTop() {
        float top = kFloorTop;
        for (const Ref<Fruit>& f : Fruits().M_FruitList()) {
            if (!f || !f->M_fall()) continue;
            const Rigidbody2D* body = f->GetComponent<Rigidbody2D>();
            if (body != nullptr && body->Velocity().Length() < 0.5f) top = std::max(top, Top(*f));
        }
        return top;
    }

private:
    Scene m_Scene;
    std::shared_ptr<ManualClock> m_Clock;
    long m_Steps = 0;
    Fruit::CompoundAction m_PlayHandler;
    unsigned m_Seed = 2024;
    float m_LastX = 0.0f;
};

int AwakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++awake;
    }
    return awake;
}

// A bare world with copies of every body and fixture of `source`.
std::unique_ptr<b2World> CopyWorld(const b2World& source) {
    auto world = std::make_unique<b2World>(source.GetGravity());
    world->SetAllowSleeping(source.GetAllowSleeping());
    world->SetWarmStarting(source.GetWarmStarting());
    world->SetContinuousPhysics(source.GetContinuousPhysics());
    world->SetSubStepping(source.GetSubStepping());
    for (const b2Body* b = source.GetBodyList(); b != nullptr; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = world->CreateBody(&def);
        for (const b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.density = f->GetDensity();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            copy->CreateFixture(&fixture);
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
        }
        copy->SetAwake(b->IsAwake());
    }
    return world;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}
double Mean(const std::vector<double>& v) {
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}
double Micros(const Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }

// The measured work, out of line so that a profile can count it alone
// (valgrind --tool=callgrind --toggle-collect='*Measured*').
// The barrier after each call keeps it from becoming a tail call, whose
// return the profiler would not see.
[[gnu::noinline]] void MeasuredMatchFrame(MatchBoard& board) {
    board.Frame();
    benchmark::ClobberMemory();
}
[[gnu::noinline]] void MeasuredBareStep(b2World& world) {
    world.Step(Time::FixedDeltaTime(), PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    benchmark::ClobberMemory();
}

void BM_SettledMatchFrameVsBareBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MatchBoard board;
    std::string error;
    if (!board.Fill(count, error)) {
        state.SkipWithError(("cannot build the settled board: " + error).c_str());
        for (auto _ : state) {
        }
        return;
    }
    b2World& layerWorld = PhysicsWorld::Of(board.GetScene()).Box2D();
    const std::unique_ptr<b2World> raw = CopyWorld(layerWorld);
    // The copy starts without its contacts' warm-start impulses and may shift
    // a little: it steps on its own until it sleeps again (30 s at most).
    const auto step = [&raw] { raw->Step(Time::FixedDeltaTime(), PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations); };
    for (int i = 0; i < kRawSettleSteps && AwakeBodies(*raw) > 0; ++i) step();
    for (int i = 0; i < kStepsPerRound; ++i) step();
    for (int i = 0; i < kFramesPerRound; ++i) board.Frame();

    const std::uint64_t restingBefore = PhysicsWorld::Of(board.GetScene()).RestingSteps();
    const long stepsBefore = board.Steps();
    std::vector<double> frames;
    std::vector<double> stepFrames;
    std::vector<double> steps;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRound; ++i) {
            const long before = board.Steps();
            const auto start = Clock::now();
            MeasuredMatchFrame(board);
            const double cost = Micros(start);
            frames.push_back(cost);
            if (board.Steps() != before) stepFrames.push_back(cost);
        }
        for (int i = 0; i < kStepsPerRound; ++i) {
            const auto start = Clock::now();
            MeasuredBareStep(*raw);
            steps.push_back(Micros(start));
        }
    }
    const double rawPerFrame = Mean(steps) * kStepsPerRound / kFramesPerRound;
    state.counters["fruits"] = MatchBoard::OnBoard();
    state.counters["pile_top"] = MatchBoard::RestingTop();
    state.counters["spawned"] = MatchBoard::Fruits().spawnTime;
    state.counters["frame_median_us"] = Median(frames);
    state.counters["frame_mean_us"] = Mean(frames);
    state.counters["step_frame_median_us"] = Median(stepFrames);
    state.counters["raw_step_median_us"] = Median(steps);
    state.counters["raw_per_frame_us"] = rawPerFrame;
    state.counters["ratio_per_frame"] = rawPerFrame > 0.0 ? Mean(frames) / rawPerFrame : 0.0;
    state.counters["ratio_per_step"] = Median(steps) > 0.0 ? Median(stepFrames) / Median(steps) : 0.0;
    state.counters["awake_layer"] = AwakeBodies(layerWorld);
    state.counters["awake_raw"] = AwakeBodies(*raw);
    // What the frame costs above Box2D's own stepping of the same bodies.
    state.counters["overhead_us_per_frame"] = Mean(frames) - rawPerFrame;
    state.counters["contacts"] = static_cast<double>(PhysicsWorld::Of(board.GetScene()).TouchingCount());
    // Steps the layer skipped, as a share of the steps run in the measured rounds.
    state.counters["resting_share"] = static_cast<double>(PhysicsWorld::Of(board.GetScene()).RestingSteps() - restingBefore) /
                                      static_cast<double>(std::max(1L, board.Steps() - stepsBefore));
    state.counters["equal_touching"] = MatchBoard::EqualNeighbourPairs();
}
// Every board keeps the merge handler, as in play.
BENCHMARK(BM_SettledMatchFrameVsBareBox2D)
    ->ArgNames({"fruits"})
    ->Arg(0)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kRounds);

// The scripted ten-minute match of tools/make-match-scenario (a returning
// player dropping a fruit every second, each aimed at another place across the
// box; frames counted from the loaded match), played in-process with the
// warning line where the game has it. In the same frames: Box2D's own step,
// our physics layer's whole step (poses in and out, contact reports) and the
// whole update (Scene::Frame). Only frames that ran exactly one step count.
struct ScriptedDrop {
    int at;
    float x;
};

std::vector<ScriptedDrop> TenMinuteScript(const int lastFrame) {
    std::vector<ScriptedDrop> drops;
    long long seed = 20260101;
    for (int f = 70; f + 6 <= lastFrame; f += 60) {
        seed = (seed * 16807) % 2147483647;
        drops.push_back({f, static_cast<float>(120 + seed % 841)});
    }
    return drops;
}

void BM_ScriptedMatchSteps(benchmark::State& state) {
    constexpr int kMatchFrames = 36'000; // ten minutes at 60 frames a second
    constexpr float kPointerY = 700.0f; // top-left frame pixels, as the script has it
    const std::vector<ScriptedDrop> script = TenMinuteScript(kMatchFrames);
    std::vector<double> box2d;
    std::vector<double> layer;
    std::vector<double> update;
    std::vector<double> own; // the layer's own part of each step (its step less Box2D's)
    double box2dTotal = 0.0;
    double layerTotal = 0.0;
    double updateTotal = 0.0;
    double allFrames = 0.0;
    int fruits = 0;
    for (auto _ : state) {
        MatchBoard board(false);
        PhysicsWorld& world = PhysicsWorld::Of(board.GetScene());
        world.SetMeasureSteps(true);
        float x = 540.0f;
        std::size_t next = 0;
        for (int frame = 0; frame < kMatchFrames; ++frame) {
            if (next < script.size()) {
                const ScriptedDrop& drop = script[next];
                const float target = drop.x;
                // The player closes a reward dialog (merges and the chest open one) before the next drop.
                if (frame == drop.at - 10) {
                    if (VideoPopUP* video = VideoPopUP::Instance()) video->OnClose();
                }
                if (frame == drop.at) Input::FeedPress(x, kPointerY);
                if (frame == drop.at + 2) Input::FeedMove(std::floor((x + target) / 2.0f), kPointerY);
                if (frame == drop.at + 4) Input::FeedMove(target, kPointerY);
                if (frame == drop.at + 6) {
                    Input::FeedRelease(target, kPointerY);
                    x = target;
                    ++next;
                }
            }
            const long before = board.Steps();
            const auto start = Clock::now();
            board.Frame();
            const double cost = Micros(start);
            allFrames += cost;
            if (board.Steps() != before + 1) continue;
            const PhysicsWorld::StepTiming& step = world.LastStep();
            box2d.push_back(step.box2dMicros);
            layer.push_back(step.layerMicros);
            update.push_back(cost);
            own.push_back(step.layerMicros - step.box2dMicros);
            box2dTotal += step.box2dMicros;
            layerTotal += step.layerMicros;
            updateTotal += cost;
        }
        fruits = MatchBoard::OnBoard();
        world.SetMeasureSteps(false);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["fruits_at_end"] = fruits;
    state.counters["step_frames"] = static_cast<double>(box2d.size()) / iterations;
    state.counters["box2d_step_median_us"] = Median(box2d);
    state.counters["layer_step_median_us"] = Median(layer);
    state.counters["update_median_us"] = Median(update);
    state.counters["layer_own_median_us"] = Median(own);
    state.counters["layer_own_mean_us"] = Mean(own);
    state.counters["layer_ratio_medians"] = Median(layer) / Median(box2d);
    state.counters["update_ratio_medians"] = Median(update) / Median(box2d);
    state.counters["layer_ratio_totals"] = layerTotal / box2dTotal;
    state.counters["update_ratio_totals"] = updateTotal / box2dTotal;
    state.counters["frame_mean_us"] = allFrames / (iterations * kMatchFrames);
}
BENCHMARK(BM_ScriptedMatchSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace lumora

BENCHMARK_MAIN();
