/*
 * Paints the gear button and the speech bubble of the main screen from layered shapes. The
 * painters work on a canvas whose y grows downwards and draw the dark base first, then the lighter
 * face, then the details. A constant table gives the sprites their names, sizes and borders and is
 * registered in one call.
 */
#include "game/ui/MainHudPictures.h"

#include <cmath>
#include <numbers>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

constexpr float kHudPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};

// A round orange button with a white gear: the settings entry.
void Gear(PixelCanvas& c, const float w, const float h) {
    const float cx = w / 2;
    const float cy = h / 2;
    const float r = w / 2 - 3;
    c.FillCircle(cx, cy + 4, r, Paint::Solid(HexColor(0xB85A17)));
    c.FillCircle(cx, cy, r, Paint::Linear(HexColor(0xFFC15A), HexColor(0xF48A23), {0, 0}, {0, h}));
    c.FillEllipse(cx, cy - r * 0.55f, r * 0.55f, r * 0.2f, Paint::Solid(HexColor(0xFFFFFF, 0.3f)));
    const Paint white = Paint::Solid(HexColor(0xFFFFFF));
    const float teethRadius = r * 0.58f;
    // Eight spokes 45 degrees apart run from the centre outwards. Their ends are centred at 0.58
    // r, beyond the 0.45 r disc drawn next, so only the outer parts show as teeth.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        const Vec2 tip{cx + teethRadius * std::cos(angle), cy + teethRadius * std::sin(angle)};
        c.FillCapsule({cx, cy}, tip, r * 0.13f, white);
    }
    c.FillCircle(cx, cy, r * 0.45f, white);
    // The hole is not cut out but painted in an orange close to the button's face.
    c.FillCircle(cx, cy, r * 0.2f, Paint::Solid(HexColor(0xF39A32)));
}

// A cream speech bubble with a small tail at the left, under the goods name.
void Bubble(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(14, 4, w - 14, h - 4, 26, Paint::Solid(HexColor(0xC0733A)));
    c.FillPolygon({{2, h * 0.5f}, {20, h * 0.36f}, {20, h * 0.64f}}, Paint::Solid(HexColor(0xC0733A)));
    c.FillRoundedRect(17, 6, w - 20, h - 14, 23, Paint::Linear(HexColor(0xFFFBF3), HexColor(0xFCE8CF), {0, 0}, {0, h}));
    // Lies inside the dark tail, with its tip at 7 instead of 2, so a dark outline remains. It
    // reaches to x = 22, past the face's left edge at 17, and thereby covers the edge between tail
    // and bubble.
    c.FillPolygon({{7, h * 0.5f}, {22, h * 0.39f}, {22, h * 0.61f}}, Paint::Solid(HexColor(0xFFF6E8)));
}

constexpr PaintedPicture kPictures[] = {
    {"Hud/Gear", 128, 128, kHudPixelsPerUnit, kNoBorder, Gear},
    {"Hud/Bubble", 112, 80, kHudPixelsPerUnit, {40, 30, 30, 30}, Bubble},
};

} // namespace

void MainHudPictures::Register() { RegisterPaintedPictures(kPictures, "main-hud-pictures 1"); }

} // namespace lumora
