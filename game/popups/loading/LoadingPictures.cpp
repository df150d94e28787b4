#include "game/popups/loading/LoadingPictures.h"

#include <cmath>

#include "engine/render/PixelCanvas.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

constexpr float kHudPixelsPerUnit = 100.0f;
constexpr SpriteBorder kNoBorder{};

// The bar's groove: a sunken toasted pill with a pale inside.
void BarTrack(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, h / 2, Paint::Solid(HexColor(0xB8602A)));
    c.FillRoundedRect(5, 5, w - 10, h - 10, h / 2 - 5, Paint::Solid(HexColor(0xF6DDBF)));
    c.FillRoundedRect(5, 5, w - 10, 8, 4, Paint::Solid(HexColor(0x000000, 0.10f)));
}

// The bar's fill: the green of the buttons with a gloss stripe; cut to the
// fill amount, so its rounded end shows only when full.
void BarFill(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(5, 5, w - 10, h - 10, h / 2 - 5,
                      Paint::Linear(HexColor(0x9BE064), HexColor(0x52AE3C), {0, 0}, {0, h}));
    c.FillRoundedRect(16, 10, w - 32, 8, 4, Paint::Solid(HexColor(0xFFFFFF, 0.35f)));
}

// Eight dots around a circle, fading round the turn.
void Spinner(PixelCanvas& c, const float w, const float h) {
    const float ring = w * 0.36f;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.7853982f;
        const float alpha = 0.25f + 0.75f * static_cast<float>(i) / 7.0f;
        c.FillCircle(w / 2 + ring * std::cos(angle), h / 2 + ring * std::sin(angle), w * 0.085f,
                     Paint::Solid(HexColor(0xF08A2E, alpha)));
    }
}

constexpr PaintedPicture kPictures[] = {
    {"Loading/BarTrack", 640, 56, kHudPixelsPerUnit, kNoBorder, BarTrack},
    {"Loading/BarFill", 640, 56, kHudPixelsPerUnit, kNoBorder, BarFill},
    {"Loading/Spinner", 128, 128, kHudPixelsPerUnit, kNoBorder, Spinner},
};

} // namespace

void LoadingPictures::Register() { RegisterPaintedPictures(kPictures, "loading-pictures 1"); }

} // namespace lumora
