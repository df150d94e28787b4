#pragma once
// The shape of an object for contacts. A collider becomes a fixture of the
// Rigidbody2D on the same object; without one it is a static collider on a
// body of its own (walls, floor). A disabled collider, or one on an inactive
// object, touches nothing. Sizes scale with the object's world scale.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/SyncedPose.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace lumora {

class PhysicsMaterial2D;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Centre of the shape in the object's local frame.
    [[nodiscard]] Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);
    // Overrides the body's material for this collider.
    [[nodiscard]] const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    // Used by a body with automatic mass.
    [[nodiscard]] float Density() const { return m_Density; }
    void SetDensity(float density);

    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const { return m_Rigidbody; }
    // In the world now: enabled, active and attached to a body.
    [[nodiscard]] bool IsSimulated() const { return m_Fixture != nullptr; }
    // Touching the other collider as of the last step.
    [[nodiscard]] bool IsTouching(const Collider2D& other) const;
    // World-space box around the shape, from the object's current transform.
    [[nodiscard]] virtual Bounds2D Bounds() const = 0;
    // Bumped by every change of any collider's own geometry (size, radius,
    // offset), so that a cache of bounds can tell when to measure again; the
    // transform's part is the objects' transform stamps.
    [[nodiscard]] static std::uint64_t GeometryVersion() { return s_GeometryVersion; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    enum class ShapeKind { Circle, Box };
    [[nodiscard]] virtual ShapeKind Kind() const = 0;
    // Writes the shape, scaled by the object's world scale, into a shape of Kind().
    virtual void WriteShape(b2Shape& shape, Vec2 scale) const = 0;
    // Applies a change of the derived collider's own geometry.
    void OnGeometryChanged();

    static constexpr float kMinExtent = 0.001f; // keeps a shape of a zero-scaled object valid

private:
    static std::uint64_t s_GeometryVersion;
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactReports;

    void Attach();
    void Detach();
    void Release();
    void ForgetWorld();
    b2Body& EnsureOwnBody(PhysicsWorld& world);
    void CreateFixture(b2Body& body);
    void Reshape(Vec2 scale);
    [[nodiscard]] const PhysicsMaterial2D* EffectiveMaterial() const;
    void ApplyMaterial();
    void SyncBeforeStep();
    // Moves the static body of its own (if any) to the object if the object moved.
    void FollowWithOwnBody();

    PhysicsWorld* m_World = nullptr;
    b2Fixture* m_Fixture = nullptr;
    b2Body* m_OwnBody = nullptr; // the static body of a collider without a Rigidbody2D
    Rigidbody2D* m_Rigidbody = nullptr;
    std::shared_ptr<PhysicsMaterial2D> m_Material;
    Vec2 m_Offset;
    float m_Density = 1.0f;
    Vec2 m_AppliedScale{1.0f, 1.0f};
    std::uint64_t m_ScaleClock = 0; // transform clock when the world scale was last compared
    std::uint64_t m_AppliedMaterial = 0; // version of the material values in the fixture; 0 = defaults
    std::uint64_t m_MaterialsSeen = 0;   // PhysicsMaterial2D::LastVersion() when the material was last compared
    SyncedPose m_OwnPose;
};

} // namespace lumora
