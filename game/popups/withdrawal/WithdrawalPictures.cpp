/*
 * Paints the sprites of the withdrawal popups from plain shapes instead of loading image files. A
 * painter gets a canvas and its size in pixels, lays shapes from back to front with y growing
 * downwards, and keeps no state between calls. The table near the end ties a sprite name to a
 * size, a stretch border and a painter, and Register hands that table to the painted-picture
 * registry. Other popups then ask for the sprites by name, so a renamed entry must be renamed at
 * its users too.
 */
#include "game/popups/withdrawal/WithdrawalPictures.h"

#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

// A 96 by 120 picture therefore measures 0.96 by 1.2 units.
constexpr float kPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};

// A payment card: a coloured face with a light band and the country's mark.
void PaymentCard(PixelCanvas& c, const float w, const float h, const unsigned top, const unsigned bottom) {
    // The darker base reaches down to h while the face painted over it stops at h - 8, which
    // leaves an 8 pixel lip below. On a 201 high card the face ends at 193.
    c.FillRoundedRect(0, 6, w, h - 6, 28, Paint::Solid(HexColor(bottom, 0.8f)));
    c.FillRoundedRect(0, 0, w, h - 8, 28, Paint::Linear(HexColor(top), HexColor(bottom), {0, 0}, {w, h}));
    c.FillRoundedRect(18, 14, w - 36, 16, 8, Paint::Solid(HexColor(0xFFFFFF, 0.25f)));
}

// Four rounded diamonds in a ring, the mark of an instant transfer.
void DiamondRing(PixelCanvas& c, const float cx, const float cy, const float r, const Color color) {
    // Quarter turns in radians: the centres fall right, below, left and above.
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 1.5707963f;
        const float x = cx + r * 0.55f * std::cos(a);
        const float y = cy + r * 0.55f * std::sin(a);
        // A centre lies 0.55r out and a diamond reaches 0.42r further, so the ring ends at 0.97r,
        // just inside r, and neighbours do not touch.
        const float s = r * 0.42f;
        c.FillPolygon({{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}}, Paint::Solid(color));
    }
}

void CardBR(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0x4DD0C4, 0x1E8C82);
    DiamondRing(c, w / 2, h / 2, h * 0.32f, HexColor(0xFFFFFF));
}
void CardID(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0x5AA9FF, 0x1F5FD1);
    c.FillRoundedRect(w * 0.3f, h * 0.32f, w * 0.4f, h * 0.36f, 14, Paint::Solid(HexColor(0xFFFFFF)));
    // The dot takes the card's own dark blue, so it looks like a hole in the white plate.
    c.FillCircle(w * 0.62f, h * 0.5f, h * 0.07f, Paint::Solid(HexColor(0x1F5FD1)));
}
void CardRU(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0x7FD67A, 0x2F9E44);
    c.FillRing(w / 2, h / 2, h * 0.2f, h * 0.3f, Paint::Solid(HexColor(0xFFFFFF)));
    // The bar runs from 0.18h to 0.82h and so pokes 0.02h past the ring, which spans 0.2h to 0.8h.
    c.FillRect(w / 2 - h * 0.06f, h * 0.18f, h * 0.12f, h * 0.64f, Paint::Solid(HexColor(0xFFFFFF)));
}
void CardTH(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0x3D6FD8, 0x1B3C8F);
    // Bars start at 0.3h, 0.44h and 0.58h and are 0.08h high, leaving gaps of 0.06h. The middle
    // one, i == 1, is red.
    for (int i = 0; i < 3; ++i) {
        c.FillRoundedRect(w * 0.28f, h * (0.3f + 0.14f * static_cast<float>(i)), w * 0.44f, h * 0.08f, 6,
                          Paint::Solid(HexColor(i == 1 ? 0xE84545 : 0xFFFFFF)));
    }
}
void CardVN(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0xE85BB0, 0xA51C7A);
    c.FillCircle(w / 2, h / 2, h * 0.26f, Paint::Solid(HexColor(0xFFFFFF)));
    // Painted after the white disc, in the card's lower colour, so that a white ring 0.11h thick
    // remains.
    c.FillCircle(w / 2, h / 2, h * 0.15f, Paint::Solid(HexColor(0xA51C7A)));
}
void CardMY(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0x4FA3F7, 0x135BB8);
    // The fractions of w and h differ to suit the card's shape: at 337 by 201 the half diagonals
    // are about 61 and 60 pixels, nearly a square on its tip.
    c.FillPolygon({{w * 0.5f, h * 0.2f}, {w * 0.68f, h * 0.5f}, {w * 0.5f, h * 0.8f}, {w * 0.32f, h * 0.5f}},
                  Paint::Solid(HexColor(0xFFD24A)));
}
void CardUS(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0x46556B, 0x1F2A3A);
    c.FillRoundedRect(w * 0.26f, h * 0.34f, w * 0.48f, h * 0.32f, 10, Paint::Solid(HexColor(0xF2C14E)));
}

