#pragma once
// What a contact report tells one side of the contact. Seen from the receiver:
// `collider`, `rigidbody` and `gameObject` are the other side, `otherCollider`
// and `otherRigidbody` its own. Normals point from the other collider towards
// the receiver (the way the receiver is pushed); `relativeVelocity` is the
// other body's velocity minus the receiver's. In an exit report whose partner
// is already gone, the partner's pointers are null.
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <array>

#include "engine/core/Math.h"

namespace lumora {

class Object;
class Rigidbody2D;
class Collider2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0.0f; // negative while overlapping
};

// A contact as Box2D held it when the report was taken: its manifold, both
// bodies' poses and both shapes' radii. The world points, normal and
// separations follow from these alone, so they are worked out only when a
// receiver asks (most receivers only want to know whom they touch), and come
// out exactly as if worked out when the report was taken.
struct ContactGeometry {
    b2Manifold manifold{};
    b2Transform poseA{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    b2Transform poseB{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    float radiusA = 0.0f;
    float radiusB = 0.0f;

    [[nodiscard]] int PointCount() const { return manifold.pointCount; }
    // The points with the normal pointing towards b (`towardsB`) or towards a.
    void Resolve(bool towardsB, std::array<ContactPoint2D, 2>& out) const;
};

struct Collision2D {
    Object* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null for a collider without a body of its own
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    int contactCount = 0;
    Vec2 relativeVelocity;

    Collision2D() = default;
    // A copy has its points worked out already, so that it may outlive the report.
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);
    ~Collision2D() = default;

    [[nodiscard]] const ContactPoint2D& GetContact(int index) const;
    // The contact of the report being delivered, which outlives the report's
    // handlers; the receiver is side b of it when `receiverIsB` (the normal
    // then points at the receiver as it is).
    void SetGeometry(const ContactGeometry& geometry, const bool receiverIsB) {
        m_Geometry = &geometry;
        m_ReceiverIsB = receiverIsB;
        m_Resolved = false;
        contactCount = geometry.PointCount();
    }

private:
    void Resolve() const;

    const ContactGeometry* m_Geometry = nullptr;
    bool m_ReceiverIsB = false;
    mutable bool m_Resolved = false;
    mutable std::array<ContactPoint2D, 2> m_Contacts{};
};

} // namespace lumora
