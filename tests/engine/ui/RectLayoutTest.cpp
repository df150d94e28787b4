/*
 * Checks where elements end up on screen, and how large the canvas is, for given anchors, pivots
 * and screen sizes. Two tables drive parameterised tests: one places a child in a fixed parent,
 * the other resizes the screen and reads the canvas scale and size. The remaining tests change the
 * screen, the object's position, its parent or the parent's scale and check that the anchored
 * position and the screen rectangle still agree.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

// One row of the placement table. Anchors are fractions of the parent's rectangle, sizeDelta is
// added to the span between them, and anchoredPosition moves the pivot away from the anchor point.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    UiRect expected; // screen pixels, y up
};

class RectOfAnElement : public test::UiScene, public ::testing::WithParamInterface<RectCase> {};

// The parent is 400 x 200 at the screen centre: x 340..740, y 860..1060.
TEST_P(RectOfAnElement, FollowsItsAnchorsPivotAndOffsets) {
    const RectCase c = GetParam();
    RectTransform& parent = Element("parent", {400.0f, 200.0f});
    RectTransform& child = Element("child", {}, {}, &parent.GetObject());
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    const UiRect r = child.ScreenRect();
    // The row's name is added to the failure message because the four checks look alike for each
    // row.
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.name;
}

// Two rows worked through. Top-right corner: the anchor is at (740, 1060), the offset puts the
// pivot at (730, 1040), and since the pivot is the top-right corner, taking off the size gives
// (630, 990). Middle half: the anchors span x 440..640, so the width is 200 + 0; the left pivot
// moves by 5 to 445, and a height of 20 centred on 960 starts at 950.
INSTANTIATE_TEST_SUITE_P(
    Table, RectOfAnElement,
    ::testing::Values(
        RectCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        RectCase{"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {350, 880, 100, 50}},
        RectCase{"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {630, 990, 100, 50}},
        RectCase{"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {350, 880, 380, 160}},
        RectCase{"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {340, 1030, 400, 30}},
        RectCase{"middle half, left pivot", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 20}, {5, 0},
                 {445, 950, 200, 20}}));

// One row of the scaling table, against a 1080 x 1920 reference. A match of 0 follows the width
// and 1 the height; the canvas size is the screen size divided by the scale.
struct CanvasCase {
    int screenWidth, screenHeight;
    float match;
    float scale;
    Vec2 canvasSize;
    // The default lets rows that test match leave the mode out.
    CanvasScreenMatch screenMatch = CanvasScreenMatch::MatchWidthOrHeight;
};

class CanvasOnAScreen : public test::UiScene, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasOnAScreen, ScalesFromThePortraitReference) {
    const CanvasCase c = GetParam();
    // Set before the scale is read, since the scale depends on the screen size.
    Screen::SetSize(c.screenWidth, c.screenHeight);
    Canvas& canvas = *m_Canvas->GetComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(c.match);
    canvas.SetScreenMatch(c.screenMatch);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    const Vec2 size = RectTransform::Of(*m_Canvas)->Size();
    // Looser than the scale's tolerance because the table rounds sizes to two decimals.
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);
}

// With match 0.5 on 2160 x 1920 the ratios 2 and 1 blend geometrically: sqrt(2 * 1) = 1.4142, not
// 1.5. On 1536 x 2048 the ratios are 1.4222 and 1.0667; Expand takes the smaller and Shrink the
// larger.
INSTANTIATE_TEST_SUITE_P(Table, CanvasOnAScreen,
                         ::testing::Values(CanvasCase{1080, 1920, 0.0f, 1.0f, {1080, 1920}},
                                           CanvasCase{540, 960, 0.0f, 0.5f, {1080, 1920}},
                                           CanvasCase{1080, 2400, 0.0f, 1.0f, {1080, 2400}},
                                           CanvasCase{1080, 2400, 1.0f, 1.25f, {864, 1920}},
                                           CanvasCase{2160, 1920, 0.5f, 1.4142135f, {1527.35f, 1357.64f}},
                                           // Expand keeps the whole reference on a tall and on a squat screen.
                                           CanvasCase{1080, 2400, 0.5f, 1.0f, {1080, 2400}, CanvasScreenMatch::Expand},
                                           CanvasCase{1536, 2048, 0.5f, 1.0666667f, {1440, 1920}, CanvasScreenMatch::Expand},
                                           CanvasCase{1536, 2048, 0.5f, 1.4222222f, {1080, 1440}, CanvasScreenMatch::Shrink}));

class ElementPlacement : public test::UiScene {};

TEST_F(ElementPlacement, ACornerElementFollowsTheCornerWhenTheScreenGrows) {
    RectTransform& badge = Element("badge", {100, 100});
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({-20, -20});
    Screen::SetSize(1080, 2400);
    m_Scene.Frame(0.016f);
    const UiRect r = badge.ScreenRect();
    // The corner moved from (1080, 1920) to (1080, 2400), and the badge stays 20 inside it on both
    // axes.
    EXPECT_NEAR(r.XMax(), 1060.0f, 1e-3f);
    EXPECT_NEAR(r.YMax(), 2380.0f, 1e-3f);
    EXPECT_EQ(badge.AnchoredPosition(), (Vec2{-20, -20}));
}

TEST_F(ElementPlacement, MovingTheObjectDirectlyBecomesItsAnchoredPosition) {
    RectTransform& icon = Element("icon", {50, 50});
    icon.SetAnchors({0, 0}, {0, 0}); // bottom-left of the canvas: (0, 0) on screen
    icon.GetObject().SetPosition({300.0f, 400.0f, 0.0f});
    // With the anchor at the screen's origin, the anchored position equals the position that was
    // set.
    EXPECT_EQ(icon.AnchoredPosition(), (Vec2{300.0f, 400.0f}));
}

TEST_F(ElementPlacement, AnElementKeepsItsAnchoredPositionUnderANewParent) {
    RectTransform& left = Element("left", {200, 200}, {-300, 0});
    RectTransform& right = Element("right", {200, 200}, {300, 0});
    RectTransform& dot = Element("dot", {10, 10}, {20, 0}, &left.GetObject());
    dot.GetObject().SetParent(&right.GetObject(), false);
    EXPECT_EQ(dot.AnchoredPosition(), (Vec2{20, 0}));
    // Centre 540, plus 300 for the new parent, plus the unchanged offset of 20.
    EXPECT_NEAR(dot.ScreenRect().Center().x, 540.0f + 300.0f + 20.0f, 1e-3f);
}

TEST_F(ElementPlacement, AScaledParentScalesItsChildrenOnScreen) {
    RectTransform& panel = Element("panel", {200, 200});
    RectTransform& child = Element("child", {100, 100}, {50, 0}, &panel.GetObject());
    panel.GetObject().SetLocalScale({0.5f, 0.5f, 1.0f});
    const UiRect r = child.ScreenRect();
    EXPECT_NEAR(r.width, 50.0f, 1e-3f);
    // The parent's scale halves the child's offset as well as its size: 50 * 0.5 = 25.
    EXPECT_NEAR(r.Center().x, 540.0f + 25.0f, 1e-3f);
}

} // namespace
} // namespace lumora
