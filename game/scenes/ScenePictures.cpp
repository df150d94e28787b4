#include "game/scenes/ScenePictures.h"

#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "game/art/PaintedPicture.h"

namespace lumora {
namespace {

// World pictures are painted at 40 pixels per unit, HUD pictures at 100
// (one pixel per canvas unit).
constexpr float kWorldPixelsPerUnit = 40.0f;
constexpr float kHudPixelsPerUnit = 100.0f;

// ---- the board ------------------------------------------------------------------------

// The box: a rounded cream panel, lighter at the top, with faint vertical
// bands and a soft white rim.
void Background(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 30, Paint::Linear(HexColor(0xFFF8EC), HexColor(0xFCE3C6), {0, 0}, {0, h}));
    for (float x = 34; x < w - 20; x += 68) {
        c.FillRect(x, 14, 30, h - 28, Paint::Linear(HexColor(0xFFFFFF, 0.16f), HexColor(0xFFFFFF, 0.02f), {0, 0}, {0, h}));
    }
    c.StrokeRoundedRect(0, 0, w, h, 30, 5, Paint::Solid(HexColor(0xFFFFFF, 0.7f)));
}

// The floor: a rounded earthen lip over a darker band with pebbles.
void Ground(PixelCanvas& c, const float w, const float h) {
    c.FillRect(0, 10, w, h - 10, Paint::Linear(HexColor(0xB7794A), HexColor(0x8A5530), {0, 10}, {0, h}));
    c.FillRoundedRect(-10, 0, w + 20, 22, 11, Paint::Linear(HexColor(0xE6AE74), HexColor(0xC98B55), {0, 0}, {0, 22}));
    for (int i = 0; i < 26; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 97.3f, w);
        const float y = 34.0f + std::fmod(static_cast<float>(i) * 23.7f, h - 42.0f);
        c.FillEllipse(x, y, 6.0f + static_cast<float>(i % 3) * 2.0f, 3.5f, Paint::Solid(HexColor(0x6E4124, 0.45f)));
    }
}

// A wall: a rounded post of light wood.
void Wall(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, w / 2, Paint::Linear(HexColor(0xF0C08A), HexColor(0xC68752), {0, 0}, {w, 0}));
    c.FillCapsule({w * 0.35f, w}, {w * 0.35f, h - w}, w * 0.12f, Paint::Solid(HexColor(0xFFFFFF, 0.35f)));
}

// The warning line: red dashes with a faint glow.
void WarningLine(PixelCanvas& c, const float w, const float h) {
    const float mid = h / 2;
    c.FillRect(0, mid - 4, w, 8, Paint::Solid(HexColor(0xFF5A4E, 0.18f)));
    for (float x = 4; x + 14 <= w; x += 26) {
        c.FillCapsule({x + 3, mid}, {x + 15, mid}, 3.2f, Paint::Solid(HexColor(0xF03A2E)));
    }
}

// The aim line: white, fading towards the floor.
void AimLine(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, w / 2, Paint::Linear(HexColor(0xFFFFFF, 0.75f), HexColor(0xFFFFFF, 0.1f), {0, 0}, {0, h}));
}

// ---- the HUD --------------------------------------------------------------------------

// The top bar: an orange band with rounded lower corners and a light top edge.
void TopBar(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, -40, w, h + 40 - 4, 30, Paint::Linear(HexColor(0xFFB04A), HexColor(0xF07F1E), {0, 0}, {0, h}));
    c.StrokeRoundedRect(0, -40, w, h + 40 - 4, 30, 4, Paint::Solid(HexColor(0xC05E10, 0.9f)));
}

// A label backing: dark translucent brown with a light rim (white text reads on it).
void Panel(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 28, Paint::Solid(HexColor(0x5A2A08, 0.62f)));
    c.StrokeRoundedRect(0, 0, w, h, 28, 3, Paint::Solid(HexColor(0xFFFFFF, 0.45f)));
}

