/*
 * Computes the advert rectangle from three projected points, flipping y from bottom-up to top-down
 * and then trimming landscape placeholders.
 */
#include "game/ad/NativeAdRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

namespace lumora {

NativeAdRect ComputeNativeAdRect(const Vec3 leftTop, const Vec3 rightBottom, const Vec3 centre,
                                 const float screenHeight, const bool horizontal) {
    const auto text = [](const float value) { return Localization::ToText(value); };
    Log::Info("lefttop.x = " + text(leftTop.x) + " rightbottom.y = " + text(rightBottom.y));
    NativeAdRect rect;
    rect.width = rightBottom.x - leftTop.x;
    rect.height = std::fabs(rightBottom.y - leftTop.y);
    Log::Info(" width = " + text(rect.width) + " htight = " + text(rect.height));
    // On a screen 1920 high, a centre at y 400 and a height of 300 give 1920 - (150 + 400) = 1370.
    rect.y = screenHeight - (rect.height / 2.0f + centre.y);
    rect.x = leftTop.x;
    Log::Info("Screen.height=" + text(screenHeight) + "最终屏幕坐标 y =" + text(rect.y));
    if (horizontal) {
        // For 600 x 300 the widest is 360, so x moves right by 120; 200 x 300 becomes 200 x 200
        // and needs no trimming.
        rect.height = std::min(rect.height, rect.width);
        const float widest = 1.2f * rect.height;
        if (rect.width > widest) {
            rect.x += (rect.width - widest) / 2.0f;
            rect.width = widest;
        }
    }
    return rect;
}

} // namespace lumora
