// Physics cost: 150 circles of mixed radii fall into a box 10 units wide and
// settle, stepped 750 times (15 s of game time). The same bodies and settings
// run once through the engine layer (scene frames, components, transform sync
// and contact reports) and once through a bare Box2D world, in this process.
// Reported: median and mean cost of one step for each, and their ratios.
// A second scenario measures a pile of 50 that has fallen asleep, where bare
// Box2D does almost nothing and the layer's fixed cost (transform checks,
// stay reports) shows.
//
// The two worlds start alike but drift apart (the layer syncs poses through
// floats of its own objects), so after a while they hold different piles: a
// ratio between them compares different work. The ratio that counts is taken
// in one world: the layer's whole frame against Box2D's own step inside that
// same frame (`same_world_ratio`). The bare world's ratio is kept as a second
// view and said to agree only when both worlds end with the same awake bodies
// and touching pairs (`worlds_agree`).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace lumora;
using Clock = std::chrono::steady_clock;

constexpr int kCircles = 150;
constexpr int kSteps = 750;
constexpr int kSleepingCircles = 50;
constexpr int kSettleSteps = 1000; // the 50-circle pile sleeps well before this
constexpr int kSleepingSteps = 200;
constexpr float kStep = 0.02f;

// Radius, gravity scale and bounciness by size, smaller sizes more frequent, as on a board.
constexpr float kRadius[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.1f, 1.4f};
constexpr float kGravityScale[] = {4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f};
constexpr float kBounciness[] = {0.33f, 0.33f, 0.33f, 0.33f, 0.35f, 0.35f, 0.35f, 0.35f};
constexpr float kFriction = 0.15f;

struct CircleSpec {
    float x, y;
    int size;
};

struct Scenario {
    int circles;
    int skippedSteps; // stepped before measuring
    int measuredSteps;
};
constexpr Scenario kSettling{kCircles, 0, kSteps};
constexpr Scenario kSleeping{kSleepingCircles, kSettleSteps, kSleepingSteps};

std::vector<CircleSpec> Circles(const int count) {
    std::vector<CircleSpec> out;
    unsigned seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int i = 0; i < count; ++i) {
        const unsigned roll = (next() >> 16) % 100;
        const int size = roll < 30 ? 0 : roll < 52 ? 1 : roll < 68 ? 2 : roll < 80 ? 3 : roll < 88 ? 4 : roll < 94 ? 5 : roll < 98 ? 6 : 7;
        const float x = -3.8f + 7.6f * static_cast<float>((next() >> 16) % 1000) / 1000.0f;
        out.push_back({x, 3.0f + 1.5f * static_cast<float>(i), size});
    }
    return out;
}

struct BoxSpec {
    float x, y, w, h;
};
constexpr BoxSpec kWalls[] = {{0.0f, -0.5f, 12.0f, 1.0f}, {-5.5f, 120.0f, 1.0f, 242.0f}, {5.5f, 120.0f, 1.0f, 242.0f}};

// Gives a layer-side body the same reports a fruit receives, with a handler like the game's.
class Probe final : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override { Look(c); }
    void OnCollisionStay2D(const Collision2D& c) override { Look(c); }
    int m_Size = 0;
    int m_Equal = 0;

private:
    void Look(const Collision2D& c) {
        const Probe* other = c.gameObject != nullptr ? c.gameObject->GetComponent<Probe>() : nullptr;
        if (other != nullptr && other->m_Size == m_Size) ++m_Equal;
    }
};

// What a world holds at the end of a run, to tell whether two runs still agree.
struct WorldState {
    int awake = 0;
    int touching = 0;
    bool operator==(const WorldState&) const = default;
};

WorldState StateOf(b2World& world) {
    WorldState state;
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody && body->IsAwake()) ++state.awake;
    }
    for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (contact->IsTouching()) ++state.touching;
    }
    return state;
}

struct LayerRun {
    std::vector<double> frames; // the whole scene frame of each step
    std::vector<double> box2d;  // Box2D's own step inside it, in the same world
    WorldState end;
};

struct RawRun {
    std::vector<double> steps;
    WorldState end;
};

