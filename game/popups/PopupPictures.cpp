/*
 * Paints the popup pictures in code from layered shapes. Each painter receives a canvas and its
 * size and draws back to front, so a later shape covers an earlier one. Shared helpers draw the
 * buttons, switches and stars, and thin wrappers fix their colours or state. The table at the end
 * ties a picture name to its size, border and painter, and Register hands that table over. Many
 * offsets are fixed pixels chosen for the table's sizes, so a size change needs a look at the
 * painter too.
 */
#include "game/popups/PopupPictures.h"

#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

constexpr float kHudPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};

// A window: warm cream, lighter at the top, framed in toasted orange with a
// white inner rim.
void Window(PixelCanvas& c, const float w, const float h) {
    // The frame fills the whole picture and the cream face covers all but its edge: 6 px at the
    // top and sides, 8 px at the bottom. The rim then runs 4 px inside the face, its radius
    // smaller by the same 4 (31 to 27), which keeps the curves parallel.
    c.FillRoundedRect(0, 0, w, h, 36, Paint::Solid(HexColor(0xD9853F)));
    c.FillRoundedRect(6, 6, w - 12, h - 14, 31, Paint::Linear(HexColor(0xFFFBF3), HexColor(0xFCE8CF), {0, 0}, {0, h}));
    c.StrokeRoundedRect(10, 10, w - 20, h - 22, 27, 2, Paint::Solid(HexColor(0xFFFFFF, 0.8f)));
}

// The plate under a window's title.
void Header(PixelCanvas& c, const float w, const float h) {
    // The dark plate starts 4 px down so that it does not show above the face. At height 96 the
    // face ends at 88, leaving 8 px of the plate visible below.
    c.FillRoundedRect(0, 4, w, h - 4, 30, Paint::Solid(HexColor(0xB8602A)));
    c.FillRoundedRect(0, 0, w, h - 8, 30, Paint::Linear(HexColor(0xFFB85E), HexColor(0xF08A2E), {0, 0}, {0, h}));
    c.FillRoundedRect(14, 6, w - 28, 14, 7, Paint::Solid(HexColor(0xFFFFFF, 0.28f)));
}

// A raised button: a darker lip under a glossy face.
void PaintButton(PixelCanvas& c, const float w, const float h, const unsigned top, const unsigned bottom,
                 const unsigned lip) {
    // The face stops 10 px above the bottom edge, and that strip of lip gives the raised look.
    c.FillRoundedRect(0, 6, w, h - 6, 34, Paint::Solid(HexColor(lip)));
    c.FillRoundedRect(0, 0, w, h - 10, 34, Paint::Linear(HexColor(top), HexColor(bottom), {0, 0}, {0, h}));
    c.FillRoundedRect(12, 6, w - 24, 16, 8, Paint::Solid(HexColor(0xFFFFFF, 0.3f)));
}
// A painter in the table takes only a canvas and a size, so each colour set needs a function of
// its own.
void ButtonGreen(PixelCanvas& c, const float w, const float h) { PaintButton(c, w, h, 0x9BE064, 0x52AE3C, 0x35802A); }
void ButtonOrange(PixelCanvas& c, const float w, const float h) { PaintButton(c, w, h, 0xFFC15A, 0xF48A23, 0xB85A17); }
void ButtonGrey(PixelCanvas& c, const float w, const float h) { PaintButton(c, w, h, 0xD8CEC3, 0xAE9F90, 0x7D6F62); }

// The round close button with a white cross.
void Close(PixelCanvas& c, const float w, const float h) {
    // The 3 px taken off make room for the shadow, which sits 3 px lower: at size 96 the radius is
    // 45 and the shadow ends at 48 + 3 + 45 = 96, exactly the picture's edge.
    const float r = w / 2 - 3;
    c.FillCircle(w / 2, h / 2 + 3, r, Paint::Solid(HexColor(0x9E3B2C)));
    c.FillCircle(w / 2, h / 2, r, Paint::Linear(HexColor(0xFF826B), HexColor(0xE0503C), {0, 0}, {0, h}));
    c.FillRing(w / 2, h / 2, r - 4, r, Paint::Solid(HexColor(0xFFFFFF, 0.85f)));
    const float d = w * 0.2f;
    const Paint cross = Paint::Solid(HexColor(0xFFFFFF));
    c.FillCapsule({w / 2 - d, h / 2 - d}, {w / 2 + d, h / 2 + d}, w * 0.06f, cross);
    c.FillCapsule({w / 2 - d, h / 2 + d}, {w / 2 + d, h / 2 - d}, w * 0.06f, cross);
}

