// Pictures painted behind a loading screen: while painting is deferred a
// picture is answered at once with its stated shape and painted later, within
// each frame's budget of pixels, in one step or (a canvas painter) a band of
// rows at a time; it is never drawn half-made and comes out as painted at once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/PictureStore.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora::test {
namespace {

// Shapes that cross any band of rows: a gradient panel, a ring, a capsule.
void PaintPanel(PixelCanvas& canvas) {
    // The size is read from the canvas image, so a run that paints one band must still see the
    // full 24 by 40 picture; a band-sized image would move every shape and gradient.
    const auto w = static_cast<float>(canvas.Image().Width());
    const auto h = static_cast<float>(canvas.Image().Height());
    canvas.FillRoundedRect(1, 1, w - 2, h - 2, 6, Paint::Linear({1, 0.8f, 0.2f, 1}, {0.2f, 0.4f, 1, 0.9f}, {0, 0}, {0, h}));
    canvas.FillRing(w / 2, h / 2, w / 5, w / 3, Paint::Radial({1, 1, 1, 0.8f}, {0, 0, 0, 0.3f}, {w / 2, h / 2}, w / 3));
    canvas.FillCapsule({2, h - 3}, {w - 2, 3}, 2.5f, Paint::Solid({0.1f, 0.6f, 0.1f, 0.7f}));
}

// One row is 24 pixels and the whole picture 960, the figures the budgets below are built on. The
// off-centre pivot and four unequal borders keep a default or swapped value from passing for the
// right one.
constexpr SpriteShape kPanel{24, 40, Vec2{0.5f, 0.25f}, 20.0f, SpriteBorder{4, 5, 6, 7}};

// A square of one colour, painted by a counted painter with a stated shape.
struct CountedSquare {
    int side;
    // Raised on each run of the painter, so it shows both that the picture was made and that it
    // was not made twice.
    int painted = 0;
};

class PaintQueueTest : public SceneTest {
protected:
    PaintQueueTest() {
        SpriteCache::Clear();
        // The queue paints as the frames of this scene run, which is why the tests step it with
        // Frames or m_Scene.Frame.
        PaintQueue::Install(m_Scene);
    }
    // The cache is static and outlives the test, while square painters refer to locals of the test
    // body and a picture store to a TempDir destroyed before this runs, so nothing of them may be
    // left to the next test.
    ~PaintQueueTest() override {
        SpriteCache::SetPictureStore(nullptr);
        SpriteCache::Clear();
    }
    // The painter keeps a reference to the square, which must stay at the same address for as long
    // as the painter can run; the name is copied.
    void RegisterSquare(const std::string& name, CountedSquare& square, const bool statesShape = true) {
        auto paint = [name, &square] {
            ++square.painted;
            return Sprite::Create(Texture::FromPixels(PixelImage(square.side, square.side, {9, 9, 9, 255}), name), name);
        };
        std::optional<SpriteShape> shape;
        if (statesShape) shape = SpriteShape{square.side, square.side, Vec2{0.5f, 0.5f}, 100.0f, SpriteBorder{}};
        SpriteCache::RegisterPainter(name, paint, {}, shape);
    }
    // The reference picture is painted straight onto a canvas, past the cache and the queue, so a
    // mistake in either cannot show up on both sides of a comparison.
    static PixelImage PaintedAtOnce() {
        PixelImage image(kPanel.width, kPanel.height);
        PixelCanvas canvas(image);
        PaintPanel(canvas);
        return image;
    }
    static bool SameImage(const PixelImage& a, const PixelImage& b) {
        // Sizes are compared first because the loop reads b with coordinates taken from a. Pixels
        // must then match exactly, with no tolerance for seams between bands.
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                if (!(a.At(x, y) == b.At(x, y))) return false;
            }
        }
        return true;
    }
};

