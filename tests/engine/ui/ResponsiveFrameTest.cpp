// The UI's per-frame passes skip work when nothing changed (a still pointer is
// not raycast again, an unchanged tree is not laid out again), and a change is
// still seen in the very next frame.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ChangedObjects.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

// An image that counts the raycasts that reach it.
class CountingImage : public Image {
public:
    [[nodiscard]] bool HitTest(const Vec2 local) const override {
        // Counting needs a mutable member because HitTest is const. The result is still the base
        // class's, so the image is hit just as a plain one would be.
        ++hitTests;
        return Image::HitTest(local);
    }
    mutable int hitTests = 0;
};

// Counts clicks into an int owned by the test, which must outlive any click sent to this
// component.
class Clicks : public Component, public IPointerClickHandler {
public:
    explicit Clicks(int& count) : m_Count(count) {}
    void OnPointerClick(const PointerEventData& /*event*/) override { ++m_Count; }

private:
    int& m_Count;
};

// Separates moving the pointer from running frames, so a test can tell a raycast caused by the
// pointer from one caused by a frame.
class StillPointer : public test::UiScene {
protected:
    static constexpr Vec2 kCentre{540.0f, 960.0f};

    CountingImage& Counting(const std::string& name, const Vec2 size) {
        return Element(name, size).GetObject().AddComponent<CountingImage>();
    }
    // Test points have y up while the input feed has y down, hence the flip: y 960 on a 1920 high
    // screen stays 960, and 1000 becomes 920.
    void MoveTo(const Vec2 screen) { Input::FeedMove(screen.x, static_cast<float>(Screen::Height()) - screen.y); }
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) m_Scene.Frame(1.0f / 60.0f);
    }
};

TEST_F(StillPointer, IsRaycastOnceAndAgainOnlyWhenItMovesPressesOrReleases) {
    CountingImage& panel = Counting("panel", {400, 400});
    MoveTo(kCentre);
    Frames(1);
    // Kept as a baseline instead of expecting exactly 1, so the test does not depend on how many
    // hit tests one raycast makes.
    const int first = panel.hitTests;
    EXPECT_GT(first, 0);
    Frames(5);
    EXPECT_EQ(panel.hitTests, first) << "a still pointer over an unchanged UI was raycast again";

    // Still well inside the panel, which reaches 200 from the centre, so the new raycast must hit
    // it again.
    MoveTo(kCentre + Vec2{10, 0});
    Frames(1);
    EXPECT_GT(panel.hitTests, first);
    const int moved = panel.hitTests;
    // Pressed where the pointer already is, so the press and not a move must cause the raycast.
    Press(kCentre + Vec2{10, 0});
    EXPECT_GT(panel.hitTests, moved);
    const int pressed = panel.hitTests;
    Release(kCentre + Vec2{10, 0});
    EXPECT_GT(panel.hitTests, pressed);
}

