/*
 * Paints the pictures of the reward dialogs in code instead of loading image files. Each painter
 * gets a canvas with its width and height and lays shapes one over another, so the order of calls
 * decides what covers what. Most measures are fractions of the size, with y growing downwards, but
 * shadow offsets and corner radii are mostly fixed pixels. The kPictures table ties each painter
 * to a name and a size, and Register hands over the table.
 */
#include "game/popups/video/RewardPictures.h"

#include <cmath>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};

// A gold coin: darker rim, bright face, an embossed ring and a shine.
void Coin(PixelCanvas& c, const float w, const float h) {
    const float r = w * 0.46f;
    // The dark disc sits 4 pixels lower than the face drawn next, which covers all but a crescent
    // at the bottom edge.
    c.FillCircle(w / 2, h / 2 + 4, r, Paint::Solid(HexColor(0xA8650F)));
    c.FillCircle(w / 2, h / 2, r, Paint::Linear(HexColor(0xFFE07A), HexColor(0xF2A81D), {0, 0}, {0, h}));
    c.FillRing(w / 2, h / 2, r * 0.72f, r * 0.8f, Paint::Solid(HexColor(0xC47A12, 0.8f)));
    c.FillCircle(w / 2, h / 2, r * 0.72f, Paint::Linear(HexColor(0xFFD45A), HexColor(0xF5B22C), {0, 0}, {0, h}));
    // An embossed star on the face.
    std::vector<Vec2> star;
    // Ten points alternate between the outer and the inner radius, a tenth of a turn (0.628 rad)
    // apart, which gives five tips. Starting at minus a quarter turn puts the first tip straight
    // up.
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? r * 0.46f : r * 0.2f;
        const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        star.push_back({w / 2 + radius * std::cos(angle), h / 2 + radius * std::sin(angle)});
    }
    c.FillPolygon(star, Paint::Solid(HexColor(0xE08E12)));
    c.FillEllipse(w * 0.36f, h * 0.3f, w * 0.1f, h * 0.06f, Paint::Solid(HexColor(0xFFFFFF, 0.65f)));
}

// A green banknote with a round seal.
void Cash(PixelCanvas& c, const float w, const float h) {
    // At height 100 the dark sheet spans y 10 to 96 and the bright one 4 to 88, so an 8 pixel edge
    // stays visible below.
    c.FillRoundedRect(4, 10, w - 8, h - 14, 10, Paint::Solid(HexColor(0x2E7D32)));
    c.FillRoundedRect(4, 4, w - 8, h - 16, 10, Paint::Linear(HexColor(0x8EDC7A), HexColor(0x4CAF50), {0, 0}, {0, h}));
    c.StrokeRoundedRect(14, 14, w - 28, h - 36, 6, 3, Paint::Solid(HexColor(0xFFFFFF, 0.7f)));
    // The centre h / 2 - 4 is the middle of the bright sheet, not of the canvas: 46 for a sheet
    // from 4 to 88.
    c.FillCircle(w / 2, h / 2 - 4, h * 0.24f, Paint::Solid(HexColor(0x2E7D32, 0.85f)));
    c.FillCircle(w / 2, h / 2 - 4, h * 0.17f, Paint::Solid(HexColor(0xC8F2B8)));
}

// The chest body and bands, shared by both chests.
void ChestBody(PixelCanvas& c, const float w, const float h, const float top) {
    c.FillRoundedRect(w * 0.08f, top + 6, w * 0.84f, h - top - 6, 18, Paint::Solid(HexColor(0x6E3514)));
    // The front ends 12 pixels above the canvas bottom, where the darker shape behind it shows as
    // the base.
    c.FillRoundedRect(w * 0.08f, top, w * 0.84f, h - top - 12, 18,
                      Paint::Linear(HexColor(0xC97A34), HexColor(0x9A4E1E), {0, top}, {0, h}));
    const Paint band = Paint::Linear(HexColor(0xFFE07A), HexColor(0xE6A21E), {0, top}, {0, h});
    // The two bands mirror each other: 0.2 to 0.29 of the width on the left, 0.71 to 0.8 on the
    // right.
    c.FillRect(w * 0.2f, top, w * 0.09f, h - top - 12, band);
    c.FillRect(w * 0.71f, top, w * 0.09f, h - top - 12, band);
}

void ChestClosed(PixelCanvas& c, const float w, const float h) {
    ChestBody(c, w, h, h * 0.42f);
    // The domed lid and the lock.
    c.FillRoundedRect(w * 0.06f, h * 0.14f, w * 0.88f, h * 0.34f, 40, Paint::Solid(HexColor(0x6E3514)));
    // The lid reaches down to 0.44 of the height while the body starts at 0.42, an overlap of 5.6
    // pixels at height 280 that leaves no gap.
    c.FillRoundedRect(w * 0.06f, h * 0.1f, w * 0.88f, h * 0.34f, 40,
                      Paint::Linear(HexColor(0xE0914A), HexColor(0xB05E24), {0, h * 0.1f}, {0, h * 0.44f}));
    const Paint band = Paint::Linear(HexColor(0xFFE07A), HexColor(0xE6A21E), {0, 0}, {0, h * 0.5f});
    c.FillRect(w * 0.2f, h * 0.1f, w * 0.09f, h * 0.34f, band);
    c.FillRect(w * 0.71f, h * 0.1f, w * 0.09f, h * 0.34f, band);
    // The lock spans 0.36 to 0.54 of the height, across the seam, so it has to be drawn after both
    // lid and body.
    c.FillRoundedRect(w * 0.42f, h * 0.36f, w * 0.16f, h * 0.18f, 8, Paint::Solid(HexColor(0xFFD45A)));
    c.FillCircle(w * 0.5f, h * 0.44f, w * 0.025f, Paint::Solid(HexColor(0x6E3514)));
}

