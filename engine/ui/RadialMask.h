#pragma once
// The radial fill of an image as a picture: the sprite's pixels inside the
// swept sector kept, the rest cleared. Angles are measured from the origin
// direction (bottom, right, top or left of the centre).
#include "engine/render/PixelImage.h"
#include "engine/render/Rect.h"

namespace lumora {

struct RadialSweep {
    float amount = 1.0f; // 0..1 of the full circle
    int origin = 0;      // 0 bottom, 1 right, 2 top, 3 left
    bool clockwise = true;
};

// Whether the point (x, y) (y up, relative to the centre) lies in the sweep.
[[nodiscard]] bool InRadialSweep(float x, float y, const RadialSweep& sweep);
// `source` is the part of `pixels` to use (empty = all of it).
[[nodiscard]] PixelImage MaskRadial(const PixelImage& pixels, const RectF& source, const RadialSweep& sweep);

} // namespace lumora
