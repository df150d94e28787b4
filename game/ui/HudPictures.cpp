/*
 * Paints the money, gauge, chest and goods sprites out of simple shapes. A painter gets a canvas
 * with its width and height and lays its shapes from back to front, with y growing downwards, so a
 * later call covers an earlier one and the order of calls matters. A constant table ties sprite
 * names to sizes, borders and painters, and registration hands over that table as a whole.
 */
#include "game/ui/HudPictures.h"

#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

// At this scale the 96-pixel coin is 0.96 units wide.
constexpr float kHudPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};

// A gold coin seen face on: a darker edge below, a bright rim, a raised star.
void Coin(PixelCanvas& c, const float w, const float h) {
    // On the 96-pixel canvas r is 44.16, so the dark disc, lowered by 3, ends at about 95.2 and
    // still fits.
    const float r = w * 0.46f;
    const float cx = w / 2;
    const float cy = h / 2;
    c.FillCircle(cx, cy + 3, r, Paint::Solid(HexColor(0xB86E0A)));
    c.FillCircle(cx, cy, r, Paint::Linear(HexColor(0xFFE680), HexColor(0xF5A623), {0, 0}, {0, h}));
    c.FillRing(cx, cy, r * 0.74f, r * 0.84f, Paint::Solid(HexColor(0xD98A12)));
    // Shares the radius 0.74 with the ring's inner edge, so no gap shows between them.
    c.FillCircle(cx, cy, r * 0.74f, Paint::Linear(HexColor(0xFFD54A), HexColor(0xF2A01E), {0, 0}, {0, h}));
    std::vector<Vec2> star;
    // Ten points 36 degrees apart alternate between an outer and an inner radius, giving five
    // tips. The start angle of -90 degrees puts the first tip straight up: at 96 pixels it lies at
    // about (48, 25.9).
    for (int i = 0; i < 10; ++i) {
        const float radius = (i % 2 == 0 ? 0.5f : 0.22f) * r;
        const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        star.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    c.FillPolygon(star, Paint::Solid(HexColor(0xFFF3B0)));
    c.FillEllipse(cx - r * 0.38f, cy - r * 0.45f, r * 0.22f, r * 0.12f, Paint::Solid(HexColor(0xFFFFFF, 0.7f)));
}

// A green banknote with a round seal.
void Cash(PixelCanvas& c, const float w, const float h) {
    // Same shape as the note but 4 lower, and drawn first, so only a strip below the note stays
    // visible.
    c.FillRoundedRect(2, h * 0.2f + 4, w - 4, h * 0.6f, 8, Paint::Solid(HexColor(0x2E7D32)));
    c.FillRoundedRect(2, h * 0.2f, w - 4, h * 0.6f, 8, Paint::Linear(HexColor(0x8FE08A), HexColor(0x43A047), {0, 0}, {0, h}));
    c.StrokeRoundedRect(8, h * 0.2f + 6, w - 16, h * 0.6f - 12, 5, 2, Paint::Solid(HexColor(0xE8FFE0, 0.8f)));
    c.FillCircle(w / 2, h / 2, h * 0.17f, Paint::Solid(HexColor(0xE8FFE0)));
    c.FillCircle(w / 2, h / 2, h * 0.12f, Paint::Solid(HexColor(0x43A047)));
}

// The plate of the cash-out button: a deep pill with a glossy face.
void MoneyPlate(PixelCanvas& c, const float w, const float h) {
    // The corner radius is half of this shape's own height (46 for 92 at h = 96), which makes the
    // ends full half circles. The face and the outline follow the same rule with 45 and 42, so a
    // changed inset needs a changed radius.
    c.FillRoundedRect(0, 4, w, h - 4, h / 2 - 2, Paint::Solid(HexColor(0x7A3E12)));
    c.FillRoundedRect(0, 0, w, h - 6, h / 2 - 3, Paint::Linear(HexColor(0xFFF4D6), HexColor(0xFFD28A), {0, 0}, {0, h}));
    c.StrokeRoundedRect(3, 3, w - 6, h - 12, h / 2 - 6, 3, Paint::Solid(HexColor(0xE08A2E)));
}

void GaugeBack(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, h / 2, Paint::Solid(HexColor(0x6B3A1E, 0.55f)));
    c.StrokeRoundedRect(0, 0, w, h, h / 2, 2, Paint::Solid(HexColor(0xFFFFFF, 0.5f)));
}
void GaugeFill(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, h / 2, Paint::Linear(HexColor(0xB6F26A), HexColor(0x4CB82E), {0, 0}, {0, h}));
    // The gloss starts at h / 3 and is shortened by about twice that, which keeps it centred and
    // clear of the round ends: at 96 by 32 it runs from about 10.7 to 85.5.
    c.FillRoundedRect(h / 3, 3, w - h * 0.66f, h * 0.28f, h * 0.14f, Paint::Solid(HexColor(0xFFFFFF, 0.45f)));
}

