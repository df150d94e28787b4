/*
 * Paints the fruit pictures and a badge in code and registers each painter with the sprite cache
 * under a "Fruits/" name. When a registered painter runs, PaintSprite gives it a fresh canvas and
 * wraps the pixels in a sprite with the shape that was also registered. A fruit is built in
 * layers: body, pattern, stem or leaves, then gloss and face, so later calls cover earlier ones.
 * Changing that order changes the picture, and a changed picture needs a new painter version.
 */
#include "game/art/FruitArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/PixelCanvas.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "game/base/FruitTypes.h"

namespace lumora {
namespace {

// The canvas is square, so one value serves as both x and y. Y grows downwards: C minus something
// lies above the centre.
constexpr float C = FruitArt::kSize / 2.0f; // centre
constexpr float R = FruitArt::kBodyRadius;

// Splits 0xRRGGBB into channels from 0 to 1; 0xFF6B6B gives red 1.0 and green and blue 107/255,
// about 0.42. Alpha is separate and not part of the hex value.
Color Rgb(const unsigned hex, const float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, a};
}

// The round body every fruit shares: a soft radial shade, a darker rim and a
// glossy highlight at the upper left, so sizes read as one family.
void Body(PixelCanvas& c, const unsigned light, const unsigned dark, const float radius = R) {
    // This full disc in the dark colour stays visible as the rim, widest at the lower right
    // because the next disc is shifted to the upper left.
    c.FillCircle(C, C, radius, Paint::Solid(Rgb(dark)));
    // The gradient starts at the upper left. The farthest point of this disc is about 1.33 radii
    // from there, just inside the 1.35 reach, so the shading runs across the whole disc.
    c.FillCircle(C - radius * 0.08f, C - radius * 0.1f, radius * 0.93f,
                 Paint::Radial(Rgb(light), Rgb(dark), {C - radius * 0.35f, C - radius * 0.4f}, radius * 1.35f));
}

// Fruits with a shrunken body must pass the same radius here and to Face, or the highlight and
// features drift off the body.
void Gloss(PixelCanvas& c, const float radius = R) {
    c.FillEllipse(C - radius * 0.38f, C - radius * 0.45f, radius * 0.26f, radius * 0.16f,
                  Paint::Solid(Color{1, 1, 1, 0.55f}));
    c.FillCircle(C - radius * 0.12f, C - radius * 0.62f, radius * 0.06f, Paint::Solid(Color{1, 1, 1, 0.6f}));
}

// The position is the leaf's centre and size is half its length. The vein ends at 0.8 of that,
// inside the blade.
void Leaf(PixelCanvas& c, const float x, const float y, const float size, const unsigned colour = 0x4CAF50) {
    c.FillEllipse(x, y, size, size * 0.45f, Paint::Solid(Rgb(colour)));
    c.FillCapsule({x - size * 0.8f, y}, {x + size * 0.8f, y}, 1.5f, Paint::Solid(Rgb(0x2E7D32, 0.8f)));
}

// The foot starts at 0.82 R above the centre, inside the body, so no gap shows. topY is an
// absolute canvas row, not a length: a smaller value makes a longer stem.
void Stem(PixelCanvas& c, const float topY, const unsigned colour = 0x6D4C41) {
    c.FillCapsule({C, C - R * 0.82f}, {C + 10, topY}, 6.0f, Paint::Solid(Rgb(colour)));
}

// Keeps only what lies inside the body circle (patterns are painted past its edge).
void ClipToBody(PixelCanvas& c, const float radius = R) {
    // This erases everything outside the circle, not just the pattern, so stems, crowns and leaves
    // have to be painted afterwards.
    PixelImage& image = c.Image();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Signed distance from the pixel's middle to the circle's edge, negative inside; the
            // 0.5 moves from the pixel's corner to its middle.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - C, static_cast<float>(y) + 0.5f - C) - radius;
            if (d <= -1.0f) continue;
            Rgba8 p = image.At(x, y);
            // Alpha fades over the last pixel inside the edge to avoid a jagged outline. At d =
            // -0.25 an alpha of 200 becomes 50; from d = 0 outwards it becomes 0.
            const float keep = d >= 0.0f ? 0.0f : -d;
            p.a = static_cast<std::uint8_t>(static_cast<float>(p.a) * keep);
            image.Set(x, y, p);
        }
    }
}

