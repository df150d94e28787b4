#pragma once
// Skips quads that cannot touch the frame (cheap, conservative test).
#include <cmath>

#include "engine/render/IRenderer.h"

namespace lumora {

[[nodiscard]] inline bool IsOffFrame(const QuadDraw& quad, const int frameWidth, const int frameHeight) {
    // The quad lies within a circle about its pivot of radius = its diagonal.
    const float reach = std::sqrt(quad.size.x * quad.size.x + quad.size.y * quad.size.y);
    return quad.position.x + reach < 0.0f || quad.position.y + reach < 0.0f ||
           quad.position.x - reach > static_cast<float>(frameWidth) ||
           quad.position.y - reach > static_cast<float>(frameHeight);
}

} // namespace lumora
