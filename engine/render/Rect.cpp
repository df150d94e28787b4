/*
 * Finds the overlap of two integer rectangles by comparing their edges.
 */
#include "engine/render/Rect.h"

#include <algorithm>

namespace lumora {

RectI Intersect(const RectI& a, const RectI& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that only touch do not meet: spans 0..10 and 10..20 give left = right = 10.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

} // namespace lumora
