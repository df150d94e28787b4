#include "engine/backends/sdl/SurfaceBlitter.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

std::uint32_t Channel(const float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// (a * b) / 255, rounded, for bytes.
inline std::uint32_t Mul255(const std::uint32_t a, const std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

struct Tint {
    std::uint32_t r, g, b, a;
};

struct Span {
    std::uint32_t* row;
    int x0, x1;
    std::int32_t u, v, du, dv; // 16.16 texel coordinates and steps
};

inline std::uint32_t Over(const std::uint32_t d, const std::uint32_t r, const std::uint32_t g, const std::uint32_t b,
                          const std::uint32_t a) {
    const std::uint32_t inv = 255 - a;
    return ((a + Mul255(d >> 24, inv)) << 24) | ((Mul255(r, a) + Mul255((d >> 16) & 0xFF, inv)) << 16) |
           ((Mul255(g, a) + Mul255((d >> 8) & 0xFF, inv)) << 8) | (Mul255(b, a) + Mul255(d & 0xFF, inv));
}

// One row. Texel indices are clamped with unsigned min: a coordinate that
// rounding pushed just outside still reads inside the picture.
template <bool Tinted>
void DrawSpan(const Span& span, const std::uint32_t* texels, const std::uint32_t width, const std::uint32_t maxX,
              const std::uint32_t maxY, const Tint tint) {
    std::int32_t u = span.u;
    std::int32_t v = span.v;
    for (int x = span.x0; x < span.x1; ++x, u += span.du, v += span.dv) {
        const std::uint32_t tx = std::min(static_cast<std::uint32_t>(u >> 16), maxX);
        const std::uint32_t ty = std::min(static_cast<std::uint32_t>(v >> 16), maxY);
        const std::uint32_t texel = texels[ty * width + tx];
        std::uint32_t a = texel >> 24;
        if (a == 0) continue;
        if constexpr (Tinted) {
            a = Mul255(a, tint.a);
            if (a == 0) continue;
        } else if (a == 255) {
            span.row[x] = texel;
            continue;
        }
        std::uint32_t r = (texel >> 16) & 0xFF;
        std::uint32_t g = (texel >> 8) & 0xFF;
        std::uint32_t b = texel & 0xFF;
        if constexpr (Tinted) {
            r = Mul255(r, tint.r);
            g = Mul255(g, tint.g);
            b = Mul255(b, tint.b);
        }
        span.row[x] = a == 255 ? (0xFF000000u | (r << 16) | (g << 8) | b) : Over(span.row[x], r, g, b, a);
    }
}

} // namespace

ArgbImage ToArgb(const PixelImage& image) {
    ArgbImage out;
    out.width = image.Width();
    out.height = image.Height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const Rgba8* src = image.Data();
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const Rgba8 p = src[i];
        out.pixels[i] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    }
    return out;
}

std::uint32_t PackTint(const Color tint) {
    return (Channel(tint.r) << 24) | (Channel(tint.g) << 16) | (Channel(tint.b) << 8) | Channel(tint.a);
}