TEST_F(PaintQueueTest, APictureAskedForEarlyHasItsShapeAtOnceAndItsWholePictureOnceAFrameHasPaintedIt) {
    SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, {});
    // The budget is far above the panel's 960 pixels, so one frame is enough.
    PaintQueue::Defer(100000);
    const SpritePtr early = SpriteCache::Get("panel");
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->HasShape(kPanel)) << "layout sees the picture's real size before it is painted";
    EXPECT_EQ(early->WorldSize(), (Vec2{24.0f / 20.0f, 40.0f / 20.0f}));
    EXPECT_TRUE(early->GetTexture()->IsPending());
    EXPECT_EQ(PaintQueue::Count(), 1u);

    Frames(1);
    EXPECT_EQ(SpriteCache::Get("panel"), early) << "holders keep the same sprite";
    EXPECT_FALSE(early->GetTexture()->IsPending());
    EXPECT_TRUE(SameImage(early->GetTexture()->Pixels(), PaintedAtOnce()));
    EXPECT_TRUE(early->HasShape(kPanel));
    EXPECT_EQ(PaintQueue::Count(), 0u);
}

TEST_F(PaintQueueTest, ACanvasPictureIsPaintedInBandsThatAddUpToThePictureAsPaintedAtOnce) {
    struct Case {
        const char* name;
        std::size_t pixelsPerFrame;
        int frames; // until it lands
    };
    // Rows per frame are the budget divided by 24, rounded down, and frames are 40 divided by
    // those rows, rounded up: a budget of 168 gives 7 rows, so five frames paint 35 and the sixth
    // the last 5.
    const Case cases[] = {
        {"one row a frame", 24, 40},
        {"seven rows a frame", 7 * 24, 6},
        {"rows that are not a whole number of the budget", 100, 10}, // 4 rows
        {"the whole picture in one frame", 24 * 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCache::Clear();
        SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, {});
        PaintQueue::Defer(c.pixelsPerFrame);
        const SpritePtr sprite = SpriteCache::Get("panel");
        ASSERT_NE(sprite, nullptr);
        // Runs one frame fewer than the case states, checking that the picture still waits after
        // each; the last frame is run below. With one frame in total the loop is skipped.
        for (int frame = 1; frame < c.frames; ++frame) {
            Frames(1);
            ASSERT_TRUE(sprite->GetTexture()->IsPending()) << "never shown half-made, frame " << frame;
        }
        Frames(1);
        ASSERT_FALSE(sprite->GetTexture()->IsPending());
        EXPECT_TRUE(SameImage(sprite->GetTexture()->Pixels(), PaintedAtOnce()));
    }
}