TEST_F(StillPointer, SeesAnElementThatAppearsUnderItInTheNextFrame) {
    Counting("board", {400, 400});
    MoveTo(kCentre);
    // Lets the pointer settle over the board first; from here on nothing but the new popup can
    // prompt another raycast.
    Frames(2);
    CountingImage& popup = Counting("popup", {200, 200});
    Frames(1);
    EXPECT_GT(popup.hitTests, 0) << "the still pointer missed what appeared under it";
    // A tap on the same spot goes to the element that appeared.
    int clicks = 0;
    // Added after the popup was already under the pointer, so the tap must find a handler that
    // came later.
    popup.GetObject().AddComponent<Clicks>(clicks);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

// The layout pass walks the tree only when something it depends on changed,
// and a change made between frames is placed by the next frame's pass alone.
struct LayoutChange {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    // Changes the UI; returns what to check after one frame.
    std::function<std::function<void()>(RectTransform& panel, RectTransform& badge)> change;
};

// GoogleTest finds this by argument lookup and prints the name for a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const LayoutChange& c, std::ostream* os) { *os << c.name; }

class LayoutWhenChanged : public test::UiScene, public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(LayoutWhenChanged, ANewFrameLaysOutOnlyAfterAChangeAndPlacesIt) {
    RectTransform& panel = Element("panel", {400, 400});
    RectTransform& badge = Element("badge", {50, 50}, {}, &panel.GetObject());
    badge.SetAnchors({1, 1}, {1, 1}); // the panel's top-right corner
    m_Scene.Frame(1.0f / 60.0f);
    // Layout returns whether it had to place anything. The frame before has already placed the new
    // elements, so this call finds nothing to do.
    EXPECT_FALSE(UiTree::Layout(m_Scene)) << "an unchanged tree was laid out again";

    // Applies the change and keeps the returned check for later. Layout must not be called between
    // here and the check, or it would do the placing that the frame is meant to do.
    const auto check = GetParam().change(panel, badge);
    m_Scene.Frame(1.0f / 60.0f);
    check(); // only the frame's own pass has placed the elements
    // Placing elements moves their objects. If those moves counted as changes, the tree would be
    // laid out again each frame.
    EXPECT_FALSE(UiTree::Layout(m_Scene)) << "the pass counted its own placements as changes";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutWhenChanged,
    ::testing::Values(
        LayoutChange{"ParentGrows",
                     [](RectTransform& panel, RectTransform& badge) {
                         panel.SetSizeDelta({600, 400});
                         // The badge sits on the panel's right edge, half of 600 from the centred
                         // pivot.
                         return [&badge] { EXPECT_FLOAT_EQ(badge.GetObject().LocalPosition().x, 300.0f); };
                     }},
        LayoutChange{"CanvasMovedAway",
                     [](RectTransform& panel, RectTransform&) {
                         Object& canvas = *panel.GetObject().Parent();
                         // Moved directly through its object, not through a layout property; the
                         // pass must still notice and put the canvas back at the screen centre.
                         canvas.SetPosition({0.0f, 0.0f, 0.0f});
                         return [&canvas] { EXPECT_EQ(canvas.Position(), (Vec3{540.0f, 960.0f, 0.0f})); };
                     }},
        LayoutChange{"ScreenResized",
                     [](RectTransform& panel, RectTransform&) {
                         Screen::SetSize(1080, 2400);
                         // The panel is centred on the canvas, so it follows the new height: 2400
                         // / 2 = 1200.
                         return [&panel] { EXPECT_FLOAT_EQ(panel.GetObject().Position().y, 1200.0f); };
                     }},
        LayoutChange{"ElementShownAgainAfterItsParentChanged",
                     [](RectTransform& panel, RectTransform& badge) {
                         badge.GetObject().SetActive(false);
                         // The parent grows while the badge is hidden, so showing the badge again
                         // must place it from the parent's new height: 800 / 2 = 400.
                         panel.SetSizeDelta({400, 800});
                         badge.GetObject().SetActive(true);
                         return [&badge] { EXPECT_FLOAT_EQ(badge.GetObject().LocalPosition().y, 400.0f); };
                     }},
        LayoutChange{"ChildMovedAndParentGrownInOneFrame",
                     [](RectTransform& panel, RectTransform& badge) {
                         badge.SetAnchoredPosition({-10.0f, 0.0f});
                         panel.SetSizeDelta({600, 400});
                         // Both changes must count: 300 for the wider parent minus the offset of
                         // 10. Handling just one would give 190 or 300.
                         return [&badge] { EXPECT_FLOAT_EQ(badge.GetObject().LocalPosition().x, 290.0f); };
                     }},
        LayoutChange{"ParentPivotMoved",
                     [](RectTransform& panel, RectTransform& badge) {
                         panel.SetPivot({0.0f, 0.0f});
                         // Local positions are measured from the parent's pivot. With the pivot in
                         // the bottom-left corner, the right edge is the full width of 400 away.
                         return [&badge] { EXPECT_FLOAT_EQ(badge.GetObject().LocalPosition().x, 400.0f); };
                     }},
        LayoutChange{"ElementMovedToAnotherParent",
                     [](RectTransform& panel, RectTransform& badge) {
                         Object& canvas = *panel.GetObject().Parent();
                         badge.GetObject().SetParent(&canvas, false);
                         // The badge keeps its top-right anchors, so its place is now half of the
                         // canvas width: 1080 / 2 = 540.
                         return [&badge] { EXPECT_FLOAT_EQ(badge.GetObject().LocalPosition().x, 540.0f); };
                     }}),
    [](const ::testing::TestParamInfo<LayoutChange>& param) { return param.param.name; });

// The pass after changes that leave the hierarchy as it was places only the
// changed elements; each must bring its whole subtree along, and a frame with
// more changes than the pass keeps track of places everything.
class ChangedElements : public test::UiScene {};

TEST_F(ChangedElements, AGrownElementPlacesItsWholeSubtree) {
    RectTransform& frame = Element("frame", {400, 400});
    RectTransform& panel = Element("panel", {}, {}, &frame.GetObject());
    // The stretched panel takes its size from the frame. It is never changed itself later, so the
    // badge can be placed correctly only if the change passes through it.
    panel.Stretch();
    RectTransform& badge = Element("badge", {50, 50}, {}, &panel.GetObject());
    badge.SetAnchors({1, 1}, {1, 1});
    RectTransform& moving = Element("moving", {10, 10}); // an unrelated tween, every frame
    m_Scene.Frame(1.0f / 60.0f);
    // Gives the pass a frame with one small change and an unchanged hierarchy before the change
    // that matters.
    moving.SetAnchoredPosition({5.0f, 0.0f});
    m_Scene.Frame(1.0f / 60.0f);

    frame.SetSizeDelta({800, 400});
    moving.SetAnchoredPosition({10.0f, 0.0f});
    m_Scene.Frame(1.0f / 60.0f);
    // The frame's new width of 800 reaches the badge through the panel: 800 / 2 = 400.
    EXPECT_FLOAT_EQ(badge.GetObject().LocalPosition().x, 400.0f) << "a grandchild of the grown element kept its old place";
    EXPECT_FLOAT_EQ(moving.GetObject().LocalPosition().x, 10.0f);
}

TEST_F(ChangedElements, MoreChangesThanKeptPlaceEverything) {
    std::vector<RectTransform*> panels;
    std::vector<RectTransform*> badges;
    // The <= makes one panel more than kCapacity, so changing each panel once goes past what is
    // tracked.
    for (std::size_t i = 0; i <= ChangedObjects::kCapacity; ++i) {
        panels.push_back(&Element("panel" + std::to_string(i), {100, 100}));
        badges.push_back(&Element("badge" + std::to_string(i), {10, 10}, {}, &panels.back()->GetObject()));
        badges.back()->SetAnchors({1, 1}, {1, 1});
    }
    m_Scene.Frame(1.0f / 60.0f);
    for (RectTransform* panel : panels) panel->SetSizeDelta({300, 100});
    m_Scene.Frame(1.0f / 60.0f);
    for (const RectTransform* badge : badges) {
        // Half of the new width of 300. A panel dropped by the full list would leave its badge at
        // the old 50.
        EXPECT_FLOAT_EQ(badge->GetObject().LocalPosition().x, 150.0f) << badge->GetObject().Name();
    }
    // Going over the limit must not leave the tree marked as changed after everything was placed.
    EXPECT_FALSE(UiTree::Layout(m_Scene));
}

class HiddenElement : public test::UiScene {};

TEST_F(HiddenElement, MovingWhileHiddenLeavesTheTreeAtRestAndIsPlacedWhenShown) {
    RectTransform& panel = Element("panel", {400, 400});
    RectTransform& hand = Element("hand", {50, 50}, {}, &panel.GetObject());
    panel.GetObject().SetActive(false);
    // Uses up the change made by hiding the panel, so the loop below sees the effect of the hand's
    // own changes alone.
    m_Scene.Frame(1.0f / 60.0f);
    for (int i = 1; i <= 3; ++i) {
        hand.SetAnchoredPosition({10.0f * static_cast<float>(i), 0.0f}); // an endless tween on a hidden element
        hand.SetSizeDelta({50.0f + static_cast<float>(i), 50.0f});
        EXPECT_FALSE(UiTree::Layout(m_Scene)) << "a hidden element's changes made the pass walk";
    }
    // Changed while hidden, then shown, and the hand's anchors change last; a single frame has to
    // bring all of it together.
    panel.SetSizeDelta({600, 400}); // hidden too
    panel.GetObject().SetActive(true);
    hand.SetAnchors({1, 1}, {1, 1});
    m_Scene.Frame(1.0f / 60.0f);
    // Half of the panel's new width plus the offset from the last loop step: 300 + 30 = 330.
    EXPECT_FLOAT_EQ(hand.GetObject().LocalPosition().x, 330.0f);
}

class RootCanvases : public test::UiScene {};

TEST_F(RootCanvases, FollowCanvasesThatComeGoAndChangeOrder) {
    Object& overlay = m_Scene.CreateObject("overlay");
    Canvas& top = overlay.AddComponent<Canvas>();
    // The fixture's own canvas is the other one. The count is asserted so that back() is not
    // called on an empty list.
    ASSERT_EQ(UiTree::RootCanvases(m_Scene).size(), 2u);
    EXPECT_EQ(UiTree::RootCanvases(m_Scene).back(), &top); // later in hierarchy order

    top.SetSortingOrder(-1);
    // The list runs from the lowest canvas to the topmost, so a lower sorting order moves this one
    // to the front despite its later place in the hierarchy.
    EXPECT_EQ(UiTree::RootCanvases(m_Scene).front(), &top);

    overlay.SetActive(false);
    EXPECT_EQ(UiTree::RootCanvases(m_Scene).size(), 1u);
    overlay.SetActive(true);
    // The object is active again, so the disabled component alone must take the canvas off the
    // list.
    top.SetEnabled(false);
    EXPECT_EQ(UiTree::RootCanvases(m_Scene).size(), 1u);
    top.SetEnabled(true);

    // A canvas under another canvas belongs to its tree.
    Object& nested = m_Scene.CreateObject("nested", &overlay);
    nested.AddComponent<Canvas>();
    // Still two: the fixture's canvas and the overlay, which was enabled again above. The nested
    // one is not a root.
    EXPECT_EQ(UiTree::RootCanvases(m_Scene).size(), 2u);

    Object::Destroy(&overlay);
    // Destroy only marks the object; flushing removes it now, without running a frame.
    m_Scene.FlushDestroyed();
    ASSERT_EQ(UiTree::RootCanvases(m_Scene).size(), 1u);
    EXPECT_EQ(&UiTree::RootCanvases(m_Scene).front()->GetObject(), m_Canvas);
}

} // namespace
} // namespace lumora
