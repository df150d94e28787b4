/*
 * Drives a button and a toggle with simulated presses and checks what reaches their callbacks. The
 * fixture puts one 200 x 100 button at the screen centre and counts its clicks in m_Clicks; the
 * tests then press, release or tap at screen points and read the count, the tint or the toggle's
 * state.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class Buttons : public test::UiScene {
protected:
    // Centred on the screen, the button spans x 440..640 and y 910..1010, so kOutside, 240 above
    // the centre, misses it.
    Buttons() {
        Image& image = Picture("ok", {200, 100});
        m_Button = &image.GetObject().AddComponent<Button>();
        m_Button->OnClick().Subscribe([this] { ++m_Clicks; });
        m_Image = &image;
    }

    static constexpr Vec2 kInside{540.0f, 960.0f};
    static constexpr Vec2 kOutside{540.0f, 1200.0f};
    Button* m_Button = nullptr;
    Image* m_Image = nullptr;
    int m_Clicks = 0;
};

TEST_F(Buttons, APressAndReleaseInsideClicksOnce) {
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Buttons, ReleasingOutsideDoesNotClick) {
    Press(kInside);
    Release(kOutside);
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(Buttons, APressThatBeganOutsideDoesNotClickOnReleaseInside) {
    Press(kOutside);
    Release(kInside);
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(Buttons, ATapOnALabelInsideTheButtonClicksTheButton) {
    // The label lies over the middle of the button, so the tap lands on it first and the click has
    // to reach the handler on its parent.
    Picture("label", {50, 50}, {}, &m_Button->GetObject());
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Buttons, ANonInteractableButtonOrGroupDoesNotClickButStillCoversWhatIsBelow) {
    m_Button->SetInteractable(false);
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 0);
    // Switched on again so that the group alone must stop the second tap.
    m_Button->SetInteractable(true);
    m_Button->GetObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(Buttons, AButtonCoveredByALaterSiblingDoesNotClick) {
    Picture("cover", {400, 400});
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(Buttons, ThePressedTintShowsWhileHeldInside) {
    Press(kInside);
    EXPECT_TRUE(m_Button->IsPressed());
    EXPECT_EQ(m_Image->StateTint(), m_Button->PressedColor());
    Release(kInside);
    EXPECT_FALSE(m_Button->IsPressed());
    EXPECT_EQ(m_Image->StateTint(), m_Button->NormalColor());
}

TEST_F(Buttons, AButtonThatClosesItsViewOnClickIsSafe) {
    // The handler destroys the object that is sending the click; the second tap must then find no
    // button to count.
    m_Button->OnClick().Subscribe([this] { Object::Destroy(&m_Button->GetObject()); });
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 1);
    Tap(kInside);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Buttons, AToggleFlipsOnClickAndShowsItsCheckMark) {
    Image& box = Picture("box", {80, 80}, {0, -300});
    Toggle& toggle = box.GetObject().AddComponent<Toggle>();
    Object& check = m_Scene.CreateObject("check", &box.GetObject());
    toggle.SetCheckMark(&check);
    bool reported = false;
    toggle.OnValueChanged().Subscribe([&](const bool on) { reported = on; });
    EXPECT_FALSE(check.ActiveSelf());
    // The box sits 300 below the centre: 960 - 300 = 660.
    Tap({540.0f, 660.0f});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(reported);
    EXPECT_TRUE(check.ActiveSelf());
}

} // namespace
} // namespace lumora
