/*
 * Fetches the sprite of every fruit type by name and samples single pixels to check its shape,
 * size and colour, copying each picture into one wide sheet that is written out only on request.
 * The painters are registered first, since the cache is then asked for the pictures by name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"
#include "game/art/FruitArt.h"
#include "game/base/FruitTypes.h"

namespace lumora {
namespace {

TEST(FruitArtTest, EveryFruitIsARoundOpaqueBodyOfItsOwnColour) {
    FruitArt::RegisterPainters();
    std::set<std::uint32_t> centres;
    PixelImage sheet(FruitArt::kSize * SUM_COUNT, FruitArt::kSize);
    for (int i = 0; i < SUM_COUNT; ++i) {
        const std::string name = "Fruits/" + FruitSeriesTypeName(static_cast<FruitSeriesType>(i));
        const SpritePtr sprite = SpriteCache::Get(name);
        ASSERT_TRUE(sprite) << name;
        const PixelImage& px = sprite->GetTexture()->Pixels();
        EXPECT_EQ(px.At(FruitArt::kSize / 2, FruitArt::kSize / 2 + 60).a, 255) << name << " body is opaque";
        EXPECT_EQ(px.At(2, FruitArt::kSize - 3).a, 0) << name << " corners stay clear";
        const float worldDiameter = 2.0f * FruitArt::kBodyRadius / sprite->PixelsPerUnit();
        EXPECT_FLOAT_EQ(worldDiameter, 2.0f) << "the body matches a collider of radius 1";
        // Sample off the face, where the body colour shows.
        const Rgba8 c = px.At(FruitArt::kSize / 2 + 70, FruitArt::kSize / 2 - 20);
        // Division by 32 leaves 8 steps per channel, so near colours fall together: 200 and 210
        // both give 6, while 230 gives 7. The three results are packed into one number for the
        // set.
        centres.insert((static_cast<std::uint32_t>(c.r) / 32 << 16) | (static_cast<std::uint32_t>(c.g) / 32 << 8) |
                       (static_cast<std::uint32_t>(c.b) / 32));
        for (int y = 0; y < FruitArt::kSize; ++y)
            for (int x = 0; x < FruitArt::kSize; ++x) sheet.Set(i * FruitArt::kSize + x, y, px.At(x, y));
    }
    EXPECT_GE(centres.size(), 9u) << "sizes are told apart by colour at a glance";
    // The variable holds the output path; without it this test installs no codec and writes
    // nothing.
    if (const char* out = std::getenv("LUMORA_ART_SHEET")) {
        SdlImageCodec::Install();
        ImageCodec::EncodePng(out, sheet);
    }
}

} // namespace
} // namespace lumora
