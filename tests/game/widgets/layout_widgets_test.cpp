/*
 * Drives layout widgets frame by frame and compares their rectangles with numbers worked out by
 * hand. The hint, the fitted label and the pager are built inactive, wired and only then
 * activated, so that enabling finds their fields set. The tests advance time by running frames of
 * a sixtieth of a second, which makes positions and timeouts predictable. The capped bar's
 * geometry is checked as a plain function first and then through the component, where the quads
 * are placed relative to the rectangle's centre.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/widgets/ChildImage.h"
#include "game/widgets/CptContentSizeFitterWithImage.h"
#include "game/widgets/CptHint.h"
#include "game/widgets/CptLunBo.h"
#include "game/widgets/PageScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

SpritePtr Painted(const float w, const float h, const SpriteBorder border = {}) {
    auto texture = Texture::FromPixels(PixelImage(static_cast<int>(w), static_cast<int>(h), Rgba8{255, 255, 255, 255}),
                                       "widget test");
    return std::make_shared<Sprite>(texture, RectF{0, 0, w, h}, Vec2{0.5f, 0.5f}, 100.0f, border);
}

// ---- the capped bar ----

TEST(ChildImageBar, CapsKeepTheirWidthUntilTheFillIsNarrowerThanBoth) {
    // x and u hold the four edges of the three quads; quad j runs from edge j to edge j + 1, so
    // neighbours share an edge and leave no gap between them.
    struct Case {
        float fill;
        std::array<float, 4> x;
        std::array<float, 4> u;
    };
    // A bar 200 wide, caps 20 wide, inner u 0.25 / 0.75, sprite 80 pixels wide: the caps' share is 0.2.
    const Case cases[] = {
        {1.0f, {0, 20, 180, 200}, {0, 0.25f, 0.75f, 1}},
        {0.5f, {0, 20, 80, 100}, {0, 0.25f, 0.75f, 1}},
        {0.2f, {0, 20, 20, 40}, {0, 0.25f, 0.75f, 1}},
        {0.1f, {0, 10, 10, 20}, {0, 0.125f, 0.875f, 1}}, // both caps squeezed to half the filled width
        {0.0f, {0, 0, 0, 0}, {0, 0, 1, 1}},
    };
    // At 0.5 the filled width is 100 and the right cap takes 80 to 100. At 0.1 it is only 20, less
    // than the 40 of both caps, so each shrinks to 10; its u span halves with it, from 0.25 to
    // 0.125, so the cap's picture is cut rather than squashed.
    for (const Case& c : cases) {
        const auto quads = ChildImageBar(200.0f, c.fill, 20.0f, 20.0f, 0.25f, 0.75f, 80.0f);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_FLOAT_EQ(quads[j].x0, c.x[j]) << "fill " << c.fill << " quad " << j;
            EXPECT_FLOAT_EQ(quads[j].x1, c.x[j + 1]) << "fill " << c.fill << " quad " << j;
            EXPECT_FLOAT_EQ(quads[j].u0, c.u[j]) << "fill " << c.fill << " quad " << j;
            EXPECT_FLOAT_EQ(quads[j].u1, c.u[j + 1]) << "fill " << c.fill << " quad " << j;
        }
    }
}

class Widgets : public test::UiScene {};

TEST_F(Widgets, AChildImageDrawsThreeQuadsOverItsRectangleOnlyWhenSliced) {
    auto& bar = Element("bar", {200, 40}).GetObject().AddComponent<ChildImage>();
    bar.SetSprite(Painted(80, 40, {20, 0, 20, 0}));
    EXPECT_EQ(bar.Pieces().size(), 1U); // Simple: drawn as usual
    bar.SetType(ImageType::Sliced);
    bar.SetFillAmount(0.5f);
    const auto pieces = bar.Pieces();
    ASSERT_EQ(pieces.size(), 3U);
    // Half of the 200 wide bar is filled, starting at the left edge -100: the caps run from -100
    // to -80 and from -20 to 0, with the 60 wide middle between.
    EXPECT_FLOAT_EQ(pieces[0].local.x, -100.0f);
    EXPECT_FLOAT_EQ(pieces[0].local.width, 20.0f);
    EXPECT_FLOAT_EQ(pieces[1].local.width, 60.0f);
    EXPECT_FLOAT_EQ(pieces[2].local.x, -20.0f);
    EXPECT_FLOAT_EQ(pieces[2].local.height, 40.0f);
    EXPECT_FLOAT_EQ(pieces[0].source.w, 20.0f); // the left cap of the picture, whole height
    EXPECT_FLOAT_EQ(pieces[0].source.h, 40.0f);
    EXPECT_FLOAT_EQ(pieces[2].source.x, 60.0f);

    // Caps wider than the bar shrink together: 20 + 20 in 30.
    bar.Rect().SetSizeDelta({30, 40});
    bar.SetFillAmount(1.0f);
    const auto narrow = bar.Pieces();
    EXPECT_FLOAT_EQ(narrow[0].local.width, 15.0f);
    EXPECT_FLOAT_EQ(narrow[1].local.width, 0.0f);
}

// ---- the endless strip ----

TEST_F(Widgets, AStripMovesItsCopiesOneSpeedAFrameAndWrapsThemTwoWidths) {
    struct Case {
        DirType dir;
        float start01, start02; // after Init
        float placed;           // a copy put here ...
        float after;            // ... is here one frame later
    };
    const Case cases[] = {
        {DirType::toRight, -300.0f, 0.0f, 299.0f, -300.0f},
        {DirType::toRight, -300.0f, 0.0f, 100.0f, 101.0f},
        {DirType::toLeft, 0.0f, 300.0f, -299.0f, 300.0f},
        {DirType::toLeft, 0.0f, 300.0f, 50.0f, 49.0f},
    };
    for (const Case& c : cases) {
        Object& holder = Element("strip", {300, 50}).GetObject();
        auto& strip = holder.AddComponent<CptLunBo>();
        strip.sprite = Painted(300, 50);
        strip.dir = c.dir;
        // Init places the copies according to dir, so the direction has to be set first: rightward
        // the spare copy waits at -300, leftward at 300.
        strip.Init();
        ASSERT_TRUE(strip.child01 && strip.child02);
        auto& one = RectTransform::Ensure(*strip.child01);
        auto& two = RectTransform::Ensure(*strip.child02);
        EXPECT_EQ(strip.child01->Name(), "child01");
        EXPECT_FLOAT_EQ(one.Size().x, 300.0f);
        EXPECT_FLOAT_EQ(one.AnchoredPosition().x, c.start01);
        EXPECT_FLOAT_EQ(two.AnchoredPosition().x, c.start02);
        // In the wrapping cases the copy is put one step short of the limit: 299 + 1 reaches 300
        // and loses 600, landing on -300. From 100 it just moves on to 101.
        one.SetAnchoredPosition({c.placed, 0});
        m_Scene.Frame(kFrame);
        EXPECT_FLOAT_EQ(one.AnchoredPosition().x, c.after);
        EXPECT_FLOAT_EQ(two.AnchoredPosition().x, c.start02 + (c.dir == DirType::toRight ? 1.0f : -1.0f));
        strip.Clear();
        m_Scene.Frame(kFrame);
        EXPECT_EQ(holder.ChildCount(), 0U);
        Object::Destroy(&holder);
    }
}

// ---- the self-hiding hint ----

class Hints : public test::UiScene {
protected:
    CptHint& Hint(const bool showOnAwake = false) {
        Object& o = Element("hint", {100, 40}).GetObject();
        // Inactive while showOnAwake is set, because enabling is the moment the hint decides
        // whether to hide.
        o.SetActive(false);
        auto& hint = o.AddComponent<CptHint>();
        hint.showOnAwake = showOnAwake;
        // A later sibling keeps the hint from being last already, so that coming to the front can
        // be observed.
        Element("sibling", {10, 10});
        o.SetActive(true);
        return hint;
    }
    void Run(const float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) m_Scene.Frame(kFrame);
    }
};

TEST_F(Hints, AHintEnabledWithoutACallHidesAtOnceUnlessShownOnAwake) {
    EXPECT_FALSE(Hint().GetObject().ActiveSelf());
    CptHint& shown = Hint(true);
    EXPECT_TRUE(shown.GetObject().ActiveSelf());
    // The hint lasts two seconds by default; 1.9 and then 0.2 more check either side of that, with
    // room for whole-frame steps.
    Run(1.9f);
    EXPECT_TRUE(shown.GetObject().ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(shown.GetObject().ActiveSelf());
}

TEST_F(Hints, AShownHintComesToTheFrontAndHidesAfterItsTime) {
    CptHint& hint = Hint();
    // Going through the hint's own method rather than the object's is what keeps it from hiding at
    // once on being enabled.
    hint.SetActive(true);
    EXPECT_TRUE(hint.GetObject().ActiveSelf());
    EXPECT_EQ(hint.GetObject().SiblingIndex(), m_Canvas->ChildCount() - 1);
    Run(1.9f);
    EXPECT_TRUE(hint.GetObject().ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(hint.GetObject().ActiveSelf());
    EXPECT_FALSE(hint.activeByMethord);

    hint.SetActive(true, 999.0f);
    Run(3.0f);
    EXPECT_TRUE(hint.GetObject().ActiveSelf());
    // The timer counts down: 999 less three seconds, with a tolerance for Run ending on a whole
    // frame.
    EXPECT_NEAR(hint.timer, 996.0f, 0.05f);
    hint.SetActive(false);
    EXPECT_FALSE(hint.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hint.timer, 0.0f);
}

// ---- the fitted label beside an icon ----

class Fitting : public test::UiScene {
protected:
    // A 300-wide box; the label at size 20 (10 per character); an icon 40 wide at x 10.
    Fitting() {
        Object& box = Element("box", {300, 60}).GetObject();
        Image& icon = Picture("icon", {40, 40}, {10, 0}, &box);
        Object& labelObject = Element("label", {10, 30}, {60, 0}, &box).GetObject();
        labelObject.SetActive(false);
        m_Label = &labelObject.AddComponent<Text>();
        m_Label->SetFontSize(20);
        m_Fitter = &labelObject.AddComponent<CptContentSizeFitterWithImage>();
        m_Fitter->horizontalFit = FitMode::PreferredSize;
        m_Fitter->rectParent = &RectTransform::Ensure(box);
        m_Fitter->childImage = &icon;
        labelObject.SetActive(true);
    }
    float Width() const { return m_Label->Rect().Size().x; }

    Text* m_Label = nullptr;
    CptContentSizeFitterWithImage* m_Fitter = nullptr;
};

TEST_F(Fitting, TheLabelGrowsWithItsTextUpToTheRoomLeftAndThenShrinksItsFont) {
    EXPECT_FLOAT_EQ(m_Fitter->snapToImage, 30.0f);
    EXPECT_FLOAT_EQ(m_Fitter->maxTextSize(), 300.0f - 10.0f - 40.0f - 30.0f);
    m_Fitter->SetValue("12345");
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(Width(), 50.0f);
    EXPECT_FALSE(m_Label->BestFit());
    EXPECT_EQ(m_Label->Rect().AnchoredPosition(), (Vec2{60, 0}));

    m_Fitter->SetValue(std::string(30, '9')); // 300 wide: more than the 220 left
    m_Scene.Frame(kFrame);
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(Width(), 220.0f);
    EXPECT_TRUE(m_Label->BestFit());
    // With PreferredSize left on, the label would take the text's 300 again; the fitter turns it
    // off and lets best fit shrink the font into 220.
    EXPECT_EQ(m_Fitter->horizontalFit, FitMode::Unconstrained);
    EXPECT_LT(m_Label->FontSizeUsed(), 20);

    m_Fitter->SetValue("12");
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(Width(), 20.0f);
    EXPECT_FALSE(m_Label->BestFit());
}

TEST_F(Fitting, WithoutTheIconTheLabelMovesToTheLeftAndMayGrowWider) {
    m_Fitter->SetActiveChildImage(false);
    EXPECT_EQ(m_Label->Rect().AnchoredPosition(), (Vec2{0, 0}));
    // Without the icon only its offset of 10 is still taken off, so 300 becomes 290 and the 250
    // wide text fits.
    EXPECT_FLOAT_EQ(m_Fitter->maxTextSize(), 290.0f);
    m_Fitter->SetValue(std::string(25, '9'));
    m_Scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(Width(), 250.0f);
    EXPECT_FALSE(m_Fitter->IsOverSize());
    // Takes effect in the call itself: position, font fitting and width are checked with no frame
    // in between.
    m_Fitter->SetActiveChildImage(true);
    EXPECT_EQ(m_Label->Rect().AnchoredPosition(), (Vec2{60, 0}));
    EXPECT_TRUE(m_Label->BestFit()); // 250 > 220 now
    EXPECT_FLOAT_EQ(Width(), 220.0f);
}

// ---- the paged list ----

class Pager : public test::UiScene {
protected:
    // A 300 x 200 view at the screen's centre; four pages 300 wide, 20 apart.
    Pager() {
        Object& view = Element("view", {300, 200}).GetObject();
        view.AddComponent<Image>();
        view.SetActive(false);
        RectTransform& content = Element("content", {0, 200}, {}, &view);
        // Anchored and pivoted at the view's top left, so the content's x is 0 on page 0 and -320
        // * n on page n.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        auto& grid = content.GetObject().AddComponent<GridLayoutGroup>();
        grid.cellSize = {300, 200};
        grid.spacing = {20, 0};
        for (int i = 0; i < 4; ++i) Picture("page", {10, 10}, {}, &content.GetObject());
        m_Pager = &view.AddComponent<PageScrollRect>();
        m_Pager->content = &content;
        // The buttons sit well below the view, so presses at the screen's centre land on the pager
        // and not on them.
        m_Prev = &Picture("prev", {50, 50}, {-300, -400}).GetObject().AddComponent<Button>();
        m_Next = &Picture("next", {50, 50}, {300, -400}).GetObject().AddComponent<Button>();
        m_Pager->prevButton = m_Prev;
        m_Pager->nextButton = m_Next;
        m_Pager->OnPageChanged().Subscribe([this](const int page) { m_Heard.push_back(page); });
        view.SetActive(true);
        m_Scene.Frame(kFrame);
        m_Content = &content;
    }
    void Run(const float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) m_Scene.Frame(kFrame);
    }
    [[nodiscard]] float ContentX() const { return m_Content->AnchoredPosition().x; }
    // Presses at the centre and moves the pointer by `steps` (screen pixels, one per frame), then lets go.
    void Drag(const std::vector<float>& steps) {
        Vec2 at{540, 960};
        Press(at);
        for (const float dx : steps) {
            at.x += dx;
            // The move is fed with y measured from the other edge of the 1920 high screen, unlike
            // the point given to Press and Release.
            Input::FeedMove(at.x, 1920.0f - at.y);
            m_Scene.Frame(kFrame);
        }
        // Letting go at the last point adds no movement, so the last step decides whether the drag
        // was a flick.
        Release(at);
    }

    PageScrollRect* m_Pager = nullptr;
    RectTransform* m_Content = nullptr;
    Button* m_Prev = nullptr;
    Button* m_Next = nullptr;
    std::vector<int> m_Heard;
};

TEST_F(Pager, APageChangeGlidesInRealTimeStartingSlowAndReportsWhereItArrived) {
    EXPECT_FLOAT_EQ(m_Pager->pageWidth, 320.0f);
    EXPECT_FALSE(m_Prev->GetObject().ActiveSelf());
    Time::SetTimeScale(0.0f); // a paused game does not stop the pager
    m_Pager->ChangePage(1);
    // The target is taken over at once, while prevPageIndexLate follows only on arrival.
    EXPECT_EQ(m_Pager->prevPageIndex, 1);
    EXPECT_EQ(m_Pager->prevPageIndexLate, 0);
    for (int i = 0; i < 6; ++i) m_Scene.Frame(kFrame); // 0.1 s of 0.2 s
    // Halfway through the time the eased progress is 0.5 * 0.5, a quarter of the way: about -80.
    EXPECT_NEAR(ContentX(), -320.0f * 0.25f, 1.0f);
    Run(0.15f);
    // The time scale is global and would otherwise stay at zero for the tests that follow.
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(ContentX(), -320.0f);
    EXPECT_EQ(m_Heard, std::vector<int>{1});
    EXPECT_EQ(m_Pager->prevPageIndexLate, 1);
    EXPECT_TRUE(m_Prev->GetObject().ActiveSelf());
    EXPECT_TRUE(m_Next->GetObject().ActiveSelf());
}

TEST_F(Pager, PagesBeyondTheLastStayOnTheLastAndThePageShownRaisesNothing) {
    m_Pager->ChangePage(9);
    Run(1.0f);
    // Page 9 is held to the last index, 3, and 3 * 320 is 960.
    EXPECT_FLOAT_EQ(ContentX(), -960.0f);
    EXPECT_EQ(m_Heard, std::vector<int>{3});
    EXPECT_FALSE(m_Next->GetObject().ActiveSelf());
    m_Pager->ChangePage(3);
    m_Pager->ChangePage(-4);
    m_Pager->ImmediateChangePage(0); // jumps without an event, stopping the glide
    Run(0.5f);
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    EXPECT_EQ(m_Heard, std::vector<int>{3});
    EXPECT_EQ(m_Pager->prevPageIndexLate, 0);
    EXPECT_FALSE(m_Prev->GetObject().ActiveSelf());
    EXPECT_TRUE(m_Next->GetObject().ActiveSelf());
}

TEST_F(Pager, TheButtonsStepFromThePageLastArrivedAt) {
    m_Next->Click();
    // 0.3 s is longer than the 0.2 s glide, so the page has arrived before the next click counts
    // from it.
    Run(0.3f);
    m_Next->Click();
    Run(0.3f);
    m_Prev->Click();
    Run(0.3f);
    EXPECT_EQ(m_Heard, (std::vector<int>{1, 2, 1}));
    m_Pager->SetNextButton(false);
    EXPECT_FALSE(m_Next->GetObject().ActiveSelf());
}

TEST_F(Pager, ADragEndsOnTheNearestPageAndAFlickTurnsOneEvenShortOfHalf) {
    struct Case {
        std::vector<float> steps;
        int page;
    };
    const Case cases[] = {
        {{-10, -10, -10, -10}, 1},          // a flick of 40: the last move is 10
        {{-20, -20, -2, -2}, 0},            // 44 slowly: stays
        {{-60, -60, -60, -2, -2}, 1},       // past half a page slowly
        {{-100, -100, -100, -100, -10}, 1}, // 410 with a flick: already on page 1, no extra step
    };
    // Half a page is 160: 44 falls short of it and 184 passes it. The 40 of the first case falls
    // short too, but its last move of 10 makes it a flick and turns a page. 410 is nearest to page
    // 1, where the flick adds nothing.
    for (const Case& c : cases) {
        m_Pager->ImmediateChangePage(0);
        m_Heard.clear();
        Drag(c.steps);
        Run(0.5f);
        EXPECT_EQ(m_Pager->prevPageIndexLate, c.page) << "after " << c.steps.size() << " steps";
        EXPECT_FLOAT_EQ(ContentX(), -320.0f * static_cast<float>(c.page));
    }
}

TEST_F(Pager, APressStopsAGlideWhereItIs) {
    m_Pager->ChangePage(2);
    m_Scene.Frame(kFrame);
    m_Scene.Frame(kFrame);
    Press({540, 960});
    const float stopped = ContentX();
    // The pointer is still held, so the content must neither glide on nor snap to a page.
    Run(0.5f);
    EXPECT_FLOAT_EQ(ContentX(), stopped);
    EXPECT_TRUE(m_Heard.empty());
    Release({540, 960});
}

} // namespace
} // namespace lumora
