/*
 * Checks which graphic a screen point hits when several overlap. The tests stack pictures around
 * the screen centre, then change sibling order, nesting, groups, masks or canvas order and raycast
 * again. The returned pointer is compared with the expected image, so the stacking rules are
 * tested without sending any click.
 */
#include "engine/ui/UIRaycaster.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class Raycasts : public test::UiScene {
protected:
    static constexpr Vec2 kCentre{540.0f, 960.0f};
};

TEST_F(Raycasts, TheLastSiblingIsOnTop) {
    Image& back = Picture("back", {200, 200});
    Image& front = Picture("front", {200, 200});
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &front);
    // Moves the front picture to the start of its siblings, which puts the other one on top.
    front.GetObject().SetSiblingIndex(0);
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &back);
}

TEST_F(Raycasts, AChildIsOverItsParentAndAPointOutsideHitsNothing) {
    Image& panel = Picture("panel", {400, 400});
    Image& button = Picture("button", {100, 100}, {}, &panel.GetObject());
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &button);
    // The button reaches 50 from the centre and the panel 200, so an offset of 150 hits the panel
    // alone and 300 misses both.
    EXPECT_EQ(UIRaycaster::Raycast(kCentre + Vec2{150, 0}), &panel);
    EXPECT_FALSE(UIRaycaster::IsPointerOverUI(kCentre + Vec2{300, 0}));
}

TEST_F(Raycasts, AGroupThatDoesNotBlockRaycastsLetsThemThroughToWhatIsBelow) {
    Image& board = Picture("board", {400, 400});
    Image& overlay = Picture("overlay", {400, 400});
    Image& inner = Picture("inner", {100, 100}, {}, &overlay.GetObject());
    // The group sits on the overlay, but its setting must also let rays through the overlay's
    // child.
    overlay.GetObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &board);
    EXPECT_NE(UIRaycaster::Raycast(kCentre), &inner);
}

TEST_F(Raycasts, NonTargetsHiddenObjectsAndMaskedPartsAreNotHit) {
    Image& below = Picture("below", {400, 400});
    Image& decoration = Picture("decoration", {400, 400});
    decoration.SetRaycastTarget(false);
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &below);

    Image& hidden = Picture("hidden", {400, 400});
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &below);

    RectTransform& viewport = Element("viewport", {100, 100});
    viewport.GetObject().AddComponent<RectMask>();
    Image& content = Picture("content", {400, 400}, {}, &viewport.GetObject());
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &content);
    // The content reaches 200 from the centre but its viewport shows only 50, so at 150 the ray
    // passes the masked part.
    EXPECT_EQ(UIRaycaster::Raycast(kCentre + Vec2{150, 0}), &below);
}

TEST_F(Raycasts, ALaterCanvasIsOverAnEarlierOneUnlessItsSortingOrderIsLower) {
    Picture("hud", {400, 400});
    // Created without a parent, so this is a second root canvas beside the fixture's own.
    Object& popupCanvas = m_Scene.CreateObject("Popups");
    popupCanvas.AddComponent<Canvas>();
    Image& dialog = Picture("dialog", {200, 200}, {}, &popupCanvas);
    EXPECT_EQ(UIRaycaster::Raycast(kCentre), &dialog);
    popupCanvas.GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_NE(UIRaycaster::Raycast(kCentre), &dialog);
}

TEST_F(Raycasts, TheCurrentPointerIsOverUIOnlyAboveATarget) {
    Picture("button", {100, 100});
    Press({540.0f, 960.0f});
    EXPECT_TRUE(UIRaycaster::IsPointerOverUI());
    Release({540.0f, 960.0f});
    // This point is far from the button, which spans x 490..590 and y 910..1010.
    Press({100.0f, 100.0f});
    EXPECT_FALSE(UIRaycaster::IsPointerOverUI());
}

} // namespace
} // namespace lumora