// The reward chest: a wooden box with a golden band and lock.
void Chest(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(w * 0.08f, h * 0.42f, w * 0.84f, h * 0.5f, 10, Paint::Linear(HexColor(0xC46A2C), HexColor(0x8A4317), {0, 0}, {0, h}));
    c.FillRoundedRect(w * 0.06f, h * 0.14f, w * 0.88f, h * 0.32f, 22, Paint::Linear(HexColor(0xE08A3C), HexColor(0xB0561E), {0, 0}, {0, h * 0.5f}));
    // The body starts at 0.42 h and the lid ends at 0.46 h. The band covers 0.4 h to 0.48 h and so
    // hides the seam; it has to come after both.
    c.FillRect(w * 0.06f, h * 0.4f, w * 0.88f, h * 0.08f, Paint::Solid(HexColor(0xFFC83D)));
    c.FillRect(w * 0.2f, h * 0.14f, w * 0.08f, h * 0.78f, Paint::Solid(HexColor(0xFFC83D, 0.9f)));
    c.FillRect(w * 0.72f, h * 0.14f, w * 0.08f, h * 0.78f, Paint::Solid(HexColor(0xFFC83D, 0.9f)));
    c.FillRoundedRect(w * 0.42f, h * 0.36f, w * 0.16f, h * 0.2f, 5, Paint::Solid(HexColor(0xFFE27A)));
    c.FillCircle(w * 0.5f, h * 0.45f, w * 0.03f, Paint::Solid(HexColor(0x6B3A1E)));
}

void RedDot(PixelCanvas& c, const float w, const float h) {
    // The white disc is the larger one, so a rim of 0.08 w, or 3.2 pixels at 40, remains around
    // the red.
    c.FillCircle(w / 2, h / 2, w * 0.46f, Paint::Solid(HexColor(0xFFFFFF)));
    c.FillCircle(w / 2, h / 2, w * 0.38f, Paint::Linear(HexColor(0xFF6B5B), HexColor(0xE02A1B), {0, 0}, {0, h}));
}

// The goods tile: a cream card with a soft frame; the badge variant carries an orange ribbon corner.
void PaintTile(PixelCanvas& c, const float w, const float h, const bool badge) {
    c.FillRoundedRect(0, 4, w, h - 4, 18, Paint::Solid(HexColor(0xC98A4B)));
    c.FillRoundedRect(0, 0, w, h - 6, 18, Paint::Linear(HexColor(0xFFFBF0), HexColor(0xFCE3BF), {0, 0}, {0, h}));
    // Drawn last, over the top right quarter of the card's width and face.
    if (badge) c.FillRoundedRect(w * 0.5f, 0, w * 0.5f, h * 0.28f, 16, Paint::Solid(HexColor(0xFF8A2A)));
}
void Tile(PixelCanvas& c, const float w, const float h) { PaintTile(c, w, h, false); }
void TileBadge(PixelCanvas& c, const float w, const float h) { PaintTile(c, w, h, true); }

// The borders are at least as large as the corner radii of their painters, for example 46 for the
// plate and 16 for the gauges. A changed radius or canvas size must be checked against them.
constexpr PaintedPicture kPictures[] = {
    {"Money/Coin", 96, 96, kHudPixelsPerUnit, kNoBorder, Coin},
    {"Money/Cash", 112, 96, kHudPixelsPerUnit, kNoBorder, Cash},
    {"Money/Plate", 128, 96, kHudPixelsPerUnit, {46, 46, 46, 46}, MoneyPlate},
    {"Gauge/Back", 96, 32, kHudPixelsPerUnit, {16, 16, 16, 16}, GaugeBack},
    {"Gauge/Fill", 96, 32, kHudPixelsPerUnit, {16, 16, 16, 16}, GaugeFill},
    {"Chest/Closed", 160, 160, kHudPixelsPerUnit, kNoBorder, Chest},
    {"Badge/RedDot", 40, 40, kHudPixelsPerUnit, kNoBorder, RedDot},
    {"Goods/Tile", 128, 160, kHudPixelsPerUnit, {40, 40, 40, 40}, Tile},
    {"Goods/TileBadge", 128, 160, kHudPixelsPerUnit, {40, 40, 40, 40}, TileBadge},
};

} // namespace

void HudPictures::Register() { RegisterPaintedPictures(kPictures, "hud-pictures 1"); }

} // namespace lumora
