#include "engine/backends/sdl/SurfaceBlitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumora {
namespace {

// Texel coordinates in fixed point with 24 fraction bits: a step rounded to
// 16 bits ran a small picture stretched across a wide frame off its last
// texel several pixels early (a 1 x 1 picture 1080 wide ended 6 short).
constexpr int kFracBits = 24;
constexpr std::int64_t kOne = std::int64_t{1} << kFracBits;
// Fixed-point steps and offsets beyond this come only from absurd sizes or
// positions (pictures stay far below 2^20 texels); such a quad is not drawn,
// so that no product overflows.
constexpr double kLargest = static_cast<double>(std::int64_t{1} << 44);

std::uint32_t Channel(const float v) {
    if (!(v > 0.0f)) return 0; // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
}

// v / 255 rounded to nearest, for v up to 255 * 255 (exact over that range).
inline std::uint32_t Div255(const std::uint32_t v) {
    const std::uint32_t t = v + 128;
    return (t + (t >> 8)) >> 8;
}

inline std::uint32_t Mul255(const std::uint32_t a, const std::uint32_t b) { return Div255(a * b); }

struct Tint {
    std::uint32_t r, g, b, a;
    [[nodiscard]] bool None() const { return (r & g & b & a) == 255; }
};

Tint TintOf(const Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The texel as drawn with `tint`; fully clear texels come out as 0.
inline std::uint32_t ApplyTint(const std::uint32_t texel, const Tint& t) {
    const std::uint32_t a = Mul255(texel >> 24, t.a);
    if (a == 0) return 0;
    return (a << 24) | (Mul255((texel >> 16) & 0xFF, t.r) << 16) | (Mul255((texel >> 8) & 0xFF, t.g) << 8) |
           Mul255(texel & 0xFF, t.b);
}

inline std::uint32_t Over(const std::uint32_t frame, const std::uint32_t texel) {
    // Two channels per multiply: each 16-bit lane holds at most 255 * 255 + 128 + 255, so none carries into the next.
    const std::uint32_t a = texel >> 24;
    const std::uint32_t inv = 255 - a;
    std::uint32_t rb = (texel & 0xFF00FFu) * a + (frame & 0xFF00FFu) * inv + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    // The texel's own alpha counts as 255 in the alpha lane: a + frameAlpha * (255 - a) / 255.
    std::uint32_t ag = (0xFF0000u | ((texel >> 8) & 0xFFu)) * a + ((frame >> 8) & 0xFF00FFu) * inv + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return ag | rb;
}

// One texel onto one frame pixel: clear ones leave it, opaque ones replace it.
template <bool kTinted>
inline void Put(std::uint32_t& frame, std::uint32_t texel, const Tint& tint) {
    if constexpr (kTinted) texel = ApplyTint(texel, tint);
    if (texel >= 0xFF000000u) {
        frame = texel;
    } else if (texel >= 0x01000000u) {
        frame = Over(frame, texel);
    }
}

// floor(n / d) for d > 0, without a (slow) 64-bit integer division: the
// truncated floating quotient is a step or so off at most where it matters
// (|n| stays below 2^61), and the products correct it.
inline std::int64_t FloorDiv(const std::int64_t n, const std::int64_t d) {
    auto q = static_cast<std::int64_t>(static_cast<double>(n) / static_cast<double>(d));
    while (q * d > n) --q;
    while ((q + 1) * d <= n) ++q;
    return q;
}

using Range = MappedQuad::Range;
using Axis = MappedQuad::Axis;

bool Empty(const Range r) { return r.begin >= r.end; }
std::int64_t At(const Axis& a, const int x, const int y) { return a.base + x * a.perX + y * a.perY; }
bool Inside(const Axis& a, const std::int64_t t) { return a.lo <= t && t < a.hi; }

// `r` narrowed to the x where lo <= a + x * d < hi.
Range Narrow(const Range r, const std::int64_t a, const std::int64_t d, const std::int64_t lo, const std::int64_t hi) {
    std::int64_t first = 0;
    std::int64_t end = 0;
    if (d > 0) {
        first = -FloorDiv(a - lo, d);    // ceil((lo - a) / d)
        end = -FloorDiv(a - hi, d);      // ceil((hi - a) / d)
    } else if (d < 0) {
        first = FloorDiv(a - hi, -d) + 1;
        end = FloorDiv(a - lo, -d) + 1;
    } else {
        return lo <= a && a < hi ? r : Range{r.begin, r.begin};
    }
    const auto b = static_cast<int>(std::clamp<std::int64_t>(first, r.begin, r.end));
    const auto e = static_cast<int>(std::clamp<std::int64_t>(end, b, r.end));
    return {b, e};
}

// What one band draws: the quad's mapping with its rows cut to the band.
struct Mapping {
    const ArgbImage& source;
    const Axis& u;
    const Axis& v;
    Range rows;
    Range cols;
};

bool Representable(const double v) { return std::isfinite(v) && std::fabs(v) < kLargest; }

} // namespace

bool MappedQuad::Map(const SDL_Surface& target, const SDL_Rect& clip, const ArgbImage& source, const QuadDraw& quad) {
    *this = MappedQuad{};
    m_Tint = PackTint(quad.tint);
    if (source.Empty() || !(quad.size.x > 0.0f) || !(quad.size.y > 0.0f) || (m_Tint & 0xFFu) == 0) return false;
    const double w = quad.size.x;
    const double h = quad.size.y;
    const RectF src = quad.source.Empty() ? RectF{0.0f, 0.0f, static_cast<float>(source.Width()),
                                                  static_cast<float>(source.Height())}
                                          : quad.source;
    // Quad space q (pixels from the quad's top-left) of the frame point p:
    // undo the turn about the pivot, counter-clockwise on screen with y down:
    // q = R^T (p - position) + pivot, R = [c s; -s c].
    const double radians = static_cast<double>(quad.rotation) * static_cast<double>(kDegToRad);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double px = quad.pivot.x * w;
    const double py = quad.pivot.y * h;
    const double ox = quad.position.x;
    const double oy = quad.position.y;

    // Texels per quad pixel; a flip walks the source rectangle from its far edge.
    const double ku = (quad.flipX ? -1.0 : 1.0) * src.w / w;
    const double kv = (quad.flipY ? -1.0 : 1.0) * src.h / h;
    const double u0 = quad.flipX ? static_cast<double>(src.x) + src.w : src.x;
    const double v0 = quad.flipY ? static_cast<double>(src.y) + src.h : src.y;
    // q at the centre of pixel (0, 0); texel coordinates there and per pixel along x and y.
    const double qx = c * (0.5 - ox) - s * (0.5 - oy) + px;
    const double qy = s * (0.5 - ox) + c * (0.5 - oy) + py;
    const double fixed = static_cast<double>(kOne);
    const double terms[] = {(u0 + ku * qx) * fixed, ku * c * fixed, -ku * s * fixed,
                            (v0 + kv * qy) * fixed, kv * s * fixed, kv * c * fixed};
    for (const double t : terms) {
        if (!Representable(t)) return false;
    }
    const auto toFixed = [](const double t) { return static_cast<std::int64_t>(std::llround(t)); };
    const auto edge = [&](const double t, const int size) {
        return Representable(t * fixed) ? std::clamp<std::int64_t>(toFixed(t * fixed), 0, std::int64_t{size} << kFracBits) : 0;
    };
    m_U = {toFixed(terms[0]), toFixed(terms[1]), toFixed(terms[2]), edge(src.x, source.Width()),
           edge(static_cast<double>(src.x) + src.w, source.Width())};
    m_V = {toFixed(terms[3]), toFixed(terms[4]), toFixed(terms[5]), edge(src.y, source.Height()),
           edge(static_cast<double>(src.y) + src.h, source.Height())};
    if (m_U.lo >= m_U.hi || m_V.lo >= m_V.hi) return false;

    // Frame corners p = position + R (q - pivot).
    double minX = kLargest;
    double maxX = -kLargest;
    double minY = kLargest;
    double maxY = -kLargest;
    for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, std::pair{w, 0.0}, std::pair{w, h}, std::pair{0.0, h}}) {
        const double x = ox + (cx - px) * c + (cy - py) * s;
        const double y = oy - (cx - px) * s + (cy - py) * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // The bounds with a pixel to spare (rounding), cut to the clip.
    const auto within = [](const double v, const int lo, const int hi) {
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(std::max(lo, hi))));
    };
    const int left = std::max(clip.x, 0);
    const int top = std::max(clip.y, 0);
    const int right = std::min(clip.x + clip.w, target.w);
    const int bottom = std::min(clip.y + clip.h, target.h);
    m_Cols = {within(std::floor(minX) - 1.0, left, right), within(std::ceil(maxX) + 1.0, left, right)};
    m_Rows = {within(std::floor(minY) - 1.0, top, bottom), within(std::ceil(maxY) + 1.0, top, bottom)};
    if (Empty(m_Cols) || Empty(m_Rows)) return false;
    m_Source = &source;
    return true;
}

