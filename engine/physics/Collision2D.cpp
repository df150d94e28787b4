/*
 * Works out contact points in world space from a stored Box2D contact, at the latest when a
 * receiver asks or a collision is copied. The result is kept in mutable fields, so const calls can
 * fill it once and reuse it.
 */
#include "engine/physics/Collision2D.h"

#include <cstddef>

namespace lumora {

void ContactGeometry::Resolve(const bool towardsB, std::array<ContactPoint2D, 2>& out) const {
    b2WorldManifold world;
    world.Initialize(&manifold, poseA, radiusA, poseB, radiusB);
    // Box2D's normal points from A to B, so it is turned round for a receiver on side A.
    const Vec2 normal = towardsB ? Vec2{world.normal.x, world.normal.y} : Vec2{-world.normal.x, -world.normal.y};
    for (int i = 0; i < manifold.pointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out[k] = {{world.points[i].x, world.points[i].y}, normal, world.separations[i]};
    }
}

Collision2D::Collision2D(const Collision2D& other) { *this = other; }

Collision2D& Collision2D::operator=(const Collision2D& other) {
    if (this == &other) return *this;
    // Comes first, because the points are copied below while the geometry pointer is not.
    other.Resolve();
    gameObject = other.gameObject;
    rigidbody = other.rigidbody;
    collider = other.collider;
    otherCollider = other.otherCollider;
    otherRigidbody = other.otherRigidbody;
    contactCount = other.contactCount;
    relativeVelocity = other.relativeVelocity;
    m_Geometry = nullptr;
    m_ReceiverIsB = other.m_ReceiverIsB;
    m_Resolved = true;
    m_Contacts = other.m_Contacts;
    return *this;
}

void Collision2D::Resolve() const {
    if (m_Resolved) return;
    // A collision may be filled again for the next report: points past the
    // count read as none, as in a new one.
    m_Contacts = {};
    if (m_Geometry != nullptr && contactCount > 0) m_Geometry->Resolve(m_ReceiverIsB, m_Contacts);
    m_Resolved = true;
}

const ContactPoint2D& Collision2D::GetContact(const int index) const {
    Resolve();
    // Throws std::out_of_range for an index outside 0 to 1, a negative one included. Index 1 of a
    // contact with one point gives a zeroed point.
    return m_Contacts.at(static_cast<std::size_t>(index));
}

} // namespace lumora