ArgbImage Tinted(const ArgbImage& image, const Color tint) {
    const Tint t{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    ArgbImage out = image;
    for (auto& texel : out.pixels) {
        const std::uint32_t a = Mul255(texel >> 24, t.a);
        texel = a == 0 ? 0u
                       : (a << 24) | (Mul255((texel >> 16) & 0xFF, t.r) << 16) | (Mul255((texel >> 8) & 0xFF, t.g) << 8) |
                             Mul255(texel & 0xFF, t.b);
    }
    return out;
}

bool BlitQuad(SDL_Surface* target, const SDL_Rect& clip, const ArgbImage& source, const QuadDraw& quad) {
    if (source.width <= 0 || source.height <= 0 || quad.size.x <= 0.0f || quad.size.y <= 0.0f) return false;
    const RectF whole{0.0f, 0.0f, static_cast<float>(source.width), static_cast<float>(source.height)};
    const RectF src = quad.source.Empty() ? whole : quad.source;

    // Quad space (qx, qy in pixels from the quad's top-left) from frame space:
    // undo the turn about the pivot. Counter-clockwise on screen with y down.
    const float radians = quad.rotation * kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float px = quad.pivot.x * quad.size.x;
    const float py = quad.pivot.y * quad.size.y;
    // Frame point of quad point (qx, qy): position + R * (q - pivot), R = [c s; -s c].
    const auto corner = [&](const float qx, const float qy) {
        const float ox = qx - px;
        const float oy = qy - py;
        return Vec2{quad.position.x + ox * c + oy * s, quad.position.y - ox * s + oy * c};
    };
    const Vec2 corners[4] = {corner(0, 0), corner(quad.size.x, 0), corner(quad.size.x, quad.size.y), corner(0, quad.size.y)};
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int clipRight = std::min(clip.x + clip.w, target->w);
    const int clipBottom = std::min(clip.y + clip.h, target->h);
    const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(minY))});
    const int y1 = std::min(clipBottom, static_cast<int>(std::ceil(maxY)));
    if (y0 >= y1) return false;

    // Texels per frame pixel along frame x and y (the inverse map is linear).
    const float su = src.w / quad.size.x * (quad.flipX ? -1.0f : 1.0f);
    const float sv = src.h / quad.size.y * (quad.flipY ? -1.0f : 1.0f);
    const float uOrigin = quad.flipX ? src.x + src.w : src.x;
    const float vOrigin = quad.flipY ? src.y + src.h : src.y;
    // q = R^T (frame - position) + pivot; R^T = [c -s; s c].
    const float dqxdx = c;
    const float dqydx = s;
    const float dqxdy = -s;
    const float dqydy = c;

    const Tint tint{Channel(quad.tint.r), Channel(quad.tint.g), Channel(quad.tint.b), Channel(quad.tint.a)};
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    // The readable texels: the source rectangle within the picture.
    const int srcX0 = std::clamp(static_cast<int>(std::floor(src.x)), 0, source.width - 1);
    const int srcY0 = std::clamp(static_cast<int>(std::floor(src.y)), 0, source.height - 1);
    const int srcX1 = std::clamp(static_cast<int>(std::ceil(src.x + src.w)), srcX0 + 1, source.width);
    const int srcY1 = std::clamp(static_cast<int>(std::ceil(src.y + src.h)), srcY0 + 1, source.height);
    constexpr float kFixed = 65536.0f;
    const auto width = static_cast<std::uint32_t>(source.width);
    const std::uint32_t* texels = source.pixels.data() + static_cast<std::size_t>(srcY0) * width + static_cast<std::size_t>(srcX0);

    // A turned quad walks its texture across rows, which the hardware cannot
    // predict, and each missed line would stall on its own: read the source
    // rectangle through once in order first, so that the walk finds it in cache.
    if (quad.rotation != 0.0f) {
        constexpr std::size_t kLineTexels = 64 / sizeof(std::uint32_t);
        const auto rowTexels = static_cast<std::size_t>(srcX1 - srcX0);
        for (int ty = 0; ty < srcY1 - srcY0; ++ty) {
            const std::uint32_t* line = texels + static_cast<std::size_t>(ty) * width;
            for (std::size_t t = 0; t < rowTexels; t += kLineTexels) __builtin_prefetch(line + t);
        }
    }

    auto* rowBase = static_cast<std::uint8_t*>(target->pixels);
    bool drew = false;
    for (int y = y0; y < y1; ++y) {
        const float fy = static_cast<float>(y) + 0.5f - quad.position.y;
        // Span of this row inside the quad: solve 0 <= q < size for x.
        float xLo = -1e30f;
        float xHi = 1e30f;
        const auto limit = [&](const float base, const float slope, const float size) {
            // base + slope * fx in [0, size)
            if (std::fabs(slope) < 1e-7f) {
                if (base < 0.0f || base >= size) xHi = -1e30f;
                return;
            }
            float a = (0.0f - base) / slope;
            float b = (size - base) / slope;
            if (a > b) std::swap(a, b);
            xLo = std::max(xLo, a);
            xHi = std::min(xHi, b);
        };
        const float qxBase = dqxdy * fy + px;
        const float qyBase = dqydy * fy + py;
        limit(qxBase, dqxdx, quad.size.x);
        limit(qyBase, dqydx, quad.size.y);
        if (xHi <= xLo) continue;
        const int x0 = std::max({clip.x, 0, static_cast<int>(std::ceil(quad.position.x + xLo - 0.5f))});
        const int x1 = std::min(clipRight, static_cast<int>(std::ceil(quad.position.x + xHi - 0.5f)));
        if (x0 >= x1) continue;

        const float fx0 = static_cast<float>(x0) + 0.5f - quad.position.x;
        const float qx = qxBase + dqxdx * fx0;
        const float qy = qyBase + dqydx * fx0;
        // Coordinates relative to the source rectangle's corner, so that they stay small and non-negative.
        Span span;
        span.row = reinterpret_cast<std::uint32_t*>(rowBase + static_cast<std::ptrdiff_t>(y) * target->pitch);
        span.x0 = x0;
        span.x1 = x1;
        span.u = static_cast<std::int32_t>((uOrigin - static_cast<float>(srcX0) + qx * su) * kFixed);
        span.v = static_cast<std::int32_t>((vOrigin - static_cast<float>(srcY0) + qy * sv) * kFixed);
        span.du = static_cast<std::int32_t>(dqxdx * su * kFixed);
        span.dv = static_cast<std::int32_t>(dqydx * sv * kFixed);
        const auto maxX = static_cast<std::uint32_t>(srcX1 - srcX0 - 1);
        const auto lastRow = static_cast<std::uint32_t>(srcY1 - srcY0 - 1);
        if (tinted) {
            DrawSpan<true>(span, texels, width, maxX, lastRow, tint);
        } else {
            DrawSpan<false>(span, texels, width, maxX, lastRow, tint);
        }
        drew = true;
    }
    return drew;
}

} // namespace lumora
