/*
 * Checks that SpriteCache runs a registered painter only when its sprite is first asked for, hands
 * out the same sprite afterwards and answers null for an unknown name; the cache is static, so the
 * fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteCache.h"

namespace lumora::test {
namespace {

class SpriteCacheTest : public ::testing::Test {
protected:
    ~SpriteCacheTest() override { SpriteCache::Clear(); }
};

TEST_F(SpriteCacheTest, APainterRunsOnceOnFirstUse) {
    int painted = 0;
    SpriteCache::RegisterPainter("dot", [&] {
        ++painted;
        return Sprite::Create(Texture::FromPixels(PixelImage(4, 4, {1, 2, 3, 255})), "dot");
    });
    EXPECT_EQ(painted, 0);
    const SpritePtr first = SpriteCache::Get("dot");
    const SpritePtr second = SpriteCache::Get("dot");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(painted, 1);
    // 4 pixels at 100 pixels per unit.
    EXPECT_EQ(first->WorldSize().x, 0.04f);
}

TEST_F(SpriteCacheTest, AnUnknownNameAnswersNothing) {
    EXPECT_EQ(SpriteCache::Get("no_such_sprite_anywhere"), nullptr);
    EXPECT_FALSE(SpriteCache::Has("no_such_sprite_anywhere"));
}

} // namespace
} // namespace lumora::test
