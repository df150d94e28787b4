// Every picture of the game painted behind the loading popup comes out as it
// does painted at once: the shape its painter states before painting is the
// shape it paints (layout sees the real size), and a picture painted a band of
// rows a frame adds up to the whole.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/render/Font.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/SpriteCache.h"
#include "game/scenes/GameComponents.h"
#include "game/scenes/ScenePictures.h"

namespace lumora::test {
namespace {

struct Picture {
    RectF rect;
    Vec2 pivot;
    float pixelsPerUnit = 0.0f;
    SpriteBorder border;
    PixelImage pixels;
};

Picture Take(const Sprite& sprite) {
    return {sprite.Rect(), sprite.Pivot(), sprite.PixelsPerUnit(), sprite.Border(), sprite.GetTexture()->Pixels()};
}

bool SamePixels(const PixelImage& a, const PixelImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return true;
}

class DeferredPicturesTest : public ::testing::Test {
protected:
    DeferredPicturesTest() : m_Fonts(ShapingFontProvider::Create()) { Fonts::SetProvider(m_Fonts); }
    ~DeferredPicturesTest() override {
        SpriteCache::Clear();
        Fonts::SetProvider(nullptr);
    }
    // Every painter the game registers, the box's shipped sizes included.
    static void RegisterEveryPainter() {
        SpriteCache::Clear();
        RegisterGameComponents();
        ScenePictures::Register();
    }
    std::shared_ptr<ShapingFontProvider> m_Fonts;
};

TEST_F(DeferredPicturesTest, EveryPicturePaintedBehindTheLoadingPopupIsThePicturePaintedAtOnce) {
    RegisterEveryPainter();
    std::map<std::string, Picture> atOnce;
    for (const std::string& name : SpriteCache::PainterNames()) {
        const SpritePtr sprite = SpriteCache::Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        atOnce.emplace(name, Take(*sprite));
    }
    ASSERT_GT(atOnce.size(), 80u);

    RegisterEveryPainter();
    // An odd budget: bands of a few rows that end anywhere in a picture.
    PaintQueue::Defer(997);
    std::map<std::string, SpritePtr> deferred;
    int waiting = 0;
    for (const auto& [name, whole] : atOnce) {
        const SpritePtr sprite = SpriteCache::Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        deferred.emplace(name, sprite);
        if (!sprite->GetTexture()->IsPending()) continue; // no stated shape: painted when asked
        ++waiting;
        EXPECT_EQ(sprite->Rect(), whole.rect) << name << ": the shape stated is not the shape painted";
        EXPECT_EQ(sprite->Pivot(), whole.pivot) << name;
        EXPECT_EQ(sprite->PixelsPerUnit(), whole.pixelsPerUnit) << name;
        EXPECT_EQ(sprite->Border(), whole.border) << name;
    }
    EXPECT_GT(waiting, 70) << "the fruits, the board, the HUD and the popups wait";
    for (int frame = 0; frame < 100000 && PaintQueue::Count() > 0; ++frame) static_cast<void>(PaintQueue::Pump());
    ASSERT_EQ(PaintQueue::Count(), 0u);

    for (const auto& [name, sprite] : deferred) {
        ASSERT_FALSE(sprite->GetTexture()->IsPending()) << name;
        const Picture& whole = atOnce.at(name);
        EXPECT_EQ(sprite->Rect(), whole.rect) << name;
        EXPECT_TRUE(SamePixels(sprite->GetTexture()->Pixels(), whole.pixels)) << name << " came out otherwise";
    }
}

} // namespace
} // namespace lumora::test
