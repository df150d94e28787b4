#include "engine/physics/Collision2D.h"

#include <cstddef>

namespace lumora {

void ContactGeometry::Resolve(const bool towardsB, std::array<ContactPoint2D, 2>& out) const {
    b2WorldManifold world;
    world.Initialize(&manifold, poseA, radiusA, poseB, radiusB);
    const Vec2 normal = towardsB ? Vec2{world.normal.x, world.normal.y} : Vec2{-world.normal.x, -world.normal.y};
    for (int i = 0; i < manifold.pointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out[k] = {{world.points[i].x, world.points[i].y}, normal, world.separations[i]};
    }
}

void Collision2D::SetGeometry(const ContactGeometry& geometry, const bool receiverIsB) {
    m_Geometry = geometry;
    m_ReceiverIsB = receiverIsB;
    m_Resolved = false;
    contactCount = geometry.PointCount();
}

const ContactPoint2D& Collision2D::GetContact(const int index) const {
    if (!m_Resolved && contactCount > 0) {
        m_Geometry.Resolve(m_ReceiverIsB, m_Contacts);
        m_Resolved = true;
    }
    return m_Contacts.at(static_cast<std::size_t>(index));
}

} // namespace lumora
