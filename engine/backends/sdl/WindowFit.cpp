/*
 * Works out the window's size from the wanted height and the frame's aspect, shrinks it where it
 * exceeds the usable area, then centres it.
 */
#include "engine/backends/sdl/WindowFit.h"

#include <algorithm>
#include <cstdint>

namespace lumora {
namespace {

constexpr int kShareOfUsableHeight = 85; // percent: room for the title bar
constexpr int kSmallestDefaultHeight = 480;

} // namespace

WindowRect FitWindow(const int frameWidth, const int frameHeight, const int askedHeight, const WindowRect& usable) {
    const bool knownArea = usable.width > 0 && usable.height > 0;
    // A usable height of 1040 gives 884; one of 0 gives the minimum of 480. The 64-bit type keeps
    // the products below from overflowing int.
    std::int64_t height = askedHeight > 0 ? askedHeight
                                          : std::max<std::int64_t>(kSmallestDefaultHeight,
                                                                   std::int64_t{usable.height} * kShareOfUsableHeight / 100);
    std::int64_t width = std::max<std::int64_t>(1, height * frameWidth / std::max(1, frameHeight));
    // Comparing the aspects by cross products avoids fractions. A 1080 x 1920 window in a 1920 x
    // 1040 area is bound by height and becomes 585 x 1040.
    if (knownArea && (width > usable.width || height > usable.height)) {
        // Shrink by the tighter side; integer steps keep the aspect to the pixel.
        if (width * usable.height > height * usable.width) {
            height = std::max<std::int64_t>(1, height * usable.width / width);
            width = usable.width;
        } else {
            width = std::max<std::int64_t>(1, width * usable.height / height);
            height = usable.height;
        }
    }
    WindowRect fitted;
    fitted.width = static_cast<int>(width);
    fitted.height = static_cast<int>(height);
    fitted.x = knownArea ? usable.x + (usable.width - fitted.width) / 2 : 0;
    fitted.y = knownArea ? usable.y + (usable.height - fitted.height) / 2 : 0;
    return fitted;
}

} // namespace lumora
