// The gauges and the slider companions: how values outside 0..1 are drawn, the frame-by-frame
// animation and a hidden gauge's jump.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/ui/widgets/Gauges.h"
#include "game/ui/widgets/SliderWidgets.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

// Feeds gauges and slider companions chosen values and reads back the sizes, fill, positions and
// text they produce. The first fixture gives a bar, a column and a filled image one gauge
// component each. Its tests call Initialize before anything else, because that sets the full size
// the later percentages are measured against, and then either set a value at once or start an
// animation and let Play run its frames. The second fixture shares one slider between a percent
// label and a moving marker, which are checked after a single frame.
class GaugeTest : public HudFixture {
protected:
    GaugeTest() {
        // The bar starts at x 30 and the column at y -50, so a gauge that shifted its element
        // while resizing it would fail the position checks below.
        bar = &Element("Bar", {400, 40}, {30, 50});
        gaugeX = &bar->GetObject().AddComponent<GaugeX>();
        gaugeX->gauge = bar;
        column = &Element("Column", {40, 300}, {-30, -50});
        gaugeY = &column->GetObject().AddComponent<GaugeY>();
        gaugeY->gauge = column;
        fill = &Picture("Fill", {100, 100});
        fill->SetType(ImageType::Filled);
        gaugeImage = &fill->GetObject().AddComponent<GaugeImage>();
        gaugeImage->gauge = fill;
    }
    RectTransform* bar = nullptr;
    RectTransform* column = nullptr;
    Image* fill = nullptr;
    GaugeX* gaugeX = nullptr;
    GaugeY* gaugeY = nullptr;
    GaugeImage* gaugeImage = nullptr;
};

TEST_F(GaugeTest, ValuesOutsideTheRangeAreDrawnByEachGaugesRuleAndKeptAsGiven) {
    struct Case {
        float p;
        float width;  // GaugeX: clamped both ways
        float height; // GaugeY: never above full
    };
    gaugeX->Initialize(0.5F);
    gaugeY->Initialize(0.5F);
    EXPECT_FLOAT_EQ(gaugeX->GaugeSize(), 400.0F);
    EXPECT_FLOAT_EQ(gaugeY->GaugeSize(), 300.0F);
    // GaugeX limits the value before scaling, so 1.5 gives 400 and -0.2 gives 0. GaugeY limits
    // only the top, so -0.2 gives 300 * -0.2 = -60. Percentage still returns the raw number in
    // both.
    for (const Case c : {Case{1.5F, 400.0F, 300.0F}, Case{-0.2F, 0.0F, -60.0F}, Case{0.25F, 100.0F, 75.0F}}) {
        gaugeX->UpdateGauge(c.p);
        gaugeY->UpdateGauge(c.p);
        EXPECT_FLOAT_EQ(bar->SizeDelta().x, c.width) << c.p;
        EXPECT_FLOAT_EQ(bar->SizeDelta().y, 40.0F);
        EXPECT_FLOAT_EQ(column->SizeDelta().y, c.height) << c.p;
        EXPECT_FLOAT_EQ(gaugeX->Percentage(), c.p);
        EXPECT_FLOAT_EQ(gaugeY->Percentage(), c.p);
        EXPECT_FLOAT_EQ(bar->AnchoredPosition().x, 30.0F); // stays where it was captured
        EXPECT_FLOAT_EQ(column->AnchoredPosition().y, -50.0F);
    }
    // The last case left the bar 100 wide. Capturing the size again here would give 100 and then
    // 80, instead of 400 and 400 * 0.8 = 320.
    gaugeX->Initialize(0.8F); // the full size is captured once only
    EXPECT_FLOAT_EQ(gaugeX->GaugeSize(), 400.0F);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 320.0F);
}

TEST_F(GaugeTest, AnimationMovesFrameByFrameAndEndsOnTheTarget) {
    gaugeX->Initialize(0.0F);
    gaugeX->GaugeAnimation(1.0F, 1.0F);
    // Starting an animation moves nothing by itself; the first change comes with the next frame.
    EXPECT_FLOAT_EQ(gaugeX->Percentage(), 0.0F);
    Play(0.5F);
    EXPECT_NEAR(gaugeX->Percentage(), 0.5F, 0.03F);
    EXPECT_TRUE(gaugeX->IsAnimating());
    // Together with the first half second this makes 1.1 s, just past the one-second animation, so
    // the end value must be exact.
    Play(0.6F);
    EXPECT_FLOAT_EQ(gaugeX->Percentage(), 1.0F);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 400.0F);
    EXPECT_FALSE(gaugeX->IsAnimating());

    gaugeImage->Initialize(0.2F);
    gaugeImage->GaugeAnimation(0.2F, 0.9F, 0.5F);
    gaugeImage->Initialize(0.4F); // Initialize stops a running animation
    // Twice the length of the animation: had it survived Initialize, the fill would now be 0.9.
    Play(1.0F);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4F);
}

TEST_F(GaugeTest, AHiddenGaugeJumpsStraightToTheEnd) {
    gaugeImage->Initialize(0.1F);
    fill->GetObject().SetActive(false);
    gaugeImage->GaugeAnimation(0.75F, 2.0F);
    // No frame is played after the call, so the end value has to be set inside GaugeAnimation
    // itself.
    EXPECT_FLOAT_EQ(gaugeImage->Percentage(), 0.75F);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75F);
    EXPECT_FALSE(gaugeImage->IsAnimating());
}

} // namespace
} // namespace lumora::test

namespace lumora::test {
namespace {

class SliderWidgetsTest : public HudFixture {
protected:
    SliderWidgetsTest() : slider(Element("Slider", {600, 30}).GetObject().AddComponent<Slider>()) {}
    Slider& slider;
};

TEST_F(SliderWidgetsTest, PercentLabelTruncatesAndTheMarkerRidesAlongAndSpins) {
    auto& percent = slider.GetObject().AddComponent<SliderValue>();
    percent.slider = &slider;
    percent.text = &Label("Percent");
    RectTransform& marker = Element("Marker", {40, 40});
    auto& follow = marker.GetObject().AddComponent<FollowSlider>();
    follow.slider = &slider;
    follow.startPosX = -300.0F;
    follow.endPosX = 300.0F;
    follow.startPosY = 25.0F;
    follow.isRotate = true;

    struct Case {
        float value;
        const char* shown;
        float x;
    };
    // The marker's x runs linearly between its two ends: -300 + 0.999 * 600 = 299.4. The label
    // cuts 99.9 down to 99 instead of rounding up to 100.
    for (const Case c : {Case{0.999F, "99%", 299.4F}, Case{0.0F, "0%", -300.0F}, Case{0.5F, "50%", 0.0F},
                         Case{1.7F, "100%", 300.0F}}) {
        slider.SetValue(c.value); // a slider holds its value within its range
        Frame();
        EXPECT_EQ(percent.text->GetText(), c.shown) << c.value;
        EXPECT_NEAR(marker.AnchoredPosition().x, c.x, 0.01F) << c.value;
        EXPECT_FLOAT_EQ(marker.AnchoredPosition().y, 25.0F);
    }
    // One frame is played for each of the four cases, so adding a case or a frame changes this
    // factor.
    EXPECT_FLOAT_EQ(marker.GetObject().LocalRotation(), 4 * FollowSlider::kSpinPerFrame);
}

} // namespace
} // namespace lumora::test