// A friendly face, small, low on the body: the same on every fruit.
void Face(PixelCanvas& c, const float radius = R) {
    // The fruits call this last, so seeds, rings and stripes never cover the eyes or mouth.
    const Paint ink = Paint::Solid(Rgb(0x3E2723, 0.85f));
    c.FillCircle(C - radius * 0.22f, C + radius * 0.12f, radius * 0.07f, ink);
    c.FillCircle(C + radius * 0.22f, C + radius * 0.12f, radius * 0.07f, ink);
    c.FillCapsule({C - radius * 0.1f, C + radius * 0.32f}, {C + radius * 0.1f, C + radius * 0.32f}, radius * 0.035f,
                  ink);
    c.FillCircle(C - radius * 0.38f, C + radius * 0.28f, radius * 0.08f, Paint::Solid(Color{1, 0.4f, 0.5f, 0.35f}));
    c.FillCircle(C + radius * 0.38f, C + radius * 0.28f, radius * 0.08f, Paint::Solid(Color{1, 0.4f, 0.5f, 0.35f}));
}

void Cherry(PixelCanvas& c) { // One_1: deep red, long stem, one leaf
    // The body is reduced to leave room for the long stem, whose foot at 0.7 R still lies inside
    // the 0.9 R body.
    Body(c, 0xE53950, 0x8E0E22, R * 0.9f);
    c.FillCapsule({C, C - R * 0.7f}, {C + 30, 6}, 5.0f, Paint::Solid(Rgb(0x558B2F)));
    Leaf(c, C + 52, 22, 26);
    Gloss(c, R * 0.9f);
    Face(c, R * 0.9f);
}

void Strawberry(PixelCanvas& c) { // Two_2: coral red with seeds and a green cap
    Body(c, 0xFF6B6B, 0xC62828);
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) * 2.39996f; // golden angle spreads the seeds evenly
        // The fractional part varies the distance between 0.35 R and 0.8 R, which keeps the seeds
        // off the rim. Seed 0 lies at 0.35 R, seed 1 at about 0.63 R and seed 2 at about 0.46 R.
        const float d = R * (0.35f + 0.45f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f));
        c.FillEllipse(C + std::cos(a) * d, C + std::sin(a) * d, 5, 8, Paint::Solid(Rgb(0xFFE082)));
    }
    // The leaves sit 22 pixels apart but reach 20 to each side, so they overlap into one cap.
    for (int i = -2; i <= 2; ++i) Leaf(c, C + static_cast<float>(i) * 22, C - R * 0.9f, 20, 0x43A047);
    Gloss(c);
    Face(c);
}

void Grape(PixelCanvas& c) { // Three_3: violet, a cluster of berries drawn on the body
    Body(c, 0x9C6ADE, 0x4A148C);
    // Berry centres in units of R. With an outer ring radius of 0.3 the lowest one reaches 0.92 R,
    // so the cluster stays inside the body and needs no clipping.
    const std::array<std::array<float, 2>, 7> berries{{{-0.45f, -0.25f}, {0.0f, -0.45f}, {0.45f, -0.25f},
                                                        {-0.5f, 0.3f}, {0.5f, 0.3f}, {0.0f, 0.62f}, {0.0f, 0.05f}}};
    for (const auto& b : berries) {
        c.FillRing(C + b[0] * R, C + b[1] * R, R * 0.26f, R * 0.3f, Paint::Solid(Rgb(0x6A1B9A, 0.6f)));
    }
    Stem(c, 14, 0x5D4037);
    Gloss(c);
    Face(c);
}

void Tangerine(PixelCanvas& c) { // Four_4: orange with peel pores and a leaf
    Body(c, 0xFFB74D, 0xEF6C00);
    for (int i = 0; i < 22; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        // The square root spreads the pores evenly over the area; a plain fraction would crowd
        // them at the centre. Pore 1 has fraction 0.37 and lands at about 0.52 R.
        const float d = R * 0.85f * std::sqrt(std::fmod(static_cast<float>(i) * 0.37f, 1.0f));
        c.FillCircle(C + std::cos(a) * d, C + std::sin(a) * d, 3, Paint::Solid(Rgb(0xE65100, 0.35f)));
    }
    Stem(c, 16);
    Leaf(c, C + 34, 20, 24);
    Gloss(c);
    Face(c);
}

void Lemon(PixelCanvas& c) { // Five_5: sunny yellow with two pointed tips
    Body(c, 0xFFF176, 0xF9A825);
    // The tips use the body's dark colour, so they merge with the rim instead of looking stuck on.
    c.FillEllipse(C - R * 0.97f, C, 14, 10, Paint::Solid(Rgb(0xF9A825)));
    c.FillEllipse(C + R * 0.97f, C, 14, 10, Paint::Solid(Rgb(0xF9A825)));
    Leaf(c, C + 20, C - R * 0.92f, 22);
    Gloss(c);
    Face(c);
}

