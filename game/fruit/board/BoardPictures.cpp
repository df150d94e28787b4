#include "game/fruit/board/BoardPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "game/fruit/board/WordPainter.h"

namespace lumora {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

SpritePtr Finish(PixelImage image, const std::string& name, const float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>(Texture::FromPixels(std::move(image), name), name);
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    return sprite;
}

// A square picture of `size` pixels; `paint(canvas, c)` draws around its centre c.
template <typename Painter>
SpritePtr Square(const int size, const std::string& name, const float pixelsPerUnit, Painter paint) {
    PixelImage image(size, size);
    PixelCanvas canvas(image);
    paint(canvas, static_cast<float>(size) / 2.0f);
    return Finish(std::move(image), name, pixelsPerUnit);
}

// A soft dot with a four-pointed glint: sparks of the merge burst and trails.
SpritePtr Spark() {
    return Square(48, "EffectSpark", 100.0f, [](PixelCanvas& canvas, const float c) {
        canvas.FillCircle(c, c, c - 1.0f, Paint::Radial({1, 1, 1, 0.55f}, kClear, {c, c}, c - 1.0f));
        canvas.FillCapsule({c, 4.0f}, {c, 2.0f * c - 4.0f}, 2.2f,
                           Paint::Radial(kWhite, {1, 1, 1, 0.1f}, {c, c}, c - 4.0f));
        canvas.FillCapsule({4.0f, c}, {2.0f * c - 4.0f, c}, 2.2f,
                           Paint::Radial(kWhite, {1, 1, 1, 0.1f}, {c, c}, c - 4.0f));
        canvas.FillCircle(c, c, 6.0f, Paint::Solid(kWhite));
    });
}

// A small soap bubble: a faint body, a bright rim and a highlight.
SpritePtr Bubble() {
    return Square(48, "EffectBubble", 100.0f, [](PixelCanvas& canvas, const float c) {
        canvas.FillCircle(c, c, c - 3.0f, Paint::Radial({1, 1, 1, 0.08f}, {1, 1, 1, 0.35f}, {c, c}, c - 3.0f));
        canvas.FillRing(c, c, c - 6.0f, c - 2.5f, Paint::Solid({1, 1, 1, 0.9f}));
        canvas.FillEllipse(c - 7.0f, c - 8.0f, 5.0f, 3.5f, Paint::Solid({1, 1, 1, 0.95f}));
    });
}

// The expanding merge ring: a bright band with a soft glow on both sides.
SpritePtr Ring() {
    return Square(256, "EffectRing", 128.0f, [](PixelCanvas& canvas, const float c) {
        canvas.FillRing(c, c, c - 34.0f, c - 2.0f, Paint::Radial(kClear, {1, 1, 1, 0.25f}, {c, c}, c - 2.0f));
        canvas.FillRing(c, c, c - 22.0f, c - 8.0f, Paint::Solid({1, 1, 1, 0.95f}));
        canvas.FillRing(c, c, c - 18.0f, c - 12.0f, Paint::Solid(kWhite));
    });
}

// A round glow that fades to nothing at its edge.
SpritePtr Flash() {
    return Square(256, "EffectFlash", 128.0f, [](PixelCanvas& canvas, const float c) {
        canvas.FillCircle(c, c, c - 1.0f, Paint::Radial({1, 1, 1, 0.9f}, kClear, {c, c}, c - 1.0f));
        canvas.FillCircle(c, c, c * 0.35f, Paint::Radial(kWhite, {1, 1, 1, 0.0f}, {c, c}, c * 0.35f));
    });
}

// Whether (x, y) is inside the five-pointed star centred at (cx, cy).
bool InStar(const float x, const float y, const float cx, const float cy, const float outer, const float inner) {
    std::array<Vec2, 10> points{};
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points[static_cast<std::size_t>(i)] = {cx + r * std::cos(angle), cy - r * std::sin(angle)};
    }
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i];
        const Vec2 b = points[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Coverage of the star by 4 x 4 samples per pixel: smooth edges.
void FillStar(PixelCanvas& canvas, const float cx, const float cy, const float outer, const float inner,
              const Paint& paint) {
    const int left = static_cast<int>(cx - outer) - 1;
    const int right = static_cast<int>(cx + outer) + 1;
    const int top = static_cast<int>(cy - outer) - 1;
    const int bottom = static_cast<int>(cy + outer) + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f;
                    if (InStar(px, py, cx, cy, outer, inner)) ++hits;
                }
            }
            if (hits > 0) {
                const float fx = static_cast<float>(x) + 0.5f;
                const float fy = static_cast<float>(y) + 0.5f;
                canvas.Blend(x, y, paint.At(fx, fy), static_cast<float>(hits) / 16.0f);
            }
        }
    }
}

// The mark that flies to the HUD: a golden star with a white rim on a glow.
SpritePtr Star() {
    return Square(96, "EffectStar", 160.0f, [](PixelCanvas& canvas, const float c) {
        canvas.FillCircle(c, c, c - 1.0f,
                          Paint::Radial({1.0f, 0.95f, 0.6f, 0.6f}, {1.0f, 0.9f, 0.4f, 0.0f}, {c, c}, c - 1.0f));
        FillStar(canvas, c, c + 2.0f, 36.0f, 16.0f, Paint::Solid(kWhite));
        FillStar(canvas, c, c + 2.0f, 30.0f, 13.0f,
                 Paint::Linear({1.0f, 0.93f, 0.35f, 1.0f}, {1.0f, 0.62f, 0.05f, 1.0f}, {c, c - 30.0f}, {c, c + 26.0f}));
        canvas.FillEllipse(c - 7.0f, c - 6.0f, 5.0f, 3.0f, Paint::Solid({1, 1, 1, 0.8f}));
    });
}

