#include <gtest/gtest.h>

#include "engine/render/PixelCanvas.h"

namespace lumora::test {
namespace {

TEST(PixelCanvasTest, ACircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
    PixelImage image(40, 40);
    PixelCanvas canvas(image);
    canvas.FillCircle(20, 20.5f, 10.5f, Paint::Solid({1, 0, 0, 1}));
    EXPECT_EQ(image.At(20, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 2).a, 0);
    // Pixel centres: 29.5 lies half a pixel inside the rim, 30.5 on it, 31.5 outside.
    EXPECT_EQ(image.At(29, 20).a, 255);
    EXPECT_NEAR(image.At(30, 20).a, 128, 1);
    EXPECT_EQ(image.At(31, 20).a, 0);
    // The colour stays pure on the soft edge; only its alpha falls.
    EXPECT_EQ(image.At(30, 20).r, 255);
}

TEST(PixelCanvasTest, APolygonFillsItsInsideOnlyEvenWhereItFoldsIn) {
    // A "V" notch: the notch between the two arms stays clear.
    PixelImage image(40, 40);
    PixelCanvas canvas(image);
    canvas.FillPolygon({{0, 0}, {20, 20}, {40, 0}, {40, 40}, {0, 40}}, Paint::Solid({0, 0, 1, 1}));
    EXPECT_EQ(image.At(20, 35).a, 255); // below the notch
    EXPECT_EQ(image.At(20, 5).a, 0);    // in the notch
    EXPECT_EQ(image.At(36, 5).a, 255);  // in the right arm
    canvas.FillPolygon({{1, 1}, {2, 2}}, Paint::Solid({1, 0, 0, 1})); // not a polygon: nothing
    EXPECT_EQ(image.At(20, 5).a, 0);
}

TEST(PixelCanvasTest, ShapesKeepToTheirBounds) {
    struct Case {
        const char* name;
        void (*paint)(PixelCanvas&);
        int insideX, insideY, outsideX, outsideY;
    };
    const Case cases[] = {
        {"ellipse", [](PixelCanvas& c) { c.FillEllipse(20, 20, 15, 5, Paint::Solid({1, 1, 1, 1})); }, 33, 20, 20, 28},
        {"rounded rect corner cut", [](PixelCanvas& c) { c.FillRoundedRect(5, 5, 30, 30, 10, Paint::Solid({1, 1, 1, 1})); }, 20, 6, 5, 5},
        {"ring hole", [](PixelCanvas& c) { c.FillRing(20, 20, 8, 12, Paint::Solid({1, 1, 1, 1})); }, 30, 20, 20, 20},
        {"stroke hollow", [](PixelCanvas& c) { c.StrokeRoundedRect(5, 5, 30, 30, 4, 3, Paint::Solid({1, 1, 1, 1})); }, 6, 20, 20, 20},
        {"capsule", [](PixelCanvas& c) { c.FillCapsule({5, 20}, {35, 20}, 3, Paint::Solid({1, 1, 1, 1})); }, 20, 21, 20, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image(40, 40);
        PixelCanvas canvas(image);
        c.paint(canvas);
        EXPECT_EQ(image.At(c.insideX, c.insideY).a, 255);
        EXPECT_EQ(image.At(c.outsideX, c.outsideY).a, 0);
    }
}

TEST(PixelCanvasTest, GradientsRunFromTheirFirstColourToTheirSecond) {
    const Paint linear = Paint::Linear({0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0}, {10, 0});
    EXPECT_FLOAT_EQ(linear.At(-5, 3).r, 0.0f);
    EXPECT_FLOAT_EQ(linear.At(5, 3).r, 0.5f);
    EXPECT_FLOAT_EQ(linear.At(20, 3).r, 1.0f);
    const Paint radial = Paint::Radial({1, 0, 0, 1}, {0, 0, 1, 1}, {10, 10}, 10);
    EXPECT_FLOAT_EQ(radial.At(10, 10).r, 1.0f);
    EXPECT_FLOAT_EQ(radial.At(20, 10).b, 1.0f);
}

TEST(PixelCanvasTest, HalfTransparentPaintBlendsOverWhatIsThere) {
    PixelImage image(4, 4, {0, 0, 255, 255});
    PixelCanvas canvas(image);
    canvas.FillRect(0, 0, 4, 4, Paint::Solid({1, 0, 0, 0.5f}));
    const Rgba8 px = image.At(1, 1);
    EXPECT_NEAR(px.r, 128, 1);
    EXPECT_NEAR(px.b, 127, 1);
    EXPECT_EQ(px.a, 255);
    // Over a transparent picture the colour stays pure and only alpha is partial.
    PixelImage clear(4, 4);
    PixelCanvas(clear).FillRect(0, 0, 4, 4, Paint::Solid({1, 0, 0, 0.5f}));
    EXPECT_EQ(clear.At(1, 1), (Rgba8{255, 0, 0, 128}));
}

} // namespace
} // namespace lumora::test
