/*
 * Checks how the software renderer copies a textured quad into a frame, one pixel at a time. A
 * picture of two texels is stretched over the 40 x 20 frame, so the colour at a point tells which
 * texel was used. Tests take the quad from Whole, change some of its fields and pass it to Draw,
 * which renders one frame and returns the pixels.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlSoftwareTarget.h"

namespace lumora::test {
namespace {

// A 2 x 1 picture: red on the left, green on the right.
TexturePtr RedGreen() {
    PixelImage image(2, 1);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(1, 0, {0, 255, 0, 255});
    return Texture::FromPixels(std::move(image), "redgreen");
}

class SurfaceBlitterTest : public ::testing::Test {
protected:
    SurfaceBlitterTest() : m_Target(SdlSoftwareTarget::Create(40, 20)), m_Texture(RedGreen()) {}
    // Each call starts a new frame cleared to black, so several draws in one test do not mix. A
    // null clip means none is pushed, and a pushed one is popped before the frame ends.
    PixelImage Draw(const QuadDraw& quad, const RectI* clip = nullptr) {
        IRenderer& r = m_Target->Renderer();
        r.BeginFrame({0, 0, 0, 1});
        if (clip != nullptr) r.PushClip(*clip);
        r.DrawQuad(quad);
        if (clip != nullptr) r.PopClip();
        r.EndFrame();
        return m_Target->Capture();
    }
    QuadDraw Whole() const {
        QuadDraw q;
        // The quad holds a bare pointer; m_Texture keeps the picture alive while it is drawn.
        q.texture = m_Texture.get();
        q.position = {0, 0};
        q.pivot = {0, 0};
        q.size = {40, 20};
        return q;
    }
    std::unique_ptr<SdlSoftwareTarget> m_Target;
    TexturePtr m_Texture;
};

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

TEST_F(SurfaceBlitterTest, AStretchedQuadShowsEachTexelOverItsShare) {
    const PixelImage frame = Draw(Whole());
    EXPECT_EQ(frame.At(0, 0), kRed);
    EXPECT_EQ(frame.At(19, 19), kRed);
    // 40 pixels over 2 texels gives 20 each: columns 0 to 19 are red and 20 to 39 green.
    EXPECT_EQ(frame.At(20, 0), kGreen);
    EXPECT_EQ(frame.At(39, 19), kGreen);
}

TEST_F(SurfaceBlitterTest, FlipSourceRectTintAndClipAreHonoured) {
    QuadDraw flipped = Whole();
    flipped.flipX = true;
    EXPECT_EQ(Draw(flipped).At(5, 5), kGreen);

    QuadDraw rightHalf = Whole();
    // The source is in texels, so this picks the green one alone.
    rightHalf.source = {1, 0, 1, 1};
    EXPECT_EQ(Draw(rightHalf).At(5, 5), kGreen);

    QuadDraw tinted = Whole();
    tinted.tint = {1, 1, 1, 0.5f};
    const Rgba8 half = Draw(tinted).At(5, 5);
    // Half of 255 over black is 127.5, so either rounding passes.
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_EQ(half.g, 0);

    const RectI clip{0, 0, 10, 20};
    const PixelImage clipped = Draw(Whole(), &clip);
    EXPECT_EQ(clipped.At(5, 5), kRed);
    EXPECT_EQ(clipped.At(15, 5), kBlack);
}

TEST_F(SurfaceBlitterTest, AHalfTurnAboutTheCentreSwapsTheSides) {
    QuadDraw turned = Whole();
    // The position moves along with the pivot, so the turned quad still covers the whole frame.
    turned.position = {20, 10};
    turned.pivot = {0.5f, 0.5f};
    turned.rotation = 180;
    const PixelImage frame = Draw(turned);
    EXPECT_EQ(frame.At(5, 10), kGreen);
    EXPECT_EQ(frame.At(35, 10), kRed);
}

TEST_F(SurfaceBlitterTest, AQuadOffTheFrameDrawsNothing) {
    QuadDraw away = Whole();
    away.position = {500, 500};
    const PixelImage frame = Draw(away);
    EXPECT_EQ(frame.At(0, 0), kBlack);
    // A quad that lies wholly outside is not counted either.
    EXPECT_EQ(m_Target->Renderer().Stats().quads, 0);
}

} // namespace
} // namespace lumora::test