// A thin vertical bar that fades at both ends: the aim line.
SpritePtr Line() {
    constexpr int width = 12;
    constexpr int height = 256;
    PixelImage image(width, height);
    PixelCanvas canvas(image);
    canvas.FillRoundedRect(3.0f, 0.0f, 6.0f, static_cast<float>(height), 3.0f,
                           Paint::Linear({1, 1, 1, 0.0f}, {1, 1, 1, 0.85f}, {6.0f, 0.0f}, {6.0f, 40.0f}));
    return Finish(std::move(image), "EffectLine", 100.0f);
}

struct WordLook {
    std::string_view text;
    Color top;
    Color bottom;
    Color outline;
};

// Combo words from a combo of 2 upwards: greener, bluer, warmer, hotter.
constexpr std::array<WordLook, 5> kWords{{
    {"Good!", {0.85f, 1.0f, 0.55f, 1}, {0.25f, 0.78f, 0.2f, 1}, {0.08f, 0.3f, 0.08f, 1}},
    {"Great!", {0.7f, 0.95f, 1.0f, 1}, {0.15f, 0.55f, 0.95f, 1}, {0.05f, 0.18f, 0.42f, 1}},
    {"Excellent!", {1.0f, 0.8f, 1.0f, 1}, {0.7f, 0.3f, 0.95f, 1}, {0.28f, 0.08f, 0.4f, 1}},
    {"Amazing!", {1.0f, 0.95f, 0.5f, 1}, {1.0f, 0.55f, 0.05f, 1}, {0.45f, 0.18f, 0.02f, 1}},
    {"Unbelievable!", {1.0f, 0.85f, 0.7f, 1}, {0.95f, 0.2f, 0.35f, 1}, {0.4f, 0.04f, 0.12f, 1}},
}};

constexpr int kFirstTimes = 2;
constexpr int kLastTimes = 15;

// Words are screen pictures: one canvas unit per pixel at 100 pixels per
// unit, shrunk where a long word would pass this width.
constexpr float kMaxWordWidth = 880.0f;

SpritePtr Word(const std::size_t index) {
    const WordLook& look = kWords[index];
    WordStyle style;
    style.pixelSize = 128;
    style.outlinePixels = 10.0f;
    style.shadowPixels = 8.0f;
    style.top = look.top;
    style.bottom = look.bottom;
    style.outline = look.outline;
    PixelImage image = WordPainter::Paint(look.text, style);
    const float ppu = std::max(100.0f, 100.0f * static_cast<float>(image.Width()) / kMaxWordWidth);
    return Finish(std::move(image), "ComboWord" + std::to_string(index), ppu);
}

SpritePtr Times(const int times) {
    WordStyle style;
    style.pixelSize = 88;
    style.top = {1.0f, 1.0f, 0.8f, 1.0f};
    style.bottom = {1.0f, 0.72f, 0.1f, 1.0f};
    style.outline = {0.5f, 0.15f, 0.02f, 1.0f};
    style.outlinePixels = 7.0f;
    PixelImage image = WordPainter::Paint("x" + std::to_string(times), style);
    const float ppu = static_cast<float>(image.Height()) / 0.9f;
    return Finish(std::move(image), "ComboTimes" + std::to_string(times), ppu);
}

} // namespace

const std::vector<std::string>& BoardPictures::ComboWordNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < kWords.size(); ++i) list.push_back("ComboWord" + std::to_string(i));
        return list;
    }();
    return names;
}

const std::vector<std::string>& BoardPictures::ComboTimesNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int t = kFirstTimes; t <= kLastTimes; ++t) list.push_back("ComboTimes" + std::to_string(t));
        return list;
    }();
    return names;
}

namespace {

// Change whenever an effect picture or a word would come out differently.
constexpr const char* kPainterVersion = "board-pictures 1";

// Words also depend on the glyphs they are drawn from; without glyph pictures
// (or with an unknown source) they are painted every run.
std::string WordVersion() {
    const std::string glyphs = Fonts::Provider().GlyphSource(Fonts::kDefaultFamily, FontStyle::Bold);
    return glyphs.empty() ? std::string() : std::string(kPainterVersion) + "|" + glyphs;
}

} // namespace

const std::vector<std::string>& BoardPictures::EffectNames() {
    static const std::vector<std::string> names{"EffectSpark", "EffectBubble", "EffectRing",
                                                "EffectFlash", "EffectStar",   "EffectLine"};
    return names;
}

void BoardPictures::Register() {
    // Once per sprite cache (tests clear it).
    if (SpriteCache::Has("EffectSpark")) return;
    using Painter = SpritePtr (*)();
    constexpr std::array<Painter, 6> kEffects{Spark, Bubble, Ring, Flash, Star, Line};
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        SpriteCache::RegisterPainter(EffectNames()[i], kEffects[i], kPainterVersion);
    }
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        SpriteCache::RegisterVersionedPainter(ComboWordNames()[i], [i] { return Word(i); }, WordVersion);
    }
    for (int t = kFirstTimes; t <= kLastTimes; ++t) {
        SpriteCache::RegisterVersionedPainter("ComboTimes" + std::to_string(t), [t] { return Times(t); }, WordVersion);
    }
}

std::vector<SpritePtr> BoardPictures::ComboWordSprites() {
    Register();
    std::vector<SpritePtr> sprites;
    for (const auto& name : ComboWordNames()) sprites.push_back(SpriteCache::Get(name));
    return sprites;
}

std::vector<SpritePtr> BoardPictures::ComboTimesSprites() {
    Register();
    std::vector<SpritePtr> sprites;
    for (const auto& name : ComboTimesNames()) sprites.push_back(SpriteCache::Get(name));
    return sprites;
}

} // namespace lumora