TEST_F(PaintQueueTest, EachFramePaintsPicturesWhileTheyFitItsBudget) {
    struct Case {
        const char* name;
        std::vector<int> sides;      // squares asked for, in order
        std::size_t pixelsPerFrame;
        std::vector<int> madeByFrame; // pictures painted after each frame, in total
    };
    // A square of side 10 costs 100 pixels, so two fit in 250 and a third waits. Side 20 costs 400
    // and still gets a frame to itself, though not with a budget of 0. In the last case 225 does
    // not fit in the 150 left, and the 25 behind it does not overtake; the next frame takes both,
    // exactly 250.
    const Case cases[] = {
        {"a budget of none paints nothing", {10, 10}, 0, {0, 0, 0}},
        {"pictures that fit share a frame", {10, 10, 10}, 250, {2, 3}},
        {"a picture over the budget is painted alone", {20, 10, 10}, 250, {1, 3}},
        {"a picture over what is left waits for the next frame", {10, 15, 5}, 250, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteCache::Clear();
        std::vector<CountedSquare> squares;
        for (const int side : c.sides) squares.push_back({side});
        // Registration starts only once the vector is full: a later push_back could move the
        // squares and leave the painters with dangling references.
        for (std::size_t i = 0; i < squares.size(); ++i) RegisterSquare("square" + std::to_string(i), squares[i]);
        PaintQueue::Defer(c.pixelsPerFrame);
        // The sprite is not needed here: asking for it is what puts the picture in the queue, in
        // this order.
        for (std::size_t i = 0; i < squares.size(); ++i) static_cast<void>(SpriteCache::Get("square" + std::to_string(i)));
        for (std::size_t frame = 0; frame < c.madeByFrame.size(); ++frame) {
            Frames(1);
            int made = 0;
            for (const CountedSquare& square : squares) made += square.painted;
            EXPECT_EQ(made, c.madeByFrame[frame]) << "after frame " << frame + 1;
        }
        // At most one rather than exactly one, since a budget of 0 leaves the squares unpainted.
        for (const CountedSquare& square : squares) EXPECT_LE(square.painted, 1) << "painted twice";
    }
}

TEST_F(PaintQueueTest, APictureOfUnknownSizeIsPaintedAtOnceWhenAskedForAndAloneInAFrameWhenQueued) {
    CountedSquare small{5};
    CountedSquare word{10};
    CountedSquare asked{10};
    RegisterSquare("small", small);
    RegisterSquare("word", word, false);
    RegisterSquare("asked", asked, false);
    // The 25 pixels of small and the 100 of word would fit this budget together, so word's wait
    // below is not caused by a lack of pixels.
    PaintQueue::Defer(1000);
    static_cast<void>(SpriteCache::Get("small"));
    // Queues by name without handing out a sprite, so even a picture with no stated shape can wait
    // here, whereas Get has to paint it.
    PaintQueue::PaintLater("word");
    const SpritePtr now = SpriteCache::Get("asked");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(asked.painted, 1) << "without a shape there is no size to lay out: painted when asked";
    EXPECT_FALSE(now->GetTexture()->IsPending());

    Frames(1);
    EXPECT_EQ(small.painted, 1);
    EXPECT_EQ(word.painted, 0) << "its size is known only once painted: it does not follow another in a frame";
    Frames(1);
    EXPECT_EQ(word.painted, 1);
    EXPECT_EQ(PaintQueue::Count(), 0u);
}

TEST_F(PaintQueueTest, WhatALoadingScreenShowsIsPaintedWhenAskedForEvenIfItWaitsAlready) {
    CountedSquare shared{8};
    CountedSquare own{8};
    RegisterSquare("shared", shared);
    RegisterSquare("own", own);
    // With a budget of 0 no frame would paint anything, so what gets painted below is due to the
    // scope alone.
    PaintQueue::Defer(0);
    const SpritePtr behind = SpriteCache::Get("shared"); // asked for by what the screen covers
    ASSERT_TRUE(behind->GetTexture()->IsPending());
    {
        // Painting at once lasts for the lifetime of this object and ends at the closing brace.
        const PaintQueue::PaintingAtOnce atOnce;
        // The waiting picture is painted into the sprite already handed out and leaves the queue,
        // so its earlier holder sees it too and it is not painted a second time.
        EXPECT_FALSE(SpriteCache::Get("shared")->GetTexture()->IsPending());
        EXPECT_FALSE(SpriteCache::Get("own")->GetTexture()->IsPending());
    }
    EXPECT_EQ(SpriteCache::Get("shared"), behind);
    EXPECT_EQ(shared.painted + own.painted, 2);
    EXPECT_EQ(PaintQueue::Count(), 0u);
    EXPECT_TRUE(PaintQueue::Deferring()) << "outside the scope painting waits again";
}

TEST_F(PaintQueueTest, OnceDeferralStopsTheNextFramePaintsEverythingThatWaitsAndLaterAsksPaintAtOnce) {
    CountedSquare squares[3] = {{10}, {10}, {10}};
    for (int i = 0; i < 3; ++i) RegisterSquare("square" + std::to_string(i), squares[i]);
    SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, {});
    PaintQueue::Defer(24); // one row of the panel a frame
    const SpritePtr panel = SpriteCache::Get("panel");
    static_cast<void>(SpriteCache::Get("square0"));
    static_cast<void>(SpriteCache::Get("square1"));
    // The panel was asked for first and its one row uses up the 24 pixels, so both squares are
    // still waiting when deferral stops.
    Frames(1); // the panel's first row
    PaintQueue::StopDeferring();
    EXPECT_FALSE(SpriteCache::Get("square2")->GetTexture()->IsPending());
    // The old budget no longer counts: this single frame paints the panel's other 39 rows and both
    // waiting squares.
    Frames(1);
    EXPECT_EQ(PaintQueue::Count(), 0u);
    EXPECT_FALSE(panel->GetTexture()->IsPending());
    EXPECT_TRUE(SameImage(panel->GetTexture()->Pixels(), PaintedAtOnce())) << "a band left half-way is finished whole";
    for (const CountedSquare& square : squares) EXPECT_EQ(square.painted, 1);
}