// A gauge's track, nine-sliced with rows to stretch between its rounded ends. Dark enough
// under white counter text (WCAG AA, 4.5:1) over the orange top bar and the cream bubble.
void ProgressBack(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 22, Paint::Solid(HexColor(0x5A2A08, 0.85f)));
    c.StrokeRoundedRect(0, 0, w, h, 22, 2, Paint::Solid(HexColor(0xFFFFFF, 0.5f)));
}

// A gauge's fill: a green dark enough under white text; its shine runs along the top edge,
// above the text.
void ProgressFill(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(3, 3, w - 6, h - 6, (h - 6) / 2, Paint::Linear(HexColor(0x2F7D17), HexColor(0x1F620C), {0, 0}, {0, h}));
    c.FillCapsule({h / 2, h * 0.17f}, {w - h / 2, h * 0.17f}, 1.5f, Paint::Solid(HexColor(0xFFFFFF, 0.45f)));
}

// A soft white disc behind the HUD's durian icon.
void DurianRing(PixelCanvas& c, const float w, const float /*h*/) {
    const float r = w / 2;
    c.FillCircle(r, r, r - 2, Paint::Radial(HexColor(0xFFFFFF, 0.85f), HexColor(0xFFE6C2, 0.85f), {r, r}, r));
    c.FillRing(r, r, r - 8, r - 2, Paint::Solid(HexColor(0xC05E10, 0.9f)));
}

// The tutorial band behind the hand.
void TutorialBack(PixelCanvas& c, const float w, const float h) {
    c.FillRoundedRect(0, 0, w, h, 28, Paint::Solid(HexColor(0x7A3E10, 0.24f)));
}

// The pointing hand: a white glove with a dark outline, index finger up.
void Hand(PixelCanvas& c, const float /*w*/, const float /*h*/) {
    const auto shape = [&c](const float grow, const Color color) {
        const Paint paint = Paint::Solid(color);
        c.FillCapsule({58, 26}, {58, 86}, 14 + grow, paint);   // index finger
        c.FillCapsule({30, 112}, {16, 84}, 11 + grow, paint);  // thumb
        c.FillRoundedRect(26 - grow, 78 - grow, 78 + 2 * grow, 66 + 2 * grow, 26 + grow, paint); // palm
        c.FillCapsule({82, 84}, {82, 96}, 12 + grow, paint);   // folded fingers
        c.FillCapsule({100, 92}, {100, 104}, 11 + grow, paint);
    };
    shape(5, HexColor(0x3B2412));
    shape(0, HexColor(0xFFFFFF));
    c.FillCapsule({54, 34}, {54, 60}, 4, Paint::Solid(HexColor(0xE9E2DA)));
}

// Arrows to the left and right over a dotted track: drag sideways.
void TutorialArrows(PixelCanvas& c, const float w, const float h) {
    const float mid = h / 2;
    const auto arrows = [&](const float grow, const Color color) {
        const Paint paint = Paint::Solid(color);
        const float r = 6 + grow;
        c.FillCapsule({14, mid}, {44, mid - 26}, r, paint);
        c.FillCapsule({14, mid}, {44, mid + 26}, r, paint);
        c.FillCapsule({w - 14, mid}, {w - 44, mid - 26}, r, paint);
        c.FillCapsule({w - 14, mid}, {w - 44, mid + 26}, r, paint);
        for (float x = 62; x <= w - 62; x += 30) c.FillCircle(x, mid, 6 + grow, paint);
    };
    arrows(4, HexColor(0x3B2412, 0.85f));
    arrows(0, HexColor(0xFFFFFF));
}

