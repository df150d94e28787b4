#pragma once
// Paints our own pictures (fruits, buttons, panels, particles) into a
// PixelImage at start-up. Shapes have anti-aliased edges (about one pixel of
// coverage falloff) and are composited "over" what is already there.
// Coordinates are pixels, origin top-left, y down; centres may be fractional.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace lumora {

// A fill: one colour, or a gradient between two colours.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from{1, 1, 1, 1};
    Color to{1, 1, 1, 1};
    // Linear: from at p0, to at p1. Radial: from at centre p0, to at radius.
    Vec2 p0{};
    Vec2 p1{};
    float radius = 1.0f;

    static Paint Solid(Color color) { return {Kind::Solid, color, color, {}, {}, 1.0f}; }
    static Paint Linear(Color from, Color to, Vec2 p0, Vec2 p1) { return {Kind::Linear, from, to, p0, p1, 1.0f}; }
    static Paint Radial(Color inner, Color outer, Vec2 centre, float radius) {
        return {Kind::Radial, inner, outer, centre, {}, radius};
    }
    [[nodiscard]] Color At(float x, float y) const;
};

class PixelCanvas {
public:
    explicit PixelCanvas(PixelImage& image) : m_Image(image) {}

    // Paints only rows [top, bottom) from here on and leaves the others as they
    // are: a picture painted a band of rows at a time comes out as if painted at
    // once, since every shape composites each pixel on its own.
    void LimitRows(int top, int bottom);

    void Clear(Color color);
    void FillRect(float x, float y, float w, float h, const Paint& paint);
    void FillCircle(float cx, float cy, float radius, const Paint& paint);
    void FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint);
    void FillRoundedRect(float x, float y, float w, float h, float cornerRadius, const Paint& paint);
    // A ring between innerRadius and outerRadius.
    void FillRing(float cx, float cy, float innerRadius, float outerRadius, const Paint& paint);
    // Outline of a rounded rectangle, `thickness` pixels wide, inside its bounds.
    void StrokeRoundedRect(float x, float y, float w, float h, float cornerRadius, float thickness, const Paint& paint);
    // A line segment with round caps.
    void FillCapsule(Vec2 a, Vec2 b, float radius, const Paint& paint);
    // A closed polygon (even-odd rule), its corners in order.
    void FillPolygon(const std::vector<Vec2>& corners, const Paint& paint);
    // Composites one pixel with a coverage in [0, 1].
    void Blend(int x, int y, Color color, float coverage);

    [[nodiscard]] PixelImage& Image() { return m_Image; }

private:
    // Shapes are described by a signed distance (negative inside, pixels).
    template <typename Distance>
    void FillShape(float left, float top, float right, float bottom, const Paint& paint, Distance distance);

    PixelImage& m_Image;
    int m_RowTop = 0;
    int m_RowBottom = std::numeric_limits<int>::max();
};

} // namespace lumora