LayerRun RunLayer(const Scenario& scenario, const bool withProbes) {
    Time::Reset();
    LayerRun run;
    std::vector<double>& costs = run.frames;
    costs.reserve(static_cast<std::size_t>(scenario.measuredSteps));
    Scene scene;
    Scene::SetCurrent(&scene);
    for (const BoxSpec& w : kWalls) {
        Object& o = scene.CreateObject("wall");
        o.SetPosition({w.x, w.y, 0.0f});
        o.AddComponent<BoxCollider2D>(Vec2{w.w, w.h});
    }
    std::vector<std::shared_ptr<PhysicsMaterial2D>> materials;
    for (const float b : kBounciness) materials.push_back(std::make_shared<PhysicsMaterial2D>(b, kFriction));
    Object& spawn = scene.CreateObject("SpawnFruitPos");
    int n = 0;
    for (const CircleSpec& c : Circles(scenario.circles)) {
        Object& o = scene.CreateObject("fruit" + std::to_string(n++), &spawn);
        o.SetPosition({c.x, c.y, 0.0f});
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetGravityScale(kGravityScale[c.size]);
        body.SetSharedMaterial(materials[static_cast<std::size_t>(c.size)]);
        o.AddComponent<CircleCollider2D>(kRadius[c.size]);
        if (withProbes) o.AddComponent<Probe>().m_Size = c.size;
    }
    scene.Frame(0.0f); // starts components; no step
    for (int i = 0; i < scenario.skippedSteps; ++i) scene.Frame(kStep);
    PhysicsWorld& physics = PhysicsWorld::Of(scene);
    physics.SetMeasureSteps(true);
    for (int i = 0; i < scenario.measuredSteps; ++i) {
        const auto start = Clock::now();
        scene.Frame(kStep);
        costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        run.box2d.push_back(physics.LastStep().box2dMicros);
    }
    run.end = StateOf(physics.Box2D());
    scene.Clear();
    Scene::SetCurrent(nullptr);
    return run;
}

RawRun RunRaw(const Scenario& scenario) {
    RawRun run;
    std::vector<double>& costs = run.steps;
    costs.reserve(static_cast<std::size_t>(scenario.measuredSteps));
    b2World world(b2Vec2(PhysicsWorld::kDefaultGravity.x, PhysicsWorld::kDefaultGravity.y));
    world.SetAllowSleeping(true);
    world.SetContinuousPhysics(true);
    for (const BoxSpec& w : kWalls) {
        b2BodyDef def;
        def.position.Set(w.x, w.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f * w.w, 0.5f * w.h);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = PhysicsMaterial2D::kDefaultFriction;
        body->CreateFixture(&fixture);
    }
    for (const CircleSpec& c : Circles(scenario.circles)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(c.x, c.y);
        def.gravityScale = kGravityScale[c.size];
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kRadius[c.size];
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f;
        fixture.friction = kFriction;
        fixture.restitution = kBounciness[c.size];
        body->CreateFixture(&fixture);
        b2MassData mass; // mass 1 whatever the size, as the layer's default
        body->GetMassData(&mass);
        mass.I /= mass.mass;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
    }
    const auto step = [&world] { world.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations); };
    for (int i = 0; i < scenario.skippedSteps; ++i) step();
    for (int i = 0; i < scenario.measuredSteps; ++i) {
        const auto start = Clock::now();
        step();
        costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    run.end = StateOf(world);
    return run;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}
double Mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }

void Append(std::vector<double>& all, const std::vector<double>& more) { all.insert(all.end(), more.begin(), more.end()); }

// Runs of the two sides alternate, so that both meet the same machine state.
void Compare(benchmark::State& state, const Scenario& scenario, const bool withProbes) {
    std::vector<double> layer;
    std::vector<double> inLayer;
    std::vector<double> raw;
    bool agree = true;
    for (auto _ : state) {
        const LayerRun layerRun = RunLayer(scenario, withProbes);
        const RawRun rawRun = RunRaw(scenario);
        Append(layer, layerRun.frames);
        Append(inLayer, layerRun.box2d);
        Append(raw, rawRun.steps);
        agree = agree && layerRun.end == rawRun.end;
        state.counters["layer_awake"] = layerRun.end.awake;
        state.counters["layer_touching"] = layerRun.end.touching;
        state.counters["raw_awake"] = rawRun.end.awake;
        state.counters["raw_touching"] = rawRun.end.touching;
    }
    const double layerMedian = Median(layer);
    state.counters["layer_median_us"] = layerMedian;
    state.counters["box2d_in_layer_median_us"] = Median(inLayer);
    // A resting world skips Box2D's step (0 inside the layer): then only the bare world's ratio means anything.
    const bool box2dRan = Mean(inLayer) > 0.0;
    state.counters["same_world_ratio"] = box2dRan && Median(inLayer) > 0.0 ? layerMedian / Median(inLayer) : 0.0;
    state.counters["same_world_mean_ratio"] = box2dRan ? Mean(layer) / Mean(inLayer) : 0.0;
    state.counters["box2d_ran_share"] =
        static_cast<double>(std::count_if(inLayer.begin(), inLayer.end(), [](const double us) { return us > 0.0; })) /
        static_cast<double>(std::max<std::size_t>(1, inLayer.size()));
    state.counters["raw_median_us"] = Median(raw);
    state.counters["raw_world_ratio"] = layerMedian / Median(raw);
    state.counters["worlds_agree"] = agree ? 1.0 : 0.0;
}

void BM_SettlingPileLayerVsRaw(benchmark::State& state) { Compare(state, kSettling, false); }
BENCHMARK(BM_SettlingPileLayerVsRaw)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SettlingPileLayerWithContactHandlersVsRaw(benchmark::State& state) { Compare(state, kSettling, true); }
BENCHMARK(BM_SettlingPileLayerWithContactHandlersVsRaw)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SleepingPileLayerVsRaw(benchmark::State& state) { Compare(state, kSleeping, false); }
BENCHMARK(BM_SleepingPileLayerVsRaw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