// A switch: a pill with its knob to the right (on) or the left (off).
void PaintSwitch(PixelCanvas& c, const float w, const float h, const bool on) {
    const unsigned face = on ? 0x5FBF45 : 0xB9ADA1;
    c.FillRoundedRect(0, 0, w, h, h / 2, Paint::Solid(HexColor(face)));
    c.StrokeRoundedRect(0, 0, w, h, h / 2, 3, Paint::Solid(HexColor(0x000000, 0.15f)));
    // The knob keeps 7 px of pill around it. At 160 by 80 its radius is 33 and its centre is at x
    // 120 when on, 40 when off.
    const float r = h / 2 - 7;
    const float x = on ? w - h / 2 : h / 2;
    c.FillCircle(x, h / 2 + 2, r, Paint::Solid(HexColor(0x000000, 0.18f)));
    c.FillCircle(x, h / 2, r, Paint::Linear(HexColor(0xFFFFFF), HexColor(0xECE6DF), {0, 0}, {0, h}));
}
void SwitchOn(PixelCanvas& c, const float w, const float h) { PaintSwitch(c, w, h, true); }
void SwitchOff(PixelCanvas& c, const float w, const float h) { PaintSwitch(c, w, h, false); }

// A five-pointed star, golden when lit, a pale outline otherwise.
std::vector<Vec2> StarCorners(const float cx, const float cy, const float outer, const float inner) {
    std::vector<Vec2> corners;
    // Ten corners, 36 degrees (0.6283185 rad) apart, alternate between the outer and inner radius.
    // The start at -90 degrees points the first tip up, because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return corners;
}
void PaintStar(PixelCanvas& c, const float w, const float h, const bool lit) {
    const float outer = w * 0.47f;
    // The same star 4 px lower in a darker tone serves as the shadow, so it must be drawn before
    // the face.
    c.FillPolygon(StarCorners(w / 2, h / 2 + 4, outer, outer * 0.48f), Paint::Solid(HexColor(lit ? 0xC7761C : 0xB9A48E)));
    c.FillPolygon(StarCorners(w / 2, h / 2, outer, outer * 0.48f),
                  lit ? Paint::Linear(HexColor(0xFFE27A), HexColor(0xFFB21E), {0, 0}, {0, h})
                      : Paint::Solid(HexColor(0xE9DCCB)));
    if (lit) c.FillEllipse(w * 0.42f, h * 0.36f, w * 0.07f, h * 0.045f, Paint::Solid(HexColor(0xFFFFFF, 0.6f)));
}
void StarLit(PixelCanvas& c, const float w, const float h) { PaintStar(c, w, h, true); }
void StarDim(PixelCanvas& c, const float w, const float h) { PaintStar(c, w, h, false); }

// A soft warm glow that fades to nothing at its rim (behind a result).
void Glow(PixelCanvas& c, const float w, const float h) {
    // Both stops share one colour and differ only in opacity, and the gradient's radius equals the
    // circle's, so the glow reaches zero exactly at the rim and shows no edge.
    c.FillCircle(w / 2, h / 2, w / 2, Paint::Radial(HexColor(0xFFE08A, 0.55f), HexColor(0xFFE08A, 0.0f), {w / 2, h / 2}, w / 2));
}

// A border has to exceed the corner radius its painter uses, or stretching would distort the
// corners: 48 against 36 for the window, 40 against 34 for the buttons. The window keeps 112 - 2 *
// 48 = 16 px in the middle to stretch.
constexpr PaintedPicture kPictures[] = {
    {"Popup/Window", 112, 112, kHudPixelsPerUnit, {48, 48, 48, 48}, Window},
    {"Popup/Header", 96, 96, kHudPixelsPerUnit, {40, 40, 40, 40}, Header},
    {"Popup/ButtonGreen", 96, 96, kHudPixelsPerUnit, {40, 40, 40, 40}, ButtonGreen},
    {"Popup/ButtonOrange", 96, 96, kHudPixelsPerUnit, {40, 40, 40, 40}, ButtonOrange},
    {"Popup/ButtonGrey", 96, 96, kHudPixelsPerUnit, {40, 40, 40, 40}, ButtonGrey},
    {"Popup/Close", 96, 96, kHudPixelsPerUnit, kNoBorder, Close},
    {"Popup/SwitchOn", 160, 80, kHudPixelsPerUnit, kNoBorder, SwitchOn},
    {"Popup/SwitchOff", 160, 80, kHudPixelsPerUnit, kNoBorder, SwitchOff},
    {"Popup/Star", 128, 128, kHudPixelsPerUnit, kNoBorder, StarLit},
    {"Popup/StarEmpty", 128, 128, kHudPixelsPerUnit, kNoBorder, StarDim},
    {"Popup/Glow", 256, 256, kHudPixelsPerUnit, kNoBorder, Glow},
};

} // namespace

void PopupPictures::Register() { RegisterPaintedPictures(kPictures, "popup-pictures 1"); }

} // namespace lumora
