#pragma once
// Axis-aligned rectangles in pixels: x, y of the top-left corner, then size.
namespace lumora {

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    friend bool operator==(const RectF&, const RectF&) = default;
    [[nodiscard]] bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    [[nodiscard]] bool Contains(const float px, const float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const RectI&, const RectI&) = default;
    [[nodiscard]] bool Empty() const { return w <= 0 || h <= 0; }
};

// The overlap of two rectangles (empty when they do not meet).
[[nodiscard]] RectI Intersect(const RectI& a, const RectI& b);

} // namespace lumora
