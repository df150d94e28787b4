/*
 * Checks the size and centred position of a window for a given frame, asked height and usable
 * display area, with one call per case compared on all four numbers.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/WindowFit.h"

namespace lumora::test {
namespace {

// The window keeps the frame's aspect and lies wholly inside the usable area.
TEST(WindowFitTest, TheWindowKeepsTheFramesAspectInsideTheUsableArea) {
    struct Case {
        const char* what;
        int frameWidth, frameHeight, askedHeight;
        WindowRect usable;
        WindowRect expected;
    };
    // With no asked height the window takes 85% of the usable height: 918 of 1080, width 918 *
    // 1080 / 1920 = 516 rounded down, x (1920 - 516) / 2 = 702. For the tablet, 85% of 1900 would
    // need a width of 1211, so the width is held to 1200 and the height becomes 1600.
    const Case cases[] = {
        {"a tall phone on a tall display: 85% of its height", 1080, 1920, 0, {0, 0, 1920, 1080}, {702, 81, 516, 918}},
        {"a squat tablet on a narrow display: its width bounds", 1536, 2048, 0, {0, 0, 1200, 1900}, {0, 150, 1200, 1600}},
        {"a landscape frame wider than the display", 1920, 1080, 0, {0, 0, 1200, 1600}, {0, 462, 1200, 675}},
        {"an asked height taller than the display", 1080, 1920, 3000, {0, 40, 1600, 1000}, {519, 40, 562, 1000}},
        {"an asked height that fits", 108, 192, 300, {0, 0, 1024, 768}, {428, 234, 168, 300}},
        {"a task bar at the left: centred in what is left", 1080, 1920, 0, {64, 0, 1856, 1080}, {734, 81, 516, 918}},
        {"no known area: the asked size", 1080, 1920, 960, {0, 0, 0, 0}, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowRect got = FitWindow(c.frameWidth, c.frameHeight, c.askedHeight, c.usable);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        // A width of 0 means the area is unknown, so there are no edges to compare with.
        if (c.usable.width > 0) {
            EXPECT_GE(got.x, c.usable.x);
            EXPECT_LE(got.x + got.width, c.usable.x + c.usable.width);
            EXPECT_LE(got.y + got.height, c.usable.y + c.usable.height);
        }
    }
}

} // namespace
} // namespace lumora::test