constexpr SpriteBorder kNoBorder{};
constexpr PaintedPicture kPictures[] = {
    {"Board/Background", 406, 608, kWorldPixelsPerUnit, kNoBorder, Background},
    {"Board/Ground", 460, 80, kWorldPixelsPerUnit, kNoBorder, Ground},
    {"Board/Wall", 16, 720, kWorldPixelsPerUnit, kNoBorder, Wall},
    {"Board/WarningLine", 406, 16, kWorldPixelsPerUnit, kNoBorder, WarningLine},
    {"Board/AimLine", 6, 580, kWorldPixelsPerUnit, kNoBorder, AimLine},
    {"Hud/TopBar", 96, 96, kHudPixelsPerUnit, {40, 40, 40, 8}, TopBar},
    {"Hud/Panel", 72, 72, kHudPixelsPerUnit, {32, 32, 32, 32}, Panel},
    {"Hud/ProgressBack", 64, 48, kHudPixelsPerUnit, {22, 22, 22, 22}, ProgressBack},
    {"Hud/ProgressFill", 256, 32, kHudPixelsPerUnit, kNoBorder, ProgressFill},
    {"Hud/DurianRing", 160, 160, kHudPixelsPerUnit, kNoBorder, DurianRing},
    {"Hud/TutorialBack", 72, 72, kHudPixelsPerUnit, {32, 32, 32, 32}, TutorialBack},
    {"Hud/Hand", 128, 160, kHudPixelsPerUnit, kNoBorder, Hand},
    {"Hud/TutorialArrows", 320, 80, kHudPixelsPerUnit, kNoBorder, TutorialArrows},
};

const PaintedPicture* FindPicture(const std::string_view name) {
    for (const PaintedPicture& picture : kPictures) {
        if (name == picture.name) return &picture;
    }
    return nullptr;
}

// Change whenever a board or HUD picture would come out differently.
constexpr const char* kPainterVersion = "scene-pictures 2";

// The box's pictures at the sizes the common screens give them (1080 x 1920, 1080 x 2400,
// 1536 x 2048, 540 x 960), painted into the shipped pictures with the others.
constexpr ScenePictures::ShippedSize kShippedSizes[] = {
    {"Board/Background", 406, 608}, {"Board/Ground", 462, 80}, {"Board/WarningLine", 406, 16}, // 9:16
    {"Board/Background", 316, 608}, {"Board/Ground", 372, 80}, {"Board/WarningLine", 316, 16}, // 9:20
    {"Board/Background", 556, 608}, {"Board/Ground", 612, 80}, {"Board/WarningLine", 556, 16}, // 3:4
};

std::string SizedName(const std::string_view name, const int width, const int height) {
    return std::string(name) + "@" + std::to_string(width) + "x" + std::to_string(height);
}

void RegisterSized(const PaintedPicture& picture, const int width, const int height) {
    RegisterPaintedPicture(picture, width, height, SizedName(picture.name, width, height), kPainterVersion);
}

} // namespace

SpritePtr ScenePictures::PaintForSize(const std::string_view name, const Vec2 worldSize) {
    const PaintedPicture* picture = FindPicture(name);
    if (picture == nullptr) return nullptr;
    const int width = static_cast<int>(std::lround(worldSize.x * picture->pixelsPerUnit));
    const int height = static_cast<int>(std::lround(worldSize.y * picture->pixelsPerUnit));
    if (width < 1 || height < 1) return nullptr;
    const std::string sizedName = SizedName(name, width, height);
    // A painter like the others', so the shipped pictures and the player's cache are read
    // before it paints: a launch at a screen shape seen before paints nothing.
    if (!SpriteCache::Has(sizedName)) RegisterSized(*picture, width, height);
    return SpriteCache::Get(sizedName);
}

void ScenePictures::Register() {
    RegisterPaintedPictures(kPictures, kPainterVersion);
    for (const ShippedSize& size : kShippedSizes) {
        const std::string sizedName = SizedName(size.name, size.width, size.height);
        if (const PaintedPicture* picture = FindPicture(size.name); picture != nullptr && !SpriteCache::Has(sizedName)) {
            RegisterSized(*picture, size.width, size.height);
        }
    }
}

std::span<const ScenePictures::ShippedSize> ScenePictures::ShippedSizes() { return kShippedSizes; }

std::string_view ScenePictures::PainterVersion() { return kPainterVersion; }

} // namespace lumora
