/*
 * Checks the geometry an image hands to the renderer, without drawing anything. Each test sets up
 * a picture, asks for its pieces and compares their place in the rectangle (local) with the part
 * of the picture they show (source). Local coordinates start at the rectangle's centre with y up,
 * while source rows run down from the top of the picture, so vertical checks look mirrored. Radial
 * fills are judged by the alpha of the piece's own texture instead.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/RadialMask.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

// Supplies a plain white sprite whose size differs in width and height, so that a mix-up of the
// two axes shows in the numbers.
class Images : public test::UiScene {
protected:
    // A 100 x 40 picture at 100 pixels per unit (one canvas unit per pixel).
    static SpritePtr Bar(const SpriteBorder border = {}) {
        auto texture = Texture::FromPixels(PixelImage(100, 40, Rgba8{255, 255, 255, 255}), "bar");
        return std::make_shared<Sprite>(texture, RectF{0, 0, 100, 40}, Vec2{0.5f, 0.5f}, 100.0f, border);
    }
};

// The amount is clamped when it is set, not when it is drawn, so the getter already returns the
// clamped value. A filled image at zero yields no piece at all rather than one of zero width.
TEST_F(Images, FillAmountIsClampedToZeroAndOne) {
    Image& image = Picture("gauge", {200, 40});
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    image.SetType(ImageType::Filled);
    EXPECT_TRUE(image.Pieces().empty());
}

// The rectangle is 200 wide and the picture 100 pixels, so a quarter is 50 units of the one and 25
// pixels of the other. Cutting only the rectangle would squeeze the whole picture into the smaller
// piece.
TEST_F(Images, AHorizontalFillCutsTheRectangleAndThePictureAlike) {
    Image& image = Picture("gauge", {200, 40});
    image.SetSprite(Bar());
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    auto pieces = image.Pieces();
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_FLOAT_EQ(pieces[0].local.x, -100.0f);
    EXPECT_FLOAT_EQ(pieces[0].local.width, 50.0f);
    EXPECT_FLOAT_EQ(pieces[0].source.w, 25.0f);

    // From the right the piece keeps its width but ends at x 100, and its source starts at 100 -
    // 25 = 75.
    image.SetFillOrigin(static_cast<int>(FillOrigin::Right));
    pieces = image.Pieces();
    EXPECT_FLOAT_EQ(pieces[0].local.XMax(), 100.0f);
    EXPECT_FLOAT_EQ(pieces[0].source.x, 75.0f);
}

// No origin is set here, so this also holds the default origin of a vertical fill to the bottom.
// Half of 200 units runs from y -100 up to 0.
TEST_F(Images, AVerticalFillFromTheBottomShowsTheBottomOfThePicture) {
    Image& image = Picture("gauge", {40, 200});
    image.SetSprite(Bar());
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillAmount(0.5f);
    const auto pieces = image.Pieces();
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_FLOAT_EQ(pieces[0].local.y, -100.0f);
    EXPECT_FLOAT_EQ(pieces[0].local.height, 100.0f);
    EXPECT_FLOAT_EQ(pieces[0].source.y, 20.0f); // picture rows run down: the lower half starts at row 20
    EXPECT_FLOAT_EQ(pieces[0].source.h, 20.0f);
}

// The sweep function takes offsets from the centre with y up, so (1, 1) is the upper right. The
// mask pixels checked further down count rows from the top, so the same quadrant is found at (90,
// 5).
TEST_F(Images, ARadialSweepKeepsOnlyTheSwept) {
    // A quarter, clockwise from the top: the upper-right quadrant.
    const RadialSweep quarter{0.25f, static_cast<int>(RadialOrigin::Top), true};
    EXPECT_TRUE(InRadialSweep(1.0f, 1.0f, quarter));
    EXPECT_FALSE(InRadialSweep(-1.0f, 1.0f, quarter));
    EXPECT_FALSE(InRadialSweep(1.0f, -1.0f, quarter));
    // The same quarter run the other way covers the upper left.
    const RadialSweep counter{0.25f, static_cast<int>(RadialOrigin::Top), false};
    EXPECT_TRUE(InRadialSweep(-1.0f, 1.0f, counter));

    Image& image = Picture("timer", {100, 40});
    image.SetSprite(Bar());
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(RadialOrigin::Top));
    image.SetFillAmount(0.25f);
    const auto pieces = image.Pieces();
    ASSERT_EQ(pieces.size(), 1U);
    ASSERT_NE(pieces[0].texture, nullptr);
    EXPECT_EQ(pieces[0].texture->Pixels().At(90, 5).a, 255);  // upper right
    EXPECT_EQ(pieces[0].texture->Pixels().At(10, 5).a, 0);    // upper left
    EXPECT_EQ(pieces[0].texture->Pixels().At(90, 35).a, 0);   // lower right
}

// The sprite knows its rectangle before the texture has pixels, but a radial mask is made from
// those pixels, so there is nothing to show yet.
TEST_F(Images, ARadialFillOfAPictureStillToBePaintedShowsNothingUntilItsPixelsCome) {
    const TexturePtr pending = Texture::Pending("timer");
    Image& image = Picture("timer", {100, 40});
    image.SetSprite(std::make_shared<Sprite>(pending, RectF{0, 0, 100, 40}, Vec2{0.5f, 0.5f}, 100.0f, SpriteBorder{}));
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(RadialOrigin::Top));
    image.SetFillAmount(0.25f);
    EXPECT_TRUE(image.Pieces().empty());
    // No setter of the image is called after this update: the next request for pieces has to
    // notice the new pixels by itself. An empty result kept from the first request would fail
    // here.
    pending->Update(PixelImage(100, 40, Rgba8{255, 255, 255, 255}));
    const auto pieces = image.Pieces();
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0].texture->Pixels().At(90, 5).a, 255) << "the mask of the picture that came";
    EXPECT_EQ(pieces[0].texture->Pixels().At(10, 5).a, 0);
}

// The pieces come row by row from the bottom left, which makes index 4 the centre. Its size is
// what the borders leave: 300 - 10 - 10 = 280 by 100 - 5 - 5 = 90.
TEST_F(Images, ASlicedImageKeepsItsBordersUnstretched) {
    Image& image = Picture("panel", {300, 100});
    image.SetSprite(Bar({10, 5, 10, 5}));
    image.SetType(ImageType::Sliced);
    const auto pieces = image.Pieces();
    ASSERT_EQ(pieces.size(), 9U);
    EXPECT_FLOAT_EQ(pieces[0].local.width, 10.0f);  // bottom-left corner
    EXPECT_FLOAT_EQ(pieces[0].local.height, 5.0f);
    EXPECT_FLOAT_EQ(pieces[4].local.width, 280.0f); // centre
    EXPECT_FLOAT_EQ(pieces[4].local.height, 90.0f);
    EXPECT_FLOAT_EQ(pieces[0].source.y, 35.0f);     // the bottom rows of the picture
    // Only the centre goes; the eight border pieces stay.
    image.SetFillCenter(false);
    EXPECT_EQ(image.Pieces().size(), 8U);
}

// Borders of 10 + 10 do not fit in a width of 10, so both are scaled by one half to 5. Left
// unscaled they would overlap.
TEST_F(Images, BordersWiderThanTheRectangleShrinkTogether) {
    Image& image = Picture("pill", {10, 100});
    image.SetSprite(Bar({10, 0, 10, 0}));
    image.SetType(ImageType::Sliced);
    const auto pieces = image.Pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_FLOAT_EQ(pieces[0].local.width, 5.0f);
}

// At 200 pixels per unit the 100 x 40 picture takes half the canvas units it takes at 100, which
// gives 50 x 20.
TEST_F(Images, NativeSizeFollowsTheSpritesPixelsPerUnit) {
    Image& image = Picture("icon", {1, 1});
    auto sprite = Bar();
    sprite->SetPixelsPerUnit(200.0f);
    image.SetSprite(sprite);
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), (Vec2{50.0f, 20.0f}));
}

} // namespace
} // namespace lumora