std::int64_t MappedQuad::Area() const {
    return std::int64_t{std::max(0, m_Rows.end - m_Rows.begin)} * std::max(0, m_Cols.end - m_Cols.begin);
}

namespace {

std::uint32_t* FrameRow(SDL_Surface& target, const int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target.pitch);
}

// The definition: each pixel of the bounds asks whether its centre falls on the picture.
template <bool kTinted>
bool DrawPerPixel(SDL_Surface& target, const Mapping& m, const Tint& tint) {
    bool drew = false;
    for (int y = m.rows.begin; y < m.rows.end; ++y) {
        std::uint32_t* row = FrameRow(target, y);
        for (int x = m.cols.begin; x < m.cols.end; ++x) {
            const std::int64_t u = At(m.u, x, y);
            const std::int64_t v = At(m.v, x, y);
            if (!Inside(m.u, u) || !Inside(m.v, v)) continue;
            Put<kTinted>(row[x], m.source.Row(static_cast<int>(v >> kFracBits))[u >> kFracBits], tint);
            drew = true;
        }
    }
    return drew;
}

constexpr int kLineTexels = 64 / sizeof(std::uint32_t);
// Frame rows are asked for this far ahead of the row being drawn.
constexpr int kRowsAhead = 4;

// Asks for the cache line of `p` ahead of its use. The empty asm keeps a loop
// of nothing but prefetches: a C++ compiler may drop a loop without side
// effects, and a prefetch does not count as one.
inline void PrefetchToRead(const void* p) {
    __builtin_prefetch(p, 0);
    __asm__ volatile("");
}
inline void PrefetchToWrite(const void* p) {
    __builtin_prefetch(p, 1);
    __asm__ volatile("");
}

