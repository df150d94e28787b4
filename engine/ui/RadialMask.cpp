/*
 * Tests the centre of each pixel against the sweep and copies those inside into a new picture the
 * size of the source area.
 */
#include "engine/ui/RadialMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace lumora {

bool InRadialSweep(const float x, const float y, const RadialSweep& sweep) {
    if (sweep.amount >= 1.0f) return true;
    if (sweep.amount <= 0.0f) return false;
    // Direction of the origin, counter-clockwise from +x.
    static constexpr float kOriginAngles[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float originAngle = kOriginAngles[std::clamp(sweep.origin, 0, 3)];
    // For a clockwise sweep from the bottom, a point to the left gives 180 + 90 = 270, negated
    // -270, wrapped to 90, so it is inside from an amount of 0.25 on.
    float angle = std::atan2(y, x) * kRadToDeg - originAngle; // counter-clockwise from the origin
    if (sweep.clockwise) angle = -angle;
    angle = std::fmod(angle, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle <= sweep.amount * 360.0f;
}

PixelImage MaskRadial(const PixelImage& pixels, const RectF& source, const RadialSweep& sweep) {
    const RectF area = source.Empty() ? RectF{0.0f, 0.0f, static_cast<float>(pixels.Width()),
                                              static_cast<float>(pixels.Height())}
                                      : source;
    const int left = static_cast<int>(area.x);
    const int top = static_cast<int>(area.y);
    // A source thinner than one pixel still gives a picture one pixel wide.
    const int width = std::max(1, static_cast<int>(area.w));
    const int height = std::max(1, static_cast<int>(area.h));
    PixelImage out(width, height);
    const float cx = static_cast<float>(width) * 0.5f;
    const float cy = static_cast<float>(height) * 0.5f;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // The half moves the sample to the pixel's centre: at width 64 the columns run from
            // -31.5 to 31.5, symmetric about the middle.
            const float x = static_cast<float>(px) + 0.5f - cx;
            const float y = cy - (static_cast<float>(py) + 0.5f); // picture rows run down
            if (InRadialSweep(x, y, sweep)) out.Set(px, py, pixels.At(left + px, top + py));
        }
    }
    return out;
}

} // namespace lumora
