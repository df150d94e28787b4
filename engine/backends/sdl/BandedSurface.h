#pragma once
// The software target's frame with the draws not made yet. Quads are mapped
// as they come and queued; Flush draws the queue in bands of rows, each band
// drawing every quad in call order within its rows: the frame comes out the
// same as drawing the quads one by one. A band is small enough to stay in
// cache while its quads are drawn, and the bands of a large enough queue are
// shared out among the band workers. Only Flush touches the pixels, and it
// returns when every band is done.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backends/sdl/BandWorkers.h"
#include "engine/backends/sdl/SurfaceBlitter.h"

namespace lumora {

class BandedSurface {
public:
    // Does not own `surface` (ARGB8888) nor `workers` (none: every band on the caller).
    BandedSurface(SDL_Surface* surface, BandWorkers* workers);

    // The whole frame becomes `argb` (0xAARRGGBB) before the quads queued after this.
    void Clear(std::uint32_t argb);
    // Queues `quad` (its picture `source`, which must stay unchanged until the
    // next Flush) within `clip`; false when no pixel of the clip can show it.
    bool Add(const ArgbImage& source, const QuadDraw& quad, const SDL_Rect& clip);
    [[nodiscard]] bool Pending() const { return m_Clear.has_value() || !m_Quads.empty(); }
    // Draws what is queued, in `bands` bands of rows on the workers, if any;
    // 0: as many bands as pay off, and on the caller alone for a small queue.
    void Flush(int bands = 0);
    [[nodiscard]] SDL_Surface* Surface() const { return m_Surface; }

private:
    void DrawBand(int rowBegin, int rowEnd) const;
    [[nodiscard]] bool WorthSharing(std::int64_t area) const;
    [[nodiscard]] int BandsFor(std::int64_t area, int rows) const;

    SDL_Surface* m_Surface;
    BandWorkers* m_Workers;
    std::optional<std::uint32_t> m_Clear;
    std::vector<MappedQuad> m_Quads; // kept between frames: no allocation once warm
};

} // namespace lumora
