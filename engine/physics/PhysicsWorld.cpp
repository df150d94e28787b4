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

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    const auto& registry = Registry();
    const auto it = registry.find(&scene);
    if (it == registry.end()) return nullptr;
    // The scene's systems own the world; one whose systems were cleared is gone.
    const auto world = it->second.lock();
    return world.get();
}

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
    NoteChange();
}

bool PhysicsWorld::StillResting() {
    if (!m_Resting || m_Changes != m_ChangesSeen || m_Contacts->HasPending()) return false;
    // Anything that wakes a body (a velocity, a force, gravity, a touching
    // neighbour destroyed) shows as an awake body; an object moved since its
    // body's last push shows in its transform stamps, which are asked only
    // when something moved anywhere.
    const bool moved = Object::TransformClock() != m_RestingClock;
    for (const Rigidbody2D* body : m_Bodies) {
        if (body->Stirs(moved)) return false;
    }
    if (moved || PhysicsMaterial2D::LastVersion() != m_RestingMaterials) {
        // What the step does after the bodies' pushes (none): reshapes,
        // materials, static bodies of their own moved; each notes a change.
        SyncCollidersBeforeStep();
        if (m_Changes != m_ChangesSeen) return false;
        m_RestingClock = Object::TransformClock();
        m_RestingMaterials = PhysicsMaterial2D::LastVersion();
    }
    return true;
}

void PhysicsWorld::Step(const float seconds) {
    if (seconds <= 0.0f) return;
    if (m_Stepping) {
        Log::Error("Physics: a step was asked for from inside a step");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = m_Measure ? Clock::now() : Clock::time_point{};
    const auto micros = [](const Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    // Box2D's step of a world whose every body sleeps, with no contact, body
    // or fixture waiting, still walks its contacts and bodies and changes
    // nothing; the layer's syncs would find nothing either.
    if (StillResting()) {
        ++m_RestingSteps;
        if (m_Measure) m_LastStep = {micros(Clock::now() - start), 0.0};
        return;
    }
    m_Stepping = true;
    ++m_RunSteps;
    // Changes before this step are Box2D's work in it (new contacts, filters, moved boxes); none is left for the next.
    m_ChangesSeen = m_Changes;
    bool anyActive = false;
    for (Rigidbody2D* body : m_Bodies) anyActive = body->SyncBeforeStep() || anyActive;
    SyncCollidersBeforeStep();
    const Clock::time_point box2dStart = m_Measure ? Clock::now() : Clock::time_point{};
    m_World->Step(seconds, kVelocityIterations, kPositionIterations);
    const Clock::time_point box2dEnd = m_Measure ? Clock::now() : Clock::time_point{};
    // Every reported pair is of two colliders of this layer, on bodies of Rigidbody2D (each asked here) or
    // static bodies of their own (never awake): with none awake, no pair is.
    bool anyAwake = false;
    bool anyMoved = false;
    for (Rigidbody2D* body : m_Bodies) {
        anyAwake = body->SyncAfterStep() || anyAwake;
        anyMoved = body->m_MovedInStep || anyMoved;
    }
    m_AnyMovedInStep = anyMoved;
    const bool reported = m_Contacts->Deliver(anyAwake);
    // Nothing was awake, pushed, moved or reported, and nothing changed inside the step (handlers, reshapes).
    m_Resting = !anyActive && !anyAwake && !anyMoved && !reported && m_Changes == m_ChangesSeen;
    m_RestingClock = Object::TransformClock();
    m_RestingMaterials = PhysicsMaterial2D::LastVersion();
    if (m_Measure) m_LastStep = {micros(Clock::now() - start), micros(box2dEnd - box2dStart)};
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
    if (!m_AnyMovedInStep) return; // every body's own test would fail
    for (Rigidbody2D* body : m_Bodies) body->ShowBetweenSteps(fraction);
}

std::size_t PhysicsWorld::BodyCount() const { return m_Bodies.size(); }
std::size_t PhysicsWorld::TouchingCount() const { return m_Contacts->TouchingCount(); }

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    m_Bodies.push_back(&body);
    NoteChange();
}
void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    std::erase(m_Bodies, &body);
    NoteChange();
}
void PhysicsWorld::AddCollider(Collider2D& collider) {
    m_Colliders.push_back(&collider);
    OwnBodiesChanged();
}
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    std::erase(m_Colliders, &collider);
    OwnBodiesChanged();
}

} // namespace lumora