// The frame pixels of a span a few rows further down: rows are far apart in
// memory, and a frame just cleared is in none of the caches.
void PrefetchRowAhead(SDL_Surface& target, const Mapping& m, const int y, const Range span) {
    if (y + kRowsAhead >= m.rows.end) return;
    const std::uint32_t* row = FrameRow(target, y + kRowsAhead);
    for (int x = span.begin; x < span.end; x += kLineTexels) PrefetchToWrite(row + x);
    PrefetchToWrite(row + span.end - 1);
}

// A turned quad walks its picture across texel rows, in steps the hardware
// cannot foresee, and each line missed would stall on its own: the texels
// these rows can reach are asked for once in order first, so that the walk
// finds them in cache.
void PrefetchReach(const Mapping& m) {
    std::int64_t uLo = m.u.hi;
    std::int64_t uHi = m.u.lo;
    std::int64_t vLo = m.v.hi;
    std::int64_t vHi = m.v.lo;
    for (const int y : {m.rows.begin, m.rows.end - 1}) {
        for (const int x : {m.cols.begin, m.cols.end - 1}) {
            uLo = std::min(uLo, At(m.u, x, y));
            uHi = std::max(uHi, At(m.u, x, y));
            vLo = std::min(vLo, At(m.v, x, y));
            vHi = std::max(vHi, At(m.v, x, y));
        }
    }
    const auto texel = [](const std::int64_t t, const Axis& a) {
        return static_cast<int>(std::clamp(t, a.lo, a.hi - 1) >> kFracBits);
    };
    const int x0 = texel(uLo, m.u);
    const int x1 = texel(uHi, m.u);
    for (int ty = texel(vLo, m.v); ty <= texel(vHi, m.v); ++ty) {
        const std::uint32_t* row = m.source.Row(ty);
        for (int tx = x0; tx <= x1; tx += kLineTexels) PrefetchToRead(row + tx);
        PrefetchToRead(row + x1);
    }
}

