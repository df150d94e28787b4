#pragma once
// A circle; its radius scales with the absolute world x scale of the object.
#include "engine/physics/Collider2D.h"

namespace lumora {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(const float radius) : m_Radius(radius) {}

    [[nodiscard]] float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    [[nodiscard]] Bounds2D Bounds() const override;

protected:
    [[nodiscard]] ShapeKind Kind() const override { return ShapeKind::Circle; }
    void WriteShape(b2Shape& shape, Vec2 scale) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace lumora