void ChestOpen(PixelCanvas& c, const float w, const float h) {
    // The lid tipped back, then the heap of coins, then the front.
    c.FillRoundedRect(w * 0.1f, h * 0.02f, w * 0.8f, h * 0.26f, 30,
                      Paint::Linear(HexColor(0x9A4E1E), HexColor(0xC97A34), {0, 0}, {0, h * 0.28f}));
    c.FillRoundedRect(w * 0.14f, h * 0.08f, w * 0.72f, h * 0.16f, 20, Paint::Solid(HexColor(0x4A220C)));
    c.FillEllipse(w * 0.5f, h * 0.42f, w * 0.4f, h * 0.16f, Paint::Radial(HexColor(0xFFF2A8), HexColor(0xF2A81D), {w * 0.5f, h * 0.38f}, w * 0.4f));
    for (int i = 0; i < 5; ++i) {
        // The coins stand at 0.26, 0.38, 0.5, 0.62 and 0.74 of the width, with the odd ones
        // slightly lower.
        const float x = w * (0.26f + 0.12f * static_cast<float>(i));
        c.FillCircle(x, h * 0.36f + (i % 2) * h * 0.04f, w * 0.06f, Paint::Solid(HexColor(0xFFD45A)));
        c.FillRing(x, h * 0.36f + (i % 2) * h * 0.04f, w * 0.04f, w * 0.06f, Paint::Solid(HexColor(0xE08E12)));
    }
    // Drawn last so that the front, starting at 0.46 of the height, hides the lower part of the
    // heap, which reaches 0.58.
    ChestBody(c, w, h, h * 0.46f);
}

// Soft golden rays behind a reward.
void Rays(PixelCanvas& c, const float w, const float h) {
    const float cx = w / 2;
    const float cy = h / 2;
    const float r = w * 0.5f;
    c.FillCircle(cx, cy, r * 0.6f, Paint::Radial(HexColor(0xFFF4C2, 0.9f), HexColor(0xFFE27A, 0.0f), {cx, cy}, r * 0.6f));
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 0.5236 rad make a full turn. Each ray is 0.22 rad wide, so the gaps are
        // a little wider than the rays.
        const float a0 = static_cast<float>(i) * 0.5235988f;
        const float a1 = a0 + 0.22f;
        // The colour fades to nothing at radius r, so the straight outer edge of the triangle does
        // not show.
        c.FillPolygon({{cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)}, {cx + r * std::cos(a1), cy + r * std::sin(a1)}},
                      Paint::Radial(HexColor(0xFFE27A, 0.55f), HexColor(0xFFE27A, 0.0f), {cx, cy}, r));
    }
}

// A white play mark in a rounded frame, for buttons that play a video.
void VideoMark(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(2, 8, w - 4, h - 16, 14, Paint::Solid(HexColor(0xFFFFFF)));
    c.FillPolygon({{w * 0.38f, h * 0.3f}, {w * 0.38f, h * 0.7f}, {w * 0.7f, h * 0.5f}}, Paint::Solid(HexColor(0x52AE3C)));
}

// A red round badge for "x2".
void Badge(PixelCanvas& c, const float w, const float h) {
    c.FillCircle(w / 2, h / 2 + 3, w * 0.46f, Paint::Solid(HexColor(0x9E1F1F)));
    c.FillCircle(w / 2, h / 2, w * 0.46f, Paint::Linear(HexColor(0xFF6B5B), HexColor(0xE0302A), {0, 0}, {0, h}));
    c.FillRing(w / 2, h / 2, w * 0.4f, w * 0.46f, Paint::Solid(HexColor(0xFFFFFF, 0.85f)));
}

// A ring of dots fading round, the waiting indicator.
void Waiting(PixelCanvas& c, const float w, const float h) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        // The first dot gets 0.25 and the last 1.0. The divisor is 7, the last index, not the 8
        // dots.
        const float alpha = 0.25f + 0.75f * static_cast<float>(i) / 7.0f;
        c.FillCircle(w / 2 + w * 0.36f * std::cos(a), h / 2 + h * 0.36f * std::sin(a), w * 0.09f,
                     Paint::Solid(HexColor(0xFFFFFF, alpha)));
    }
}

// Changing a size here scales only the fractional measures of its painter, so the fixed pixel
// offsets need checking too.
constexpr PaintedPicture kPictures[] = {
    {"Reward/Coin", 128, 128, kPixelsPerUnit, kNoBorder, Coin},
    {"Reward/Cash", 160, 100, kPixelsPerUnit, kNoBorder, Cash},
    {"Reward/ChestClosed", 320, 280, kPixelsPerUnit, kNoBorder, ChestClosed},
    {"Reward/ChestOpen", 320, 280, kPixelsPerUnit, kNoBorder, ChestOpen},
    {"Reward/Rays", 256, 256, kPixelsPerUnit, kNoBorder, Rays},
    {"Reward/VideoMark", 96, 80, kPixelsPerUnit, kNoBorder, VideoMark},
    {"Reward/Badge", 112, 112, kPixelsPerUnit, kNoBorder, Badge},
    {"Reward/Waiting", 128, 128, kPixelsPerUnit, kNoBorder, Waiting},
};

} // namespace

void RewardPictures::Register() { RegisterPaintedPictures(kPictures, "reward-pictures 1"); }

} // namespace lumora
