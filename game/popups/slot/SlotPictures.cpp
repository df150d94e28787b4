/*
 * Paints the slot machine's pictures by code. SlotPictures::Register hands over the kPictures
 * table, whose painters share one signature of canvas, width and height. Symbol picks a drawing
 * function by index for the strips, while the single pictures call the same functions directly, so
 * a symbol looks alike in both. y grows downward, and later fills cover earlier ones, so the order
 * of calls within a painter matters.
 */
#include "game/popups/slot/SlotPictures.h"

#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};
// Seven cells of 200 make 1400, the strip height given in kPictures; the two must change together.
constexpr float kCell = 200.0f;
// The strip's cells from the top (see LuckTimeItem): symbols 1 0 3 2 1 0 3.
constexpr int kStripSymbols[] = {1, 0, 3, 2, 1, 0, 3};

// A seven: a bold red bar and stroke with a dark rim, in a cell of size s at (x, y).
void Seven(PixelCanvas& c, const float x, const float y, const float s, const float alpha) {
    // Drawn twice along the same two strokes, a to b across the top and b to d down the slant:
    // first the rim at 0.1 of s, then the face at 0.07, so a dark edge stays visible. With s = 200
    // the points are (52, 52), (148, 52) and (84, 160).
    const Paint rim = Paint::Solid(HexColor(0x7A1010, alpha));
    const Paint face = Paint::Linear(HexColor(0xFF6A4D, alpha), HexColor(0xD81E1E, alpha), {x, y}, {x, y + s});
    const Vec2 a{x + s * 0.26f, y + s * 0.26f};
    const Vec2 b{x + s * 0.74f, y + s * 0.26f};
    const Vec2 d{x + s * 0.42f, y + s * 0.80f};
    c.FillCapsule(a, b, s * 0.1f, rim);
    c.FillCapsule(b, d, s * 0.1f, rim);
    c.FillCapsule(a, b, s * 0.07f, face);
    c.FillCapsule(b, d, s * 0.07f, face);
}

// A gold coin with a star.
void CoinSymbol(PixelCanvas& c, const float x, const float y, const float s, const float alpha) {
    const float cx = x + s / 2;
    const float cy = y + s / 2;
    c.FillCircle(cx, cy + 4, s * 0.36f, Paint::Solid(HexColor(0xB06A10, alpha)));
    c.FillCircle(cx, cy, s * 0.36f, Paint::Linear(HexColor(0xFFE27A, alpha), HexColor(0xF2A91E, alpha), {cx, y}, {cx, y + s}));
    c.FillRing(cx, cy, s * 0.27f, s * 0.30f, Paint::Solid(HexColor(0xC98214, alpha)));
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternate between the outer and the
        // inner radius and give five tips. With s = 200 the radii are 40 and 18: the first point
        // is (100, 60), the second about (110.6, 85.4).
        const float r = (i % 2 == 0 ? 0.2f : 0.09f) * s;
        const float t = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        star.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    c.FillPolygon(star, Paint::Solid(HexColor(0xD58A12, alpha)));
}

// A green banknote: the cash win.
void CashSymbol(PixelCanvas& c, const float x, const float y, const float s, const float alpha) {
    const float w = s * 0.74f;
    const float h = s * 0.44f;
    const float left = x + (s - w) / 2;
    const float top = y + (s - h) / 2;
    c.FillRoundedRect(left, top + 5, w, h, 12, Paint::Solid(HexColor(0x2E7A2A, alpha)));
    c.FillRoundedRect(left, top, w, h, 12, Paint::Linear(HexColor(0x9BE064, alpha), HexColor(0x52AE3C, alpha), {left, top}, {left, top + h}));
    // The line's own 0.6 is multiplied by alpha, so it fades with the rest of the note in the
    // blurred strip.
    c.StrokeRoundedRect(left + 8, top + 8, w - 16, h - 16, 8, 3, Paint::Solid(HexColor(0xFFFFFF, 0.6f * alpha)));
    c.FillCircle(x + s / 2, y + s / 2, h * 0.28f, Paint::Solid(HexColor(0x2E7A2A, alpha)));
    c.FillCircle(x + s / 2, y + s / 2, h * 0.2f, Paint::Solid(HexColor(0xE8F8D8, alpha)));
}