// A turned quad: both coordinates change along the row.
template <bool kTinted>
bool DrawTurned(SDL_Surface& target, const Mapping& m, const Tint& tint) {
    PrefetchReach(m);
    const std::uint32_t* texels = m.source.Pixels().data();
    const auto stride = static_cast<std::int64_t>(m.source.Width());
    const std::int64_t du = m.u.perX;
    const std::int64_t dv = m.v.perX;
    bool drew = false;
    for (int y = m.rows.begin; y < m.rows.end; ++y) {
        const std::int64_t uRow = m.u.base + y * m.u.perY;
        const std::int64_t vRow = m.v.base + y * m.v.perY;
        const Range span = Narrow(Narrow(m.cols, uRow, du, m.u.lo, m.u.hi), vRow, dv, m.v.lo, m.v.hi);
        if (Empty(span)) continue;
        PrefetchRowAhead(target, m, y, span);
        std::int64_t u = uRow + span.begin * du;
        std::int64_t v = vRow + span.begin * dv;
        std::uint32_t* out = FrameRow(target, y);
        for (int x = span.begin; x < span.end; ++x, u += du, v += dv) {
            Put<kTinted>(out[x], texels[(v >> kFracBits) * stride + (u >> kFracBits)], tint);
        }
        drew = true;
    }
    return drew;
}

// One row of an upright quad scaled along x (or tinted): step through the texel row.
template <bool kTinted>
void DrawScaledRow(std::uint32_t* out, const std::uint32_t* texels, const Range span, std::int64_t u, const std::int64_t du,
                   const Tint& tint) {
    for (int x = span.begin; x < span.end; ++x, u += du) Put<kTinted>(out[x], texels[u >> kFracBits], tint);
}

// One row of an upright, untinted quad at one texel per pixel (possibly
// flipped): the texel row's runs are skipped, copied or tested whole.
void DrawRowByRuns(std::uint32_t* out, const ArgbImage& source, const int texelRow, const Range span, const int firstTexel,
                   const bool flipped) {
    const std::uint32_t* texels = source.Row(texelRow);
    const int count = span.end - span.begin;
    // Texels [lo, hi) are shown; texel t lands on pixel x0 + (t - lo), or mirrored.
    const int lo = flipped ? firstTexel - count + 1 : firstTexel;
    const int hi = lo + count;
    for (const AlphaRun& run : source.Runs(texelRow)) {
        const int a = std::max(run.begin, lo);
        const int b = std::min(run.end, hi);
        if (a >= b || run.kind == AlphaRun::Kind::Clear) continue;
        if (!flipped) {
            std::uint32_t* dst = out + span.begin + (a - lo);
            if (run.kind == AlphaRun::Kind::Opaque) {
                std::memcpy(dst, texels + a, static_cast<std::size_t>(b - a) * sizeof(std::uint32_t));
            } else {
                for (int t = a; t < b; ++t, ++dst) Put<false>(*dst, texels[t], {});
            }
        } else {
            std::uint32_t* dst = out + span.begin + (hi - 1 - a);
            if (run.kind == AlphaRun::Kind::Opaque) {
                for (int t = a; t < b; ++t, --dst) *dst = texels[t];
            } else {
                for (int t = a; t < b; ++t, --dst) Put<false>(*dst, texels[t], {});
            }
        }
    }
}