void Apple(PixelCanvas& c) { // Six_6: fresh green with a dimple and stem
    Body(c, 0xA5D65A, 0x558B2F);
    // The dimple comes before the stem so that the stem seems to grow out of it.
    c.FillEllipse(C, C - R * 0.78f, R * 0.22f, R * 0.08f, Paint::Solid(Rgb(0x33691E, 0.5f)));
    Stem(c, 8);
    Leaf(c, C - 34, 18, 24, 0x7CB342);
    Gloss(c);
    Face(c);
}

void Peach(PixelCanvas& c) { // Seven_7: blush pink to apricot with a crease
    // Body is not used because the rim has a colour of its own, apart from both gradient colours,
    // and the light comes from the upper right.
    c.FillCircle(C, C, R, Paint::Solid(Rgb(0xF4845F)));
    c.FillCircle(C - R * 0.08f, C - R * 0.1f, R * 0.93f,
                 Paint::Radial(Rgb(0xFFE0B2), Rgb(0xF48FB1), {C + R * 0.3f, C - R * 0.3f}, R * 1.4f));
    c.FillCapsule({C + R * 0.05f, C - R * 0.85f}, {C - R * 0.25f, C + R * 0.1f}, 3.0f,
                  Paint::Solid(Rgb(0xD84315, 0.35f)));
    Leaf(c, C + 30, C - R * 0.9f, 24);
    Gloss(c);
    Face(c);
}

void Pineapple(PixelCanvas& c) { // Eight_8: gold with a diamond pattern and a crown
    Body(c, 0xFFD54F, 0xE09B00);
    for (int i = -3; i <= 3; ++i) {
        const float o = static_cast<float>(i) * R * 0.3f;
        // Each pair of strokes runs along both diagonals of the body's bounding square, shifted
        // sideways in steps of 0.3 R. The ends lie well outside the circle, hence the clipping
        // after the loop.
        c.FillCapsule({C + o - R, C - R}, {C + o + R, C + R}, 2.0f, Paint::Solid(Rgb(0xA66A00, 0.35f)));
        c.FillCapsule({C + o + R, C - R}, {C + o - R, C + R}, 2.0f, Paint::Solid(Rgb(0xA66A00, 0.35f)));
    }
    // Must come before the crown, whose leaves rise to row 2 and would otherwise be cut off.
    ClipToBody(c);
    for (int i = -2; i <= 2; ++i) {
        c.FillCapsule({C, C - R * 0.8f}, {C + static_cast<float>(i) * 18, 2}, 7.0f, Paint::Solid(Rgb(0x2E7D32)));
    }
    Gloss(c);
    Face(c);
}

void Coconut(PixelCanvas& c) { // Nine_9: hairy brown shell with three eyes
    Body(c, 0xA1887F, 0x4E342E);
    for (int i = 0; i < 40; ++i) {
        // The step is about 0.628 radians, a tenth of a turn, so the 40 hairs share ten
        // directions. The varying distance below keeps hairs of one direction apart.
        const float a = static_cast<float>(i) * 0.157f * 4.0f;
        const float d = R * (0.5f + 0.45f * std::fmod(static_cast<float>(i) * 0.618f, 1.0f));
        // The outer end is 10 pixels farther out and turned by 0.1 radian, which gives the hairs a
        // slight slant.
        c.FillCapsule({C + std::cos(a) * d, C + std::sin(a) * d}, {C + std::cos(a + 0.1f) * (d + 10), C + std::sin(a + 0.1f) * (d + 10)},
                      1.2f, Paint::Solid(Rgb(0x3E2723, 0.45f)));
    }
    for (const float dx : {-0.22f, 0.0f, 0.22f}) {
        // The two outer eyes sit 0.066 R lower than the middle one (0.22 times 0.3), forming a
        // shallow arc.
        c.FillCircle(C + dx * R, C - R * 0.55f + std::fabs(dx) * R * 0.3f, R * 0.06f, Paint::Solid(Rgb(0x3E2723)));
    }
    Gloss(c);
    Face(c);
}