// A gift card: orange face, a ribbon and a bow.
void GiftCard(PixelCanvas& c, const float w, const float h) {
    PaymentCard(c, w, h, 0xFFB155, 0xE2661E);
    // The ribbon stops at h - 8, where the card's face ends, so the lip below stays clear.
    c.FillRect(w * 0.62f, 0, w * 0.08f, h - 8, Paint::Solid(HexColor(0xFFF1D6)));
    // The bow's loops sit at 0.6w and 0.72w, evenly about the ribbon's middle at 0.66w.
    c.FillCircle(w * 0.6f, h * 0.3f, h * 0.1f, Paint::Solid(HexColor(0xFFF1D6)));
    c.FillCircle(w * 0.72f, h * 0.3f, h * 0.1f, Paint::Solid(HexColor(0xFFF1D6)));
}

// A green round mark with a tick, the requirement met.
void Ok(PixelCanvas& c, const float w, const float h) {
    // The radius comes from w alone, so the picture has to be square. At 80 pixels it is 36.8,
    // leaving a margin of 3.2.
    c.FillCircle(w / 2, h / 2, w * 0.46f, Paint::Linear(HexColor(0x9BE064), HexColor(0x3F9E2E), {0, 0}, {0, h}));
    // The six points walk round the tick's outline in order; 0.44w is the bend, with its inner
    // corner at 0.54h and its lower tip at 0.74h.
    c.FillPolygon({{w * 0.24f, h * 0.52f}, {w * 0.34f, h * 0.42f}, {w * 0.44f, h * 0.54f}, {w * 0.68f, h * 0.28f},
                   {w * 0.78f, h * 0.38f}, {w * 0.44f, h * 0.74f}},
                  Paint::Solid(HexColor(0xFFFFFF)));
}

// A grey round mark with a cross, the requirement not met yet.
void No(PixelCanvas& c, const float w, const float h) {
    c.FillCircle(w / 2, h / 2, w * 0.46f, Paint::Linear(HexColor(0xD0C5BA), HexColor(0x9C8D80), {0, 0}, {0, h}));
    const float a = w * 0.3f;
    const float b = w * 0.7f;
    const float t = w * 0.07f;
    // Cutting the corners by t turns the diagonal into a band t times the square root of two wide,
    // about 7.9 pixels at w = 80. The second polygon is its mirror image. Both use w-based values
    // for y as well, which again needs a square picture.
    c.FillPolygon({{a, a + t}, {a + t, a}, {b, b - t}, {b - t, b}}, Paint::Solid(HexColor(0xFFFFFF)));
    c.FillPolygon({{b - t, a}, {b, a + t}, {a + t, b}, {a, b - t}}, Paint::Solid(HexColor(0xFFFFFF)));
}

// The white well of a text field with a warm rim.
void Field(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 22, Paint::Solid(HexColor(0xE2B98E)));
    // An inset of 4 with the radius cut from 22 to 18 keeps the rim equally thick round the
    // corners.
    c.FillRoundedRect(4, 4, w - 8, h - 8, 18, Paint::Solid(HexColor(0xFFFFFF)));
}

