#pragma once
// The desktop window's size and place: the frame's aspect kept, the whole
// window inside the display's usable area (without task bars and docks).
namespace lumora {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// askedHeight 0: about 85% of the usable height. Either way the window is
// then shrunk, keeping the frame's aspect, until it fits the usable area, and
// is centred in it. A usable area of no size leaves the asked size.
[[nodiscard]] WindowRect FitWindow(int frameWidth, int frameHeight, int askedHeight, const WindowRect& usable);

} // namespace lumora