void Watermelon(PixelCanvas& c) { // Ten_10: green with dark wavy stripes
    Body(c, 0x81C784, 0x1B5E20);
    for (int i = -3; i <= 3; ++i) {
        const float x = C + static_cast<float>(i) * R * 0.28f;
        for (int s = 0; s < 12; ++s) {
            // Twelve segments of R/6 cover the full height of 2 R.
            const float y0 = C - R + static_cast<float>(s) * R / 6.0f;
            // Segments lean 6 pixels right and left in turn, each starting again from the stripe's
            // own x.
            const float wobble = (s % 2 == 0 ? 1.0f : -1.0f) * 6.0f;
            c.FillCapsule({x, y0}, {x + wobble, y0 + R / 6.0f}, 7.0f, Paint::Solid(Rgb(0x1B5E20, 0.7f)));
        }
    }
    ClipToBody(c);
    Stem(c, 12);
    Gloss(c);
    Face(c);
}

void Durian(PixelCanvas& c) { // Eleven_11: olive gold with a crown of spikes
    // Spikes are painted before the body so that it hides their feet: they run from 0.8 R to 0.99
    // R, and the body ends at 0.88 R.
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * (2.0f * 3.14159265f / 24.0f);
        c.FillCapsule({C + std::cos(a) * R * 0.8f, C + std::sin(a) * R * 0.8f},
                      {C + std::cos(a) * R * 0.99f, C + std::sin(a) * R * 0.99f}, 7.0f, Paint::Solid(Rgb(0x827717)));
    }
    Body(c, 0xE6EE9C, 0x9E9D24, R * 0.88f);
    for (int i = 0; i < 30; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        // Bumps stay within 0.8 R, inside the smaller body; the square root again evens out their
        // density.
        const float d = R * 0.8f * std::sqrt(std::fmod(static_cast<float>(i) * 0.618f, 1.0f));
        c.FillCircle(C + std::cos(a) * d, C + std::sin(a) * d, 6, Paint::Solid(Rgb(0x827717, 0.45f)));
    }
    Gloss(c, R * 0.88f);
    Face(c, R * 0.88f);
}

// Sizes here are fixed pixels, independent of R. The white rim is the 15 pixels between the radii
// 110 and 95.
void FragmentBadge(PixelCanvas& c) { // a small gem with a white rim
    c.FillCircle(C, C, 110, Paint::Solid(Color{1, 1, 1, 1}));
    c.FillCircle(C, C, 95, Paint::Radial(Rgb(0x80D8FF), Rgb(0x0277BD), {C - 30, C - 30}, 140));
    c.FillEllipse(C - 30, C - 35, 28, 16, Paint::Solid(Color{1, 1, 1, 0.6f}));
}

// Every fruit and the badge: a square at the fruits' scale, pivot at its centre.
constexpr SpriteShape kShape{FruitArt::kSize, FruitArt::kSize, Vec2{0.5f, 0.5f}, FruitArt::kPixelsPerUnit, SpriteBorder{}};

SpritePtr PaintSprite(const std::string& name, const std::function<void(PixelCanvas&)>& painter) {
    PixelImage image(kShape.width, kShape.height);
    PixelCanvas canvas(image);
    painter(canvas);
    // The image is moved away here, so all painting through the canvas must be finished by now.
    auto sprite = std::make_shared<Sprite>(Texture::FromPixels(std::move(image), name),
                                           RectF{0, 0, static_cast<float>(kShape.width), static_cast<float>(kShape.height)},
                                           kShape.pivot, kShape.pixelsPerUnit, kShape.border, name);
    return sprite;
}

} // namespace

namespace {
// Change whenever a fruit picture or the badge would come out differently.
constexpr const char* kPainterVersion = "fruit-art 1";
} // namespace

void FruitArt::RegisterPainters() {
    using Painter = void (*)(PixelCanvas&);
    // The order must follow FruitSeriesType, because the index is cast to that enum to form the
    // name. A swapped entry would store a picture under another fruit's name, and a missing one
    // would leave a null pointer.
    static constexpr std::array<Painter, SUM_COUNT> kFruits{Cherry, Strawberry, Grape, Tangerine, Lemon, Apple,
                                                            Peach, Pineapple, Coconut, Watermelon, Durian};
    for (int i = 0; i < SUM_COUNT; ++i) {
        const std::string name = std::string("Fruits/") + FruitSeriesTypeName(static_cast<FruitSeriesType>(i));
        const Painter painter = kFruits[static_cast<std::size_t>(i)];
        // Name and painter are captured by value, as both are locals of this loop pass and the
        // cache may call the lambda after it ends.
        SpriteCache::RegisterPainter(name, [name, painter] { return PaintSprite(name, painter); }, kPainterVersion,
                                     kShape);
    }
    SpriteCache::RegisterPainter(
        "Fruits/FragmentBadge", [] { return PaintSprite("Fruits/FragmentBadge", FragmentBadge); }, kPainterVersion,
        kShape);
}

} // namespace lumora