// A selected row or channel: a soft orange well.
void FieldOn(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 22, Paint::Solid(HexColor(0xF08A2E)));
    // The rim is 6 pixels here against 4 on the plain field, so the selection shows by weight as
    // well as by colour.
    c.FillRoundedRect(6, 6, w - 12, h - 12, 17, Paint::Solid(HexColor(0xFFF1E0)));
}

// The dropdown's arrow, pointing down.
void Arrow(PixelCanvas& c, const float w, const float h) {
    c.FillPolygon({{w * 0.15f, h * 0.3f}, {w * 0.85f, h * 0.3f}, {w * 0.5f, h * 0.75f}}, Paint::Solid(HexColor(0xB8602A)));
}

// A pointing hand: a round palm and a raised finger.
void Hand(PixelCanvas& c, const float w, const float h) {
    // One gradient over the whole height serves both shapes, so finger and palm have the same
    // shade where they overlap.
    const Paint skin = Paint::Linear(HexColor(0xFFE2C4), HexColor(0xF2B98A), {0, 0}, {0, h});
    c.FillRoundedRect(w * 0.4f, h * 0.04f, w * 0.2f, h * 0.5f, w * 0.1f, skin);
    c.FillRoundedRect(w * 0.22f, h * 0.4f, w * 0.6f, h * 0.5f, w * 0.2f, skin);
    // Outlines come after both fills; otherwise the palm's fill would cover the finger's line
    // between 0.4h and 0.54h.
    c.StrokeRoundedRect(w * 0.22f, h * 0.4f, w * 0.6f, h * 0.5f, w * 0.2f, 3, Paint::Solid(HexColor(0xB8602A)));
    c.StrokeRoundedRect(w * 0.4f, h * 0.04f, w * 0.2f, h * 0.5f, w * 0.1f, 3, Paint::Solid(HexColor(0xB8602A)));
}

// A red seven on a gold disc, the slot's top symbol.
void Seven(PixelCanvas& c, const float w, const float h) {
    c.FillCircle(w / 2, h / 2, w * 0.46f, Paint::Linear(HexColor(0xFFE07A), HexColor(0xF2A81D), {0, 0}, {0, h}));
    // The leg is 0.14w wide at its top and at its foot, so it slants without tapering.
    c.FillPolygon({{w * 0.3f, h * 0.24f}, {w * 0.72f, h * 0.24f}, {w * 0.72f, h * 0.34f}, {w * 0.5f, h * 0.78f},
                   {w * 0.36f, h * 0.78f}, {w * 0.58f, h * 0.34f}, {w * 0.3f, h * 0.34f}},
                  Paint::Solid(HexColor(0xD62E2E)));
}

// The purse's thin bar: a dark track and a green fill.
void BarBack(PixelCanvas& c, const float w, const float h) {
    // A radius of half the height gives fully round ends: 16 pixels at a height of 32, the same as
    // the border in the table, so stretching leaves the ends alone.
    c.FillRoundedRect(0, 0, w, h, h / 2, Paint::Solid(HexColor(0x8A5A33, 0.45f)));
}
void BarFill(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, h / 2, Paint::Linear(HexColor(0x9BE064), HexColor(0x52AE3C), {0, 0}, {0, h}));
}

// The PIX drawer's tab with an arrow: pointing out (open it) or in (close it).
void PixTab(PixelCanvas& c, const float w, const float h, const bool outwards) {
    c.FillRoundedRect(0, 4, w, h - 4, 24, Paint::Solid(HexColor(0x1E8C82)));
    c.FillRoundedRect(0, 0, w, h - 8, 24, Paint::Linear(HexColor(0x5EE0D2), HexColor(0x26A69A), {0, 0}, {0, h}));
    const float l = w * 0.36f;
    const float r = w * 0.64f;
    // The tip is at l for outwards, so that arrow points left; the other points right. Both are
    // centred on 0.48h.
    const std::vector<Vec2> arrow = outwards ? std::vector<Vec2>{{r, h * 0.28f}, {r, h * 0.68f}, {l, h * 0.48f}}
                                             : std::vector<Vec2>{{l, h * 0.28f}, {l, h * 0.68f}, {r, h * 0.48f}};
    c.FillPolygon(arrow, Paint::Solid(HexColor(0xFFFFFF)));
}
void PixOpen(PixelCanvas& c, const float w, const float h) { PixTab(c, w, h, true); }
void PixClose(PixelCanvas& c, const float w, const float h) { PixTab(c, w, h, false); }

