/*
 * Rasterises shapes on the CPU. A shape method supplies a bounding box and a signed distance
 * function; FillShape samples that function at pixel centres, turns the distance into coverage,
 * asks Paint::At for the colour and hands both to Blend. The row limits are shared state: they
 * clip Clear, FillShape and Blend until LimitRows replaces them. Since each shape composites over
 * the pixels already there, the order of calls decides what ends up on top.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {
namespace {

float Channel(const std::uint8_t v) { return static_cast<float>(v) / 255.0f; }
// Clamping comes first so that out-of-range colours saturate instead of wrapping in eight bits;
// 0.5 becomes 127.5 and rounds to 128.
std::uint8_t Byte(const float v) { return static_cast<std::uint8_t>(std::lround(Clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color Mix(const Color a, const Color b, const float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Signed distance to a rounded box centred at the origin with half extents (hx, hy).
float RoundedBoxDistance(const float px, const float py, const float hx, const float hy, const float r) {
    // The box is shrunk by r on each side, and q is how far the point lies beyond it. With hx = hy
    // = 10 and r = 4, the point (10, 10) gives q = (4, 4) and a distance of 5.66 - 4 = 1.66.
    const float qx = std::fabs(px) - hx + r;
    const float qy = std::fabs(py) - hy + r;
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    // The root handles points beyond the shrunken box, the min term points within it; one of the
    // two is always zero.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

} // namespace

Color Paint::At(const float x, const float y) const {
    switch (kind) {
    case Kind::Solid:
        return from;
    case Kind::Linear: {
        const float dx = p1.x - p0.x;
        const float dy = p1.y - p0.y;
        const float len2 = dx * dx + dy * dy;
        // Projects the point onto the line from p0 to p1: with p0 (0, 0) and p1 (0, 100), y = 25
        // gives t = 0.25. Coinciding points give 0, hence a plain `from`.
        const float t = len2 > 0.0f ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0.0f;
        return Mix(from, to, Clamp(t, 0.0f, 1.0f));
    }
    case Kind::Radial: {
        const float d = std::sqrt((x - p0.x) * (x - p0.x) + (y - p0.y) * (y - p0.y));
        // Without a positive radius every point counts as beyond the rim and takes `to`.
        return Mix(from, to, radius > 0.0f ? Clamp(d / radius, 0.0f, 1.0f) : 1.0f);
    }
    }
    return from;
}

void PixelCanvas::LimitRows(const int top, const int bottom) {
    // Rows are used as loop starts, so the top must not be negative; the bottom may exceed the
    // image because its users also check the height.
    m_RowTop = std::max(0, top);
    m_RowBottom = bottom;
}

// Overwrites pixels, alpha included, instead of compositing, so a transparent colour erases.
void PixelCanvas::Clear(const Color color) {
    const Rgba8 px{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (int y = m_RowTop; y < std::min(m_Image.Height(), m_RowBottom); ++y) {
        for (int x = 0; x < m_Image.Width(); ++x) m_Image.Set(x, y, px);
    }
}

void PixelCanvas::Blend(const int x, const int y, const Color color, const float coverage) {
    if (x < 0 || y < m_RowTop || x >= m_Image.Width() || y >= m_Image.Height() || y >= m_RowBottom) return;
    const float srcA = Clamp(color.a * coverage, 0.0f, 1.0f);
    // Leaving here keeps outA above zero for the division in mix.
    if (srcA <= 0.0f) return;
    const Rgba8 dst = m_Image.At(x, y);
    const float dstA = Channel(dst.a);
    // Half-opaque paint over a fully transparent pixel gives outA = 0.5 and keeps the paint's own
    // colour, since the old colour weighs nothing.
    const float outA = srcA + dstA * (1.0f - srcA);
    // Straight alpha "over": colours weighted by their alpha contributions.
    const auto mix = [&](const float s, const std::uint8_t d) {
        return (s * srcA + Channel(d) * dstA * (1.0f - srcA)) / outA;
    };
    m_Image.Set(x, y, {Byte(mix(color.r, dst.r)), Byte(mix(color.g, dst.g)), Byte(mix(color.b, dst.b)), Byte(outA)});
}

template <typename Distance>
void PixelCanvas::FillShape(const float left, const float top, const float right, const float bottom,
                            const Paint& paint, Distance distance) {
    // Coverage reaches half a pixel past the edge, so the box is widened by one before clipping;
    // x1 and y1 are exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - 1.0f)));
    const int y0 = std::max(m_RowTop, static_cast<int>(std::floor(top - 1.0f)));
    const int x1 = std::min(m_Image.Width(), static_cast<int>(std::ceil(right + 1.0f)));
    const int y1 = std::min({m_Image.Height(), m_RowBottom, static_cast<int>(std::ceil(bottom + 1.0f))});
    for (int y = y0; y < y1; ++y) {
        // Distances are taken at pixel centres: for a straight right edge at 10.25, column 10 is
        // sampled at 10.5, lies 0.25 outside and gets coverage 0.25.
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // One pixel of falloff across the edge gives the anti-aliasing.
            const float coverage = Clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, paint.At(px, py), coverage);
        }
    }
}

void PixelCanvas::FillRect(const float x, const float y, const float w, const float h, const Paint& paint) {
    const float hx = w * 0.5f;
    const float hy = h * 0.5f;
    const float cx = x + hx;
    const float cy = y + hy;
    FillShape(x, y, x + w, y + h, paint,
              [=](const float px, const float py) { return RoundedBoxDistance(px - cx, py - cy, hx, hy, 0.0f); });
}

void PixelCanvas::FillCircle(const float cx, const float cy, const float radius, const Paint& paint) {
    FillShape(cx - radius, cy - radius, cx + radius, cy + radius, paint, [=](const float px, const float py) {
        return std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - radius;
    });
}

void PixelCanvas::FillEllipse(const float cx, const float cy, const float rx, const float ry, const Paint& paint) {
    // Both radii are divisors below.
    if (rx <= 0.0f || ry <= 0.0f) return;
    FillShape(cx - rx, cy - ry, cx + rx, cy + ry, paint, [=](const float px, const float py) {
        // Distance estimate: the implicit function over its gradient length.
        const float nx = (px - cx) / rx;
        const float ny = (py - cy) / ry;
        // For radii 10 and 5, a point 11 right of the centre gives f = 0.21 and g = 0.22, so about
        // 0.95 where the true distance is 1.
        const float f = nx * nx + ny * ny - 1.0f;
        const float gx = 2.0f * nx / rx;
        const float gy = 2.0f * ny / ry;
        const float g = std::sqrt(gx * gx + gy * gy);
        // The gradient vanishes at the centre, whose distance to the edge is the smaller radius.
        return g > 1e-6f ? f / g : -std::min(rx, ry);
    });
}

void PixelCanvas::FillRoundedRect(const float x, const float y, const float w, const float h,
                                  const float cornerRadius, const Paint& paint) {
    const float hx = w * 0.5f;
    const float hy = h * 0.5f;
    // A radius above half the shorter side is cut down: 30 on a 100 x 40 box becomes 20, giving
    // semicircular ends.
    const float r = Clamp(cornerRadius, 0.0f, std::min(hx, hy));
    const float cx = x + hx;
    const float cy = y + hy;
    FillShape(x, y, x + w, y + h, paint,
              [=](const float px, const float py) { return RoundedBoxDistance(px - cx, py - cy, hx, hy, r); });
}

void PixelCanvas::FillPolygon(const std::vector<Vec2>& corners, const Paint& paint) {
    if (corners.size() < 3) return;
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    FillShape(left, top, right, bottom, paint, [&corners](const float px, const float py) {
        // Distance to the nearest edge, negative inside (crossings counted along +x).
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is included.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 a = corners[j];
            const Vec2 b = corners[i];
            const float ex = b.x - a.x;
            const float ey = b.y - a.y;
            const float len2 = ex * ex + ey * ey;
            // Clamping keeps the nearest point on the segment; a repeated corner has no length and
            // counts as a point.
            const float t = len2 > 0.0f ? Clamp(((px - a.x) * ex + (py - a.y) * ey) / len2, 0.0f, 1.0f) : 0.0f;
            const float dx = px - (a.x + t * ex);
            const float dy = py - (a.y + t * ey);
            // Squared distances are compared, leaving one root per pixel.
            nearest = std::min(nearest, dx * dx + dy * dy);
            // Only edges that straddle the row pass the first test, so ey is not zero in the
            // division.
            if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey) inside = !inside;
        }
        const float d = std::sqrt(nearest);
        return inside ? -d : d;
    });
}

void PixelCanvas::StrokeRoundedRect(const float x, const float y, const float w, const float h,
                                    const float cornerRadius, const float thickness, const Paint& paint) {
    const float hx = w * 0.5f;
    const float hy = h * 0.5f;
    const float r = Clamp(cornerRadius, 0.0f, std::min(hx, hy));
    const float cx = x + hx;
    const float cy = y + hy;
    FillShape(x, y, x + w, y + h, paint, [=](const float px, const float py) {
        const float d = RoundedBoxDistance(px - cx, py - cy, hx, hy, r);
        // The second term is the distance to the inner edge. With thickness 4, d = -2 stays -2 and
        // is painted, while d = -6 becomes 2 and is left out.
        return std::max(d, -(d + thickness));
    });
}

void PixelCanvas::FillRing(const float cx, const float cy, const float innerRadius, const float outerRadius,
                           const Paint& paint) {
    FillShape(cx - outerRadius, cy - outerRadius, cx + outerRadius, cy + outerRadius, paint,
              [=](const float px, const float py) {
                  const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
                  // The larger distance wins, so both circles must agree: for radii 10 and 14, d =
                  // 12 gives -2, and d = 5 gives 5, in the hole.
                  return std::max(d - outerRadius, innerRadius - d);
              });
}

void PixelCanvas::FillCapsule(const Vec2 a, const Vec2 b, const float radius, const Paint& paint) {
    const float left = std::min(a.x, b.x) - radius;
    const float top = std::min(a.y, b.y) - radius;
    const float right = std::max(a.x, b.x) + radius;
    const float bottom = std::max(a.y, b.y) + radius;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    FillShape(left, top, right, bottom, paint, [=](const float px, const float py) {
        // Finds the closest point on the segment; when a equals b this is a, and the capsule
        // becomes a circle.
        const float t = len2 > 0.0f ? Clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        const float qx = px - (a.x + dx * t);
        const float qy = py - (a.y + dy * t);
        return std::sqrt(qx * qx + qy * qy) - radius;
    });
}

} // namespace lumora
