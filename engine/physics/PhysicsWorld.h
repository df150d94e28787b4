#pragma once
// The 2D physics of one scene: a Box2D world stepped once per fixed step
// (0.02 s of game time) as the scene's FixedStep system, after the
// components' FixedUpdate. Each step pushes objects that game code moved to
// their bodies, steps Box2D, writes the bodies' poses back to their objects
// and then delivers the contact reports. A step is skipped while the world
// rests: see Step. Created on first use; it lives as long as the scene's
// systems do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace lumora {

class Collider2D;
class ContactReports;
class Rigidbody2D;
class Scene;

class PhysicsWorld {
public:
    // A tall pile of circles comes to rest (and sleeps) with 8 position
    // iterations where 3 leave it creeping; the solver stops early once solved.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 8;
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

    // The world of the scene, created and registered with it on first use.
    [[nodiscard]] static PhysicsWorld& Of(Scene& scene);
    [[nodiscard]] static PhysicsWorld& Current();
    // The world of the scene if it has one.
    [[nodiscard]] static PhysicsWorld* Find(const Scene& scene);

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    [[nodiscard]] Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // One step of `seconds`: sync in, Box2D step, sync out, contact reports.
    // After a step in which no body was awake, moved or was moved, and no
    // contact began, ended or was reported, Box2D's next step would change
    // nothing either; such steps are skipped until a body is awake, an object
    // moves, a contact event waits, or a body, collider or material changes.
    void Step(float seconds);
    // Steps skipped because the world rested (for tests and measurements).
    [[nodiscard]] std::uint64_t RestingSteps() const { return m_RestingSteps; }
    // Changes with every step run and every change the layer notes: while it
    // holds, no body was stepped, woken (but by Box2D inside a step) or changed.
    [[nodiscard]] std::uint64_t Version() const { return m_Changes + m_RunSteps; }
    // Once a frame, after its steps: moving bodies are drawn between their last
    // two steps, `fraction` of the way (the frame's time past the last step).
    void ShowBetweenSteps(float fraction);

    // Timing of the last step, kept only while measuring (benchmarks): the
    // whole step of this layer and Box2D's own step inside it.
    struct StepTiming {
        double layerMicros = 0.0;
        double box2dMicros = 0.0;
    };
    void SetMeasureSteps(const bool measure) { m_Measure = measure; }
    [[nodiscard]] const StepTiming& LastStep() const { return m_LastStep; }

    [[nodiscard]] std::size_t BodyCount() const;
    [[nodiscard]] std::size_t TouchingCount() const;
    // The Box2D world itself, for tools and measurements.
    [[nodiscard]] b2World& Box2D() { return *m_World; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    // A collider got or lost a static body of its own.
    void OwnBodiesChanged() {
        m_OwnBodiesStale = true;
        NoteChange();
    }
    // Something of this layer changed Box2D's world between or inside steps
    // (a body, fixture, shape, material, type or enabled state; a static body
    // moved): the next step is not skipped.
    void NoteChange() { ++m_Changes; }
    void SyncCollidersBeforeStep();
    // Whether the step may be skipped: the last step rested and nothing changed since.
    [[nodiscard]] bool StillResting();

    std::unique_ptr<ContactReports> m_Contacts; // outlives the Box2D world that calls it
    std::unique_ptr<b2World> m_World;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Collider2D*> m_Colliders;
    // The colliders with static bodies of their own (walls, floor), in the
    // order of m_Colliders; rebuilt when stale.
    std::vector<Collider2D*> m_OwnBodyColliders;
    bool m_OwnBodiesStale = true;
    // Object::ScaleClock() and PhysicsMaterial2D::LastVersion() at the last
    // step that compared every collider's scale and material.
    std::uint64_t m_CollidersSeenAt = 0;
    std::uint64_t m_MaterialsSeen = 0;
    bool m_CollidersSeen = false;
    bool m_Stepping = false;
    bool m_Measure = false;
    // The last step rested (see Step); the change count and the transform
    // clock at its start and end.
    bool m_Resting = false;
    std::uint64_t m_Changes = 0;
    std::uint64_t m_ChangesSeen = 0;
    std::uint64_t m_RestingClock = 0;
    std::uint64_t m_RestingMaterials = 0;
    std::uint64_t m_RestingSteps = 0;
    std::uint64_t m_RunSteps = 0;
    // A body moved in the last step, so frames show bodies between steps.
    bool m_AnyMovedInStep = true;
    StepTiming m_LastStep;
};

} // namespace lumora
