#pragma once
// A 2D rigid body: moves its object under gravity and contacts. Colliders on
// the same object become its fixtures. Game code may move the object at any
// time; the body follows before the next step, and the step writes the body's
// pose back to the object.
#include <memory>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/SyncedPose.h"

class b2Body;

namespace lumora {

class Collider2D;
class PhysicsMaterial2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(const RigidbodyConstraints2D a, const RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints2D operator&(const RigidbodyConstraints2D a, const RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasAll(const RigidbodyConstraints2D set, const RigidbodyConstraints2D flags) { return (set & flags) == flags; }

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D BodyType() const { return m_BodyType; }
    // Becoming static discards linear and angular velocity.
    void SetBodyType(RigidbodyType2D type);

    [[nodiscard]] float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);

    // Velocity damping per second, as the host engine's drag: linear 0 and
    // angular 0.05 by default, so a lone rolling body slowly comes to rest.
    [[nodiscard]] float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    [[nodiscard]] float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);

    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);

    // A frozen axis stays where it was before each step (game code may still
    // move it); the body keeps touching and reporting every other body.
    [[nodiscard]] RigidbodyConstraints2D Constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);

    // The material of the colliders that have none of their own.
    [[nodiscard]] const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // Mass 1 by default, whatever the size; automatic mass sums the colliders'
    // density times area.
    [[nodiscard]] float Mass() const;
    void SetMass(float mass);
    [[nodiscard]] bool UseAutoMass() const { return m_UseAutoMass; }
    void SetUseAutoMass(bool useAutoMass);

    // The body's own pose as of the last step (the object's pose once synced).
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;
    [[nodiscard]] bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    b2Body& EnsureBody();
    void AdoptColliders();
    void Release();
    void ForgetWorld();
    void OnColliderAttached(Collider2D& collider);
    void OnColliderDetached(Collider2D& collider);
    void RefreshMass();
    void ApplyConstraints();
    [[nodiscard]] float EffectiveGravityScale() const;
    [[nodiscard]] bool LocksPosition() const;
    void ZeroLockedVelocity() const;
    bool RestoreLockedAxes() const;
    // True if the body was awake before the step or was pushed to its object.
    bool SyncBeforeStep();
    // Whether a step would push or move this body: it is in the world and
    // awake, or its object moved since the last push (asked only if `anyMoved`:
    // some object moved since the world last looked).
    [[nodiscard]] bool Stirs(bool anyMoved) const;
    // Tells the world that Box2D's side of this body changed.
    void NoteChange() const;
    // True if the body is awake after the step.
    bool SyncAfterStep();
    // Shows a moving body between its last two steps (fraction 0 = the step before, 1 = the last).
    void ShowBetweenSteps(float fraction);

    PhysicsWorld* m_World = nullptr;
    b2Body* m_Body = nullptr;
    std::vector<Collider2D*> m_Colliders;
    std::shared_ptr<PhysicsMaterial2D> m_Material;
    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    RigidbodyConstraints2D m_Constraints = RigidbodyConstraints2D::None;
    float m_GravityScale = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    float m_Mass = 1.0f;
    bool m_UseAutoMass = false;
    // Values given before the body exists.
    Vec2 m_Velocity;
    float m_AngularVelocity = 0.0f;
    SyncedPose m_Pose;
    Vec2 m_LockAnchor;
    bool m_WasAwake = false;
    // The body's pose before and after the last step, for drawing between steps.
    b2Vec2 m_StepFrom{};
    float m_StepFromAngle = 0.0f;
    b2Vec2 m_StepTo{};
    float m_StepToAngle = 0.0f;
    bool m_MovedInStep = false;
};

} // namespace lumora
