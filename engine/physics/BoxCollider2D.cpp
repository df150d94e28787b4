/*
 * Turns a size and an offset into world bounds for queries and into a Box2D polygon for the
 * simulation. Both read the same fields, but only the bounds work without a fixture.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace lumora {

void BoxCollider2D::SetSize(const Vec2 size) {
    m_Size = {std::fabs(size.x), std::fabs(size.y)};
    OnGeometryChanged();
}

Bounds2D BoxCollider2D::Bounds() const {
    const Object& object = GetObject();
    const Vec3 scale = object.LossyScale();
    const Vec2 centre = object.TransformPoint({Offset().x, Offset().y, 0.0f}).XY();
    const float hx = 0.5f * m_Size.x * std::fabs(scale.x);
    const float hy = 0.5f * m_Size.y * std::fabs(scale.y);
    const float radians = object.Rotation() * kDegToRad;
    const float c = std::fabs(std::cos(radians));
    const float s = std::fabs(std::sin(radians));
    // Half sizes of the upright box around the turned one: half sizes 2 and 1 at 90 degrees give c
    // = 0, s = 1 and so 1 and 2.
    const Vec2 extent{c * hx + s * hy, s * hx + c * hy};
    return {centre - extent, centre + extent};
}

void BoxCollider2D::WriteShape(b2Shape& shape, const Vec2 scale) const {
    auto& box = static_cast<b2PolygonShape&>(shape);
    const float hx = std::max(kMinExtent, 0.5f * m_Size.x * std::fabs(scale.x));
    const float hy = std::max(kMinExtent, 0.5f * m_Size.y * std::fabs(scale.y));
    // The offset keeps the sign of the scale, so a mirrored object mirrors it too. The angle is 0
    // because the body carries the rotation.
    box.SetAsBox(hx, hy, b2Vec2(Offset().x * scale.x, Offset().y * scale.y), 0.0f);
}

} // namespace lumora