// An upright quad: u depends on x only and v on y only, so that the row span
// is found once and each row reads a single texel row.
template <bool kTinted>
bool DrawUpright(SDL_Surface& target, const Mapping& m, const Tint& tint) {
    const Range span = Narrow(m.cols, m.u.base, m.u.perX, m.u.lo, m.u.hi);
    const Range rows = Narrow(m.rows, m.v.base, m.v.perY, m.v.lo, m.v.hi);
    if (Empty(span) || Empty(rows)) return false;
    const std::int64_t u = m.u.base + span.begin * m.u.perX;
    const bool byRuns = !kTinted && (m.u.perX == kOne || m.u.perX == -kOne);
    for (int y = rows.begin; y < rows.end; ++y) {
        const int texelRow = static_cast<int>((m.v.base + y * m.v.perY) >> kFracBits);
        PrefetchRowAhead(target, m, y, span);
        std::uint32_t* out = FrameRow(target, y);
        if (byRuns) {
            DrawRowByRuns(out, m.source, texelRow, span, static_cast<int>(u >> kFracBits), m.u.perX < 0);
        } else {
            DrawScaledRow<kTinted>(out, m.source.Row(texelRow), span, u, m.u.perX, tint);
        }
    }
    return true;
}

template <bool kTinted>
bool DrawMapping(SDL_Surface& target, const Mapping& m, const Tint& tint, const BlitPath path) {
    if (path == BlitPath::PerPixel) return DrawPerPixel<kTinted>(target, m, tint);
    if (m.u.perY == 0 && m.v.perX == 0) return DrawUpright<kTinted>(target, m, tint);
    return DrawTurned<kTinted>(target, m, tint);
}

} // namespace

std::uint32_t BlendOver(const std::uint32_t frame, const std::uint32_t texel) { return Over(frame, texel); }

std::uint32_t PackTint(const Color tint) {
    return (Channel(tint.r) << 24) | (Channel(tint.g) << 16) | (Channel(tint.b) << 8) | Channel(tint.a);
}

ArgbImage Tinted(const ArgbImage& image, const Color tint) {
    const Tint t = TintOf(tint);
    std::vector<std::uint32_t> pixels = image.Pixels();
    for (auto& texel : pixels) texel = ApplyTint(texel, t);
    return {image.Width(), image.Height(), std::move(pixels)};
}

bool MappedQuad::Draw(SDL_Surface& target, const int rowBegin, const int rowEnd, const BlitPath path) const {
    if (m_Source == nullptr) return false;
    const Mapping m{*m_Source, m_U, m_V, {std::max(rowBegin, m_Rows.begin), std::min(rowEnd, m_Rows.end)}, m_Cols};
    if (Empty(m.rows) || Empty(m.cols)) return false;
    const Tint tint{m_Tint >> 24, (m_Tint >> 16) & 0xFFu, (m_Tint >> 8) & 0xFFu, m_Tint & 0xFFu};
    return tint.None() ? DrawMapping<false>(target, m, tint, path) : DrawMapping<true>(target, m, tint, path);
}

bool BlitQuad(SDL_Surface* target, const SDL_Rect& clip, const ArgbImage& source, const QuadDraw& quad, const BlitPath path) {
    if (target == nullptr) return false;
    MappedQuad mapped;
    return mapped.Map(*target, clip, source, quad) && mapped.Draw(*target, mapped.FirstRow(), mapped.EndRow(), path);
}

} // namespace lumora
