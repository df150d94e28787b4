#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReports.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace lumora {
namespace {

// Weak: the scene's system owns its world; a scene whose systems were cleared gets a new one.
std::unordered_map<const Scene*, std::weak_ptr<PhysicsWorld>>& Registry() {
    static std::unordered_map<const Scene*, std::weak_ptr<PhysicsWorld>> worlds;
    return worlds;
}

} // namespace

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    auto& registry = Registry();
    if (const auto it = registry.find(&scene); it != registry.end()) {
        if (const auto world = it->second.lock()) return *world;
    }
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    auto world = std::make_shared<PhysicsWorld>();
    registry[&scene] = world;
    scene.AddSystem(FramePhase::FixedStep, [world] { world->Step(Time::FixedDeltaTime()); });
    Scene* owner = &scene; // the world lives as long as the scene's systems
    scene.AddSystem(FramePhase::AfterFixedSteps, [world, owner] { world->ShowBetweenSteps(owner->FixedStepFraction()); });
    return *world;
}

PhysicsWorld& PhysicsWorld::Current() { return Of(Scene::Current()); }

PhysicsWorld::PhysicsWorld()
    : m_Contacts(std::make_unique<ContactReports>()),
      m_World(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
    m_World->SetContactListener(m_Contacts.get());
    m_World->SetAllowSleeping(true);
    m_World->SetWarmStarting(true);
    m_World->SetContinuousPhysics(true); // fast fruits do not pass through walls and floor
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (its scene's systems were cleared) drop their handles.
    for (Rigidbody2D* body : m_Bodies) body->ForgetWorld();
    for (Collider2D* collider : m_Colliders) collider->ForgetWorld();
    m_World.reset();
}

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = m_World->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(const Vec2 gravity) {
    m_World->SetGravity(b2Vec2(gravity.x, gravity.y));
    for (b2Body* body = m_World->GetBodyList(); body != nullptr; body = body->GetNext()) body->SetAwake(true);
}

void PhysicsWorld::Step(const float seconds) {
    if (seconds <= 0.0f) return;
    if (m_Stepping) {
        Log::Error("Physics: a step was asked for from inside a step");
        return;
    }
    m_Stepping = true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = m_Measure ? Clock::now() : Clock::time_point{};
    for (Rigidbody2D* body : m_Bodies) body->SyncBeforeStep();
    SyncCollidersBeforeStep();
    const Clock::time_point box2dStart = m_Measure ? Clock::now() : Clock::time_point{};
    m_World->Step(seconds, kVelocityIterations, kPositionIterations);
    const Clock::time_point box2dEnd = m_Measure ? Clock::now() : Clock::time_point{};
    // Every reported pair is of two colliders of this layer, on bodies of Rigidbody2D (each asked here) or
    // static bodies of their own (never awake): with none awake, no pair is.
    bool anyAwake = false;
    for (Rigidbody2D* body : m_Bodies) anyAwake = body->SyncAfterStep() || anyAwake;
    m_Contacts->Deliver(anyAwake);
    if (m_Measure) {
        const auto micros = [](const Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
        m_LastStep = {micros(Clock::now() - start), micros(box2dEnd - box2dStart)};
    }
    m_Stepping = false;
}

void PhysicsWorld::SyncCollidersBeforeStep() {
    // While no scale, parent or material changed anywhere since a step that
    // compared them all, every collider's comparison would find nothing: only
    // the colliders with bodies of their own still follow their objects.
    const std::uint64_t scales = Object::ScaleClock();
    const std::uint64_t materials = PhysicsMaterial2D::LastVersion();
    if (!m_CollidersSeen || scales > m_CollidersSeenAt || materials != m_MaterialsSeen) {
        for (Collider2D* collider : m_Colliders) collider->SyncBeforeStep();
        // Reshaping and materials change no transform stamps, so the clocks read before still hold.
        m_CollidersSeen = true;
        m_CollidersSeenAt = Object::TransformClock();
        m_MaterialsSeen = materials;
        return;
    }
    if (m_OwnBodiesStale) {
        m_OwnBodyColliders.clear();
        for (Collider2D* collider : m_Colliders) {
            if (collider->m_OwnBody != nullptr) m_OwnBodyColliders.push_back(collider);
        }
        m_OwnBodiesStale = false;
    }
    for (Collider2D* collider : m_OwnBodyColliders) collider->FollowWithOwnBody();
}

void PhysicsWorld::ShowBetweenSteps(const float fraction) {
    for (Rigidbody2D* body : m_Bodies) body->ShowBetweenSteps(fraction);
}

std::size_t PhysicsWorld::BodyCount() const { return m_Bodies.size(); }
std::size_t PhysicsWorld::TouchingCount() const { return m_Contacts->TouchingCount(); }

void PhysicsWorld::AddBody(Rigidbody2D& body) { m_Bodies.push_back(&body); }
void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(m_Bodies, &body); }
void PhysicsWorld::AddCollider(Collider2D& collider) {
    m_Colliders.push_back(&collider);
    m_OwnBodiesStale = true;
}
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    std::erase(m_Colliders, &collider);
    m_OwnBodiesStale = true;
}

} // namespace lumora
