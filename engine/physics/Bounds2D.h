/*
 * Derives size, centre and half size from the two corners on each call, so changing a corner needs
 * no update.
 */
#pragma once
// An axis-aligned box in world units.
#include "engine/core/Math.h"

namespace lumora {

struct Bounds2D {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec2 Extents() const { return Size() * 0.5f; }
    // Points on the edges count as inside.
    [[nodiscard]] bool Contains(const Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

} // namespace lumora