// A durian: a spiky olive body.
void DurianSymbol(PixelCanvas& c, const float x, const float y, const float s, const float alpha) {
    const float cx = x + s / 2;
    const float cy = y + s * 0.54f;
    std::vector<Vec2> spikes;
    for (int i = 0; i < 28; ++i) {
        // Twenty-eight points in steps of 1/28 of a turn make fourteen spikes.
        const float r = (i % 2 == 0 ? 0.4f : 0.33f) * s;
        const float t = static_cast<float>(i) * 0.2243995f;
        spikes.push_back({cx + r * std::cos(t), cy + r * 0.92f * std::sin(t)});
    }
    c.FillPolygon(spikes, Paint::Solid(HexColor(0x6E7A1E, alpha)));
    c.FillEllipse(cx, cy, s * 0.31f, s * 0.28f, Paint::Radial(HexColor(0xD7DD5A, alpha), HexColor(0x8E9A26, alpha), {cx - s * 0.08f, cy - s * 0.08f}, s * 0.34f));
    c.FillCapsule({cx, y + s * 0.2f}, {cx + s * 0.05f, y + s * 0.08f}, s * 0.03f, Paint::Solid(HexColor(0x5A3A1A, alpha)));
}

// Index 2 is the cash note, the same number as LuckTimeResult::luckwithdraw. The default draws the
// durian for 3 and for any other number as well, so a new symbol needs its own case.
void Symbol(PixelCanvas& c, const int symbol, const float x, const float y, const float s, const float alpha) {
    switch (symbol) {
    case 0: Seven(c, x, y, s, alpha); break;
    case 1: CoinSymbol(c, x, y, s, alpha); break;
    case 2: CashSymbol(c, x, y, s, alpha); break;
    default: DurianSymbol(c, x, y, s, alpha); break;
    }
}

// The strip's paper: cream with a faint line between the cells.
void StripPaper(PixelCanvas& c, const float w, const float h) {
    c.FillRect(0, 0, w, h, Paint::Solid(HexColor(0xFFFDF6)));
    for (int i = 1; i < 7; ++i) c.FillRect(0, static_cast<float>(i) * kCell - 1, w, 2, Paint::Solid(HexColor(0xE8D9C2)));
}

void Strip(PixelCanvas& c, const float w, const float h) {
    StripPaper(c, w, h);
    // Cells 4 to 6 repeat cells 0 to 2, so a reel moved by four cells, 800 pixels, shows the same
    // symbols again.
    for (int i = 0; i < 7; ++i) Symbol(c, kStripSymbols[i], 0, static_cast<float>(i) * kCell, kCell, 1.0f);
}

// The spinning strip: each symbol smeared along the reel, as a fast reel looks.
void StripBlur(PixelCanvas& c, const float w, const float h) {
    StripPaper(c, w, h);
    for (int i = 0; i < 7; ++i) {
        // Eleven faint copies from 45 pixels above to 45 below, 9 apart, build up where they
        // overlap and thin out at the ends. Cell 1 starts at 200, so its copies start from 155 to
        // 245 and reach into the neighbouring cells.
        for (int k = -5; k <= 5; ++k) {
            Symbol(c, kStripSymbols[i], 0, static_cast<float>(i) * kCell + static_cast<float>(k) * 9.0f, kCell, 0.16f);
        }
    }
}

