#pragma once
// A rectangle (walls, floor); its size scales with the object's world scale.
#include "engine/physics/Collider2D.h"

namespace lumora {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vec2 size) : m_Size(size) {}

    [[nodiscard]] Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);
    [[nodiscard]] Bounds2D Bounds() const override;

protected:
    [[nodiscard]] ShapeKind Kind() const override { return ShapeKind::Box; }
    void WriteShape(b2Shape& shape, Vec2 scale) const override;

private:
    Vec2 m_Size{1.0f, 1.0f};
};

} // namespace lumora