TEST_F(PaintQueueTest, AStoredPictureIsReadAtOnceAndAPaintedOneIsKeptAsPaintedAtOnce) {
    lumora::testing::TempDir dir;
    // A second store on the same directory reads back what the cache's own store wrote, without
    // going through the cache.
    const PictureStore store(dir.Path());
    SpriteCache::SetPictureStore(std::make_shared<PictureStore>(dir.Path()));
    SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, "v1");
    // Ten rows a frame, so the 40 rows land in the fourth frame.
    PaintQueue::Defer(24 * 10);
    const SpritePtr painted = SpriteCache::Get("panel");
    Frames(4);
    ASSERT_FALSE(painted->GetTexture()->IsPending());
    const SpritePtr kept = store.Load("panel", "v1");
    ASSERT_NE(kept, nullptr) << "a picture painted in bands is kept like one painted at once";
    EXPECT_TRUE(SameImage(kept->GetTexture()->Pixels(), PaintedAtOnce()));
    EXPECT_TRUE(kept->HasShape(kPanel));

    SpriteCache::Clear(); // a later launch
    // A new store object has nothing in memory from the first, so the picture can only be found in
    // the directory.
    SpriteCache::SetPictureStore(std::make_shared<PictureStore>(dir.Path()));
    SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, "v1");
    // Painting at this budget would take 40 frames, so a picture that is ready before any frame
    // has run was not painted in bands.
    PaintQueue::Defer(24);
    const SpritePtr read = SpriteCache::Get("panel");
    EXPECT_FALSE(read->GetTexture()->IsPending()) << "read from the store at once, nothing waits";
    EXPECT_EQ(PaintQueue::Count(), 0u);
}

TEST_F(PaintQueueTest, AWaitingSpriteIsDrawnAsNothingAndOncePaintedAsThePictureItself) {
    Screen::SetSize(64, 64);
    SceneRenderer::ClearLayers();
    Object& cameraObject = Object::Create("Main Camera");
    cameraObject.SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    // The size is half the view's height: 64 pixels over 3.2 units make 20 per unit, so one panel
    // pixel covers one screen pixel.
    camera.SetOrthographicSize(1.6f); // 20 pixels per unit, as the panel
    camera.SetBackgroundColor(Color::FromRgba8(0, 0, 80));
    auto target = SdlSoftwareTarget::Create(64, 64);
    ASSERT_NE(target, nullptr);
    // Only draws and captures. The queue moves on in m_Scene.Frame, so drawing again does not
    // paint another band.
    const auto frame = [&] {
        SceneRenderer::RenderFrame(m_Scene, target->Renderer());
        return target->Capture();
    };
    const PixelImage empty = frame();

    SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, {});
    PaintQueue::Defer(24 * 10);
    Object& holder = Object::Create("Holder");
    holder.AddComponent<SpriteRenderer>(SpriteCache::Get("panel"));
    // At ten rows a frame, three frames leave 30 of 40 rows painted, which must still draw as
    // background only; the fourth completes the picture.
    for (int i = 0; i < 3; ++i) {
        m_Scene.Frame(1.0f / 60.0f);
        EXPECT_TRUE(SameImage(frame(), empty)) << "a band painted so far is not shown, frame " << i + 1;
    }
    m_Scene.Frame(1.0f / 60.0f);
    const PixelImage landed = frame();

    SpriteCache::Clear();
    SpriteCache::RegisterCanvasPainter("panel", kPanel, PaintPanel, {});
    holder.GetComponent<SpriteRenderer>()->SetSprite(SpriteCache::Get("panel")); // painted at once
    // Without this check the next one would also pass if both pictures drew nothing.
    EXPECT_FALSE(SameImage(landed, empty));
    EXPECT_TRUE(SameImage(landed, frame()));
    // The screen size is static state, so it is put back for the tests that follow.
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

} // namespace
} // namespace lumora::test
