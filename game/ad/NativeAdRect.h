#pragma once
// The rule that turns the native placeholder's projected corners into the
// rectangle the SDK draws its advert in: screen pixels, x from the left, y
// from the top of the screen to the top edge.
#include "engine/core/Math.h"

namespace lumora {

struct NativeAdRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const NativeAdRect&, const NativeAdRect&) = default;
};

// leftTop, rightBottom and centre are screen points (origin bottom-left, y up).
// A landscape placeholder is at most 1.2 times as wide as it is high, kept
// centred where it had room to spare.
[[nodiscard]] NativeAdRect ComputeNativeAdRect(Vec3 leftTop, Vec3 rightBottom, Vec3 centre, float screenHeight,
                                               bool horizontal);

} // namespace lumora
