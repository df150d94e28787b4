/*
 * Turns a radius and an offset into world bounds and into a Box2D circle. Both scale the radius by
 * the absolute x scale alone, so a stretched object still has a round collider.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace lumora {

void CircleCollider2D::SetRadius(const float radius) {
    // A negative radius becomes 0, which WriteShape then raises to kMinExtent.
    m_Radius = radius < 0.0f ? 0.0f : radius;
    OnGeometryChanged();
}

Bounds2D CircleCollider2D::Bounds() const {
    const Object& object = GetObject();
    const Vec2 centre = object.TransformPoint({Offset().x, Offset().y, 0.0f}).XY();
    const float r = m_Radius * std::fabs(object.LossyScale().x);
    return {{centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}};
}

void CircleCollider2D::WriteShape(b2Shape& shape, const Vec2 scale) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_radius = std::max(kMinExtent, m_Radius * std::fabs(scale.x));
    // The offset follows both scales with their signs, unlike the radius.
    circle.m_p.Set(Offset().x * scale.x, Offset().y * scale.y);
}

} // namespace lumora
