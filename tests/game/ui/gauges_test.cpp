// The gauges: how values outside 0..1 are drawn, the frame-by-frame
// animation and a hidden gauge's jump.
#include <gtest/gtest.h>

#include "game/ui/widgets/Gauges.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

class GaugeTest : public HudFixture {
protected:
    GaugeTest() {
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
    gaugeX->Initialize(0.8F); // the full size is captured once only
    EXPECT_FLOAT_EQ(gaugeX->GaugeSize(), 400.0F);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 320.0F);
}

TEST_F(GaugeTest, AnimationMovesFrameByFrameAndEndsOnTheTarget) {
    gaugeX->Initialize(0.0F);
    gaugeX->GaugeAnimation(1.0F, 1.0F);
    EXPECT_FLOAT_EQ(gaugeX->Percentage(), 0.0F);
    Play(0.5F);
    EXPECT_NEAR(gaugeX->Percentage(), 0.5F, 0.03F);
    EXPECT_TRUE(gaugeX->IsAnimating());
    Play(0.6F);
    EXPECT_FLOAT_EQ(gaugeX->Percentage(), 1.0F);
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 400.0F);
    EXPECT_FALSE(gaugeX->IsAnimating());

    gaugeImage->Initialize(0.2F);
    gaugeImage->GaugeAnimation(0.2F, 0.9F, 0.5F);
    gaugeImage->Initialize(0.4F); // Initialize stops a running animation
    Play(1.0F);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4F);
}

TEST_F(GaugeTest, AHiddenGaugeJumpsStraightToTheEnd) {
    gaugeImage->Initialize(0.1F);
    fill->GetObject().SetActive(false);
    gaugeImage->GaugeAnimation(0.75F, 2.0F);
    EXPECT_FLOAT_EQ(gaugeImage->Percentage(), 0.75F);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75F);
    EXPECT_FALSE(gaugeImage->IsAnimating());
}

} // namespace
} // namespace lumora::test