// The width alone sets the cell size in these four, so their pictures must be square.
void SymbolSeven(PixelCanvas& c, const float w, const float) { Seven(c, 0, 0, w, 1.0f); }
void SymbolCoin(PixelCanvas& c, const float w, const float) { CoinSymbol(c, 0, 0, w, 1.0f); }
void SymbolCash(PixelCanvas& c, const float w, const float) { CashSymbol(c, 0, 0, w, 1.0f); }
void SymbolDurian(PixelCanvas& c, const float w, const float) { DurianSymbol(c, 0, 0, w, 1.0f); }

// The cabinet: a red lacquered body with a gold rim and a row of bulbs.
void Machine(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 48, Paint::Solid(HexColor(0xA8561A)));
    c.FillRoundedRect(8, 8, w - 16, h - 16, 42, Paint::Linear(HexColor(0xFFD36B), HexColor(0xE79A2C), {0, 0}, {0, h}));
    c.FillRoundedRect(24, 24, w - 48, h - 48, 32, Paint::Linear(HexColor(0xE8453A), HexColor(0xA81E2A), {0, 0}, {0, h}));
    for (int i = 0; i < 9; ++i) {
        // Nine bulbs have eight gaps: at w = 900 the step is 97.5, from x = 60 to x = 840.
        const float x = 60 + static_cast<float>(i) * (w - 120) / 8;
        c.FillCircle(x, 52, 12, Paint::Radial(HexColor(0xFFFFFF), HexColor(0xFFC63A), {x - 3, 49}, 13));
        c.FillCircle(x, h - 52, 12, Paint::Radial(HexColor(0xFFFFFF), HexColor(0xFFC63A), {x - 3, h - 55}, 13));
    }
}

// The window over one reel: a dark frame, with the shade of the reel's curve
// at top and bottom drawn over the strip.
void ReelFrame(PixelCanvas& c, const float w, const float h) {
    c.StrokeRoundedRect(0, 0, w, h, 22, 10, Paint::Solid(HexColor(0x5A1A10)));
    // At 220 by 320 the top shade covers y 10 to 80.4 and the bottom one 239.6 to 310; the middle
    // is left clear so that the strip shows through.
    c.FillRect(10, 10, w - 20, h * 0.22f, Paint::Linear(HexColor(0x000000, 0.45f), HexColor(0x000000, 0.0f), {0, 10}, {0, h * 0.22f}));
    c.FillRect(10, h * 0.78f - 10, w - 20, h * 0.22f, Paint::Linear(HexColor(0x000000, 0.0f), HexColor(0x000000, 0.45f), {0, h * 0.78f}, {0, h - 10}));
}

// The pay line across the three windows.
void PayLine(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, h / 2 - 4, w, 8, 4, Paint::Solid(HexColor(0xFFE27A, 0.9f)));
}

constexpr PaintedPicture kPictures[] = {
    {"Slot/Strip", 200, 1400, kPixelsPerUnit, kNoBorder, Strip},
    {"Slot/StripBlur", 200, 1400, kPixelsPerUnit, kNoBorder, StripBlur},
    {"Slot/ReelSeven", 200, 200, kPixelsPerUnit, kNoBorder, SymbolSeven},
    {"Slot/ReelCoin", 200, 200, kPixelsPerUnit, kNoBorder, SymbolCoin},
    {"Slot/ReelCash", 200, 200, kPixelsPerUnit, kNoBorder, SymbolCash},
    {"Slot/ReelDurian", 200, 200, kPixelsPerUnit, kNoBorder, SymbolDurian},
    {"Slot/Machine", 900, 620, kPixelsPerUnit, SpriteBorder{60, 60, 60, 60}, Machine},
    {"Slot/ReelFrame", 220, 320, kPixelsPerUnit, kNoBorder, ReelFrame},
    {"Slot/PayLine", 720, 24, kPixelsPerUnit, kNoBorder, PayLine},
};

} // namespace

void SlotPictures::Register() { RegisterPaintedPictures(kPictures, "slot-pictures 1"); }

} // namespace lumora