// A clock face, the history button's picture.
void History(PixelCanvas& c, const float w, const float h) {
    c.FillCircle(w / 2, h / 2, w * 0.44f, Paint::Solid(HexColor(0xFFFFFF)));
    c.FillRing(w / 2, h / 2, w * 0.36f, w * 0.44f, Paint::Solid(HexColor(0xF08A2E)));
    // The hands are 6 pixels thick and cross at the centre. The one going up is longer than the
    // one going right, so the clock reads three.
    c.FillRect(w / 2 - 3, h * 0.24f, 6, h * 0.28f, Paint::Solid(HexColor(0xB8602A)));
    c.FillRect(w / 2 - 3, h / 2 - 3, w * 0.22f, 6, Paint::Solid(HexColor(0xB8602A)));
}

// Each row holds name, width, height, pixels per unit, border and painter. A border of 40 on a 96
// pixel field leaves 16 pixels in the middle to stretch, and it is wider than the corner radius of
// 22. The bars' 16 on 96 by 32 leaves 64 pixels across and none in height, so they are meant to
// grow sideways.
constexpr PaintedPicture kPictures[] = {
    {"Withdrawal/PixOpen", 96, 120, kPixelsPerUnit, kNoBorder, PixOpen},
    {"Withdrawal/PixClose", 96, 120, kPixelsPerUnit, kNoBorder, PixClose},
    {"Withdrawal/History", 96, 96, kPixelsPerUnit, kNoBorder, History},
    {"paytheod/BR", 337, 201, kPixelsPerUnit, kNoBorder, CardBR},
    {"paytheod/ID", 337, 201, kPixelsPerUnit, kNoBorder, CardID},
    {"paytheod/RU", 337, 201, kPixelsPerUnit, kNoBorder, CardRU},
    {"paytheod/TH", 337, 201, kPixelsPerUnit, kNoBorder, CardTH},
    {"paytheod/VN", 337, 201, kPixelsPerUnit, kNoBorder, CardVN},
    {"paytheod/MY", 337, 201, kPixelsPerUnit, kNoBorder, CardMY},
    {"paytheod/US", 337, 201, kPixelsPerUnit, kNoBorder, CardUS},
    {"Withdrawal/GiftCard", 220, 140, kPixelsPerUnit, kNoBorder, GiftCard},
    {"Withdrawal/Ok", 80, 80, kPixelsPerUnit, kNoBorder, Ok},
    {"Withdrawal/No", 80, 80, kPixelsPerUnit, kNoBorder, No},
    {"Withdrawal/Field", 96, 96, kPixelsPerUnit, {40, 40, 40, 40}, Field},
    {"Withdrawal/FieldOn", 96, 96, kPixelsPerUnit, {40, 40, 40, 40}, FieldOn},
    {"Withdrawal/Arrow", 64, 64, kPixelsPerUnit, kNoBorder, Arrow},
    {"Withdrawal/Hand", 120, 150, kPixelsPerUnit, kNoBorder, Hand},
    {"Withdrawal/BarBack", 96, 32, kPixelsPerUnit, {16, 16, 16, 16}, BarBack},
    {"Withdrawal/BarFill", 96, 32, kPixelsPerUnit, {16, 16, 16, 16}, BarFill},
    {"Slot/Seven", 128, 128, kPixelsPerUnit, kNoBorder, Seven},
};

} // namespace

// The table has static storage, so it stays valid after this call returns.
void WithdrawalPictures::Register() { RegisterPaintedPictures(kPictures, "withdrawal-pictures 1"); }

} // namespace lumora
