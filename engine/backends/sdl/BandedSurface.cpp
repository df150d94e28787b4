#include "engine/backends/sdl/BandedSurface.h"

#include <algorithm>
#include <functional>

namespace lumora {
namespace {

// Below this many pixels, waking the workers costs more than it saves.
constexpr std::int64_t kPixelsWorthSharing = 64 * 1024;
// A band's rows of the frame stay in a core's own cache while every quad
// over them is drawn, even on one thread: each frame line then comes from
// memory once a frame rather than once for each quad that covers it.
constexpr int kBandBytes = 128 * 1024;
constexpr int kFewestRowsPerBand = 8;
// Bands per thread at the least: a thread that finishes early (light rows,
// or a busy machine holding another back) takes more.
constexpr int kBandsPerThread = 4;

// Rows [first, first + rows) cut into `count` bands of nearly equal height.
struct Split {
    int first;
    int rows;
    int count;
    [[nodiscard]] int Begin(const int band) const {
        return first + static_cast<int>(std::int64_t{rows} * band / count);
    }
};

} // namespace

BandedSurface::BandedSurface(SDL_Surface* surface, BandWorkers* workers) : m_Surface(surface), m_Workers(workers) {}

void BandedSurface::Clear(const std::uint32_t argb) {
    m_Quads.clear(); // hidden by the clear
    m_Clear = argb;
}

bool BandedSurface::Add(const ArgbImage& source, const QuadDraw& quad, const SDL_Rect& clip) {
    MappedQuad mapped;
    if (!mapped.Map(*m_Surface, clip, source, quad)) return false;
    m_Quads.push_back(mapped);
    return true;
}

bool BandedSurface::WorthSharing(const std::int64_t area) const {
    return m_Workers != nullptr && m_Workers->Threads() > 1 && area >= kPixelsWorthSharing;
}

int BandedSurface::BandsFor(const std::int64_t area, const int rows) const {
    const int rowsPerBand = std::max(kFewestRowsPerBand, kBandBytes / std::max(1, m_Surface->pitch));
    int count = (rows + rowsPerBand - 1) / rowsPerBand;
    if (WorthSharing(area)) count = std::max(count, std::min(m_Workers->Threads() * kBandsPerThread, rows / kFewestRowsPerBand));
    return std::clamp(count, 1, rows);
}

void BandedSurface::Flush(const int bands) {
    if (!Pending()) return;
    int first = m_Clear ? 0 : m_Surface->h;
    int end = m_Clear ? m_Surface->h : 0;
    std::int64_t area = m_Clear ? std::int64_t{m_Surface->w} * m_Surface->h : 0;
    for (const MappedQuad& quad : m_Quads) {
        first = std::min(first, quad.FirstRow());
        end = std::max(end, quad.EndRow());
        area += quad.Area();
    }
    if (first < end) {
        const int rows = end - first;
        const int count = std::clamp(bands > 0 ? bands : BandsFor(area, rows), 1, rows);
        if (SDL_MUSTLOCK(m_Surface)) SDL_LockSurface(m_Surface);
        const Split split{first, rows, count};
        // Two pointers of capture: the std::function holds it without allocating.
        const auto band = [this, &split](const int i) { DrawBand(split.Begin(i), split.Begin(i + 1)); };
        const bool share = m_Workers != nullptr && (bands > 0 || WorthSharing(area));
        if (count == 1 || !share) {
            for (int i = 0; i < count; ++i) band(i);
        } else {
            m_Workers->Run(count, band);
        }
        if (SDL_MUSTLOCK(m_Surface)) SDL_UnlockSurface(m_Surface);
    }
    m_Clear.reset();
    m_Quads.clear();
}

void BandedSurface::DrawBand(const int rowBegin, const int rowEnd) const {
    if (m_Clear) {
        // SDL fills with wide streaming stores: faster than a loop of ours.
        SDL_Rect rows{0, rowBegin, m_Surface->w, rowEnd - rowBegin};
        SDL_FillRect(m_Surface, &rows, *m_Clear);
    }
    for (const MappedQuad& quad : m_Quads) {
        if (quad.EndRow() > rowBegin && quad.FirstRow() < rowEnd) quad.Draw(*m_Surface, rowBegin, rowEnd);
    }
}

} // namespace lumora
