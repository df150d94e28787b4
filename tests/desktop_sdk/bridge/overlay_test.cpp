// What the stand-in draws over the game: nothing while idle, a full-frame
// cover while an advert shows, the native card inside its rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "desktop_sdk/bridge/SdkOverlay.h"
#include "engine/render/IRenderer.h"
#include "tests/desktop_sdk/bridge/SdkFixture.h"

namespace lumora::desktop::test {
namespace {

// Counts the drawing calls and keeps the filled rectangles as they were asked for. Clips are
// ignored, so a fill that relies on a clip to stay inside its area is recorded at full size.
class RecordingRenderer final : public IRenderer {
public:
    [[nodiscard]] int Width() const override { return 540; }
    [[nodiscard]] int Height() const override { return 960; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawQuad(const QuadDraw&) override { ++draws; }
    // Fills alone are kept as rectangles; quads, lines and text only raise the count.
    void FillRect(const RectF& rect, Color) override {
        ++draws;
        rects.push_back(rect);
    }
    void DrawLine(Vec2, Vec2, Color, float) override { ++draws; }
    float DrawText(const TextRun&) override {
        ++draws;
        return 0.0f;
    }
    void PushClip(const RectI&) override {}
    void PopClip() override {}

    int draws = 0;
    std::vector<RectF> rects;
};

using OverlayTest = SdkFixture;

TEST_F(OverlayTest, AnIdleStandInDrawsNothing) {
    RecordingRenderer renderer;
    DrawSdkOverlay(renderer, *sdk);
    EXPECT_EQ(renderer.draws, 0);
}

TEST_F(OverlayTest, AShownAdvertCoversTheWholeFrameFirst) {
    Make({{"adverts.loadDelay", 0.0}});
    Wrapper().loadInterstitial("IV");
    Advance(kFrame);
    Wrapper().showInterstitial("IV", "Compound", "");
    RecordingRenderer renderer;
    DrawSdkOverlay(renderer, *sdk);
    ASSERT_FALSE(renderer.rects.empty());
    // The first fill must match the renderer's Width and Height. Anything filled before it would
    // be hidden by the cover.
    EXPECT_EQ(renderer.rects[0], (RectF{0, 0, 540, 960}));
}

TEST_F(OverlayTest, TheNativeCardIsDrawnInsideItsRectangle) {
    Make({{"adverts.loadDelay", 0.0}});
    Wrapper().loadNative("NA");
    Advance(kFrame);
    Wrapper().showNative("NA", 40, 600, 400, 150);
    RecordingRenderer renderer;
    DrawSdkOverlay(renderer, *sdk);
    ASSERT_FALSE(renderer.rects.empty());
    // The right edge is 40 + 400 = 440 and the bottom 600 + 150 = 750.
    for (const RectF& r : renderer.rects) {
        EXPECT_GE(r.x, 40.0f);
        EXPECT_GE(r.y, 600.0f);
        EXPECT_LE(r.x + r.w, 440.0f);
        EXPECT_LE(r.y + r.h, 750.0f);
    }
}

} // namespace
} // namespace lumora::desktop::test
