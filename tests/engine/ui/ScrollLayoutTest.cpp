/*
 * Checks UI layout and scrolling by building small element trees in a test scene and reading back
 * the resulting rectangles. The grid case asks for its layout directly, while the fitter and
 * scroll cases advance the scene in fixed steps and look at what the components did. The scroll
 * cases share a fixture that drives pointer input through the inherited press and release helpers.
 * Those helpers run a frame themselves, so a gesture lasts two frames longer than its moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

// Layout uses the metrics-only font service: each character is half the size wide.
namespace lumora {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class CountingFitter : public ContentSizeFitter {
public:
    int changes = 0;

protected:
    void OnRectSizeChanged() override { ++changes; }
};

class ScrollLayout : public test::UiScene {};

TEST_F(ScrollLayout, AGridFillsColumnsFromTheTopLeftAndSizesItselfToThem) {
    RectTransform& content = Element("content", {0, 0});
    auto& grid = content.GetObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.rows = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(&Element("cell", {1, 1}, {}, &content.GetObject()));
    cells[1]->GetObject().SetActive(false); // skipped
    grid.SetLayout();
    // Five active cells in columns of two need three columns, the last one half full.
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(cells[0]->AnchoredPosition(), (Vec2{0, 0}));
    // With cell 1 out, cell 2 takes the second slot: one row down, 50 high plus a gap of 5.
    EXPECT_EQ(cells[2]->AnchoredPosition(), (Vec2{0, -55}));
    EXPECT_EQ(cells[3]->AnchoredPosition(), (Vec2{110, 0}));
    EXPECT_EQ(cells[5]->AnchoredPosition(), (Vec2{220, 0}));
    EXPECT_EQ(cells[5]->Size(), (Vec2{100, 50}));
    // Gaps count only between cells: 3 * 100 + 2 * 10 = 320 wide and 2 * 50 + 5 = 105 high.
    EXPECT_EQ(content.Size(), (Vec2{320, 105}));
}

TEST_F(ScrollLayout, AFitterSizesItsLabelAndReportsOnlyRealChanges) {
    Object& o = Element("label", {10, 10}).GetObject();
    auto& label = o.AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("abcd");
    auto& fitter = o.AddComponent<CountingFitter>();
    fitter.horizontalFit = FitMode::PreferredSize;
    m_Scene.Frame(kFrame);
    // The second frame has nothing new to fit, so the count below must stay at 1.
    m_Scene.Frame(kFrame);
    EXPECT_EQ(RectTransform::Of(o)->Size(), (Vec2{40, 10}));
    EXPECT_EQ(fitter.changes, 1);
    label.SetText("abcdef");
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(RectTransform::Of(o)->Size().x, 60.0f);
    EXPECT_EQ(fitter.changes, 2);
    // Releasing the fit keeps the last width of 60; it does not shrink to the 10 that "a" would
    // need.
    fitter.horizontalFit = FitMode::Unconstrained;
    label.SetText("a");
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(RectTransform::Of(o)->Size().x, 60.0f);
    EXPECT_EQ(fitter.changes, 2);
}

class Scrolling : public test::UiScene {
protected:
    // A 300-wide view over 1000-wide content.
    Scrolling() {
        Object& view = Element("view", {300, 200}).GetObject();
        view.AddComponent<Image>();
        m_Content = &Element("content", {1000, 200}, {}, &view);
        // With anchors and pivot at the top left, the anchored x is 0 at the start and 300 - 1000
        // = -700 at the far end.
        m_Content->SetAnchors({0, 1}, {0, 1});
        m_Content->SetPivot({0, 1});
        m_Scroll = &view.AddComponent<ScrollRect>();
        m_Scroll->content = m_Content;
    }
    void Drag(const float dx, const int frames) {
        Vec2 at{540, 960};
        Press(at);
        for (int i = 0; i < frames; ++i) {
            at.x += dx;
            Input::FeedMove(at.x, 1920.0f - at.y);
            m_Scene.Frame(kFrame);
        }
        Release(at);
    }
    RectTransform* m_Content = nullptr;
    ScrollRect* m_Scroll = nullptr;
};

TEST_F(Scrolling, ADragMovesTheContentWithinRangeAndItGlidesOnSlowing) {
    Drag(-20.0f, 5);
    const float released = m_Content->AnchoredPosition().x;
    EXPECT_LT(released, -50.0f);
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().y, 0.0f);
    m_Scene.Frame(kFrame);
    const float glided = m_Content->AnchoredPosition().x;
    EXPECT_LT(glided, released);
    for (int i = 0; i < 600; ++i) m_Scene.Frame(kFrame);
    EXPECT_GE(m_Content->AnchoredPosition().x, -700.0f);
    EXPECT_FLOAT_EQ(m_Scroll->Velocity().x, 0.0f);

    // Twenty steps of 100 ask for 2000 units, far more than the 700 available, so the position
    // must stop at 0.
    Drag(+100.0f, 20); // far past the start
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().x, 0.0f);
}

TEST_F(Scrolling, APressStopsTheGlide) {
    Drag(-20.0f, 5);
    Press({540, 960});
    // Press has already run a frame, so this position is read after the press was handled.
    const float held = m_Content->AnchoredPosition().x;
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().x, held);
    Release({540, 960});
}

} // namespace
} // namespace lumora
