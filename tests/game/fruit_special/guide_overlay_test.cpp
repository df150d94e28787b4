// The first-play guide's HUD overlay and its hand.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataMgr.h"
#include "game/ui/guide/TutorialControl.h"
#include "game/ui/guide/TutorialHand.h"
#include "tests/game/fruit_special/SpecialFixture.h"

namespace lumora {
namespace {

// Builds the overlay by hand and keeps pointers to the parts the tests look at. The switch must be
// set before MakeOverlay, since the overlay acts on it as it starts.
class TutorialControlTest : public test::SpecialFixture {
protected:
    // Fades move with the frames of this scene, so the tweens have to be attached to it before a
    // test plays any time.
    TutorialControlTest() { Tweens::Install(m_Scene); }

    // An overlay built inactive, wired as a template would, then shown.
    TutorialControl& MakeOverlay() {
        Object& overlay = m_Scene.CreateObject("tutorialCan");
        // Kept inactive while being wired, so that the control does not start before goBg and
        // goTitle are set.
        overlay.SetActive(false);
        m_Group = &overlay.AddComponent<CanvasGroup>();
        m_Bg = &m_Scene.CreateObject("bg", &overlay);
        m_Title = &m_Scene.CreateObject("title", &overlay);
        TutorialControl& control = overlay.AddComponent<TutorialControl>();
        control.goBg = Ref<Object>(m_Bg);
        control.goTitle = Ref<Object>(m_Title);
        overlay.SetActive(true);
        m_Scene.Frame(1.0f / 60.0f);
        return control;
    }
    static void SetEarning(const bool on) { GameDataManager::Instance().OnlineEarningSwitch.SetValue(on); }

    CanvasGroup* m_Group = nullptr;
    Object* m_Bg = nullptr;
    Object* m_Title = nullptr;
};

TEST_F(TutorialControlTest, WithCashFeaturesOnTheBackgroundAndTitleShow) {
    SetEarning(true);
    TutorialControl& control = MakeOverlay();
    EXPECT_TRUE(m_Bg->ActiveSelf());
    EXPECT_TRUE(m_Title->ActiveSelf());
    EXPECT_TRUE(control.GetObject().ActiveSelf());
}

TEST_F(TutorialControlTest, WithCashFeaturesOffTheOverlayRemovesItself) {
    SetEarning(false);
    TutorialControl& control = MakeOverlay();
    EXPECT_FALSE(m_Bg->ActiveSelf());
    EXPECT_FALSE(m_Title->ActiveSelf());
    EXPECT_FALSE(control.GetObject().ActiveSelf());
}

TEST_F(TutorialControlTest, TurningCashFeaturesOffLaterRemovesTheOverlay) {
    SetEarning(true);
    TutorialControl& control = MakeOverlay();
    SetEarning(false);
    EXPECT_FALSE(control.GetObject().ActiveSelf());
    SetEarning(true);
    EXPECT_FALSE(control.GetObject().ActiveSelf()) << "the HUD, not the overlay, shows it again";
}

TEST_F(TutorialControlTest, HideFadesOutOverOneSecondEasingIn) {
    SetEarning(true);
    TutorialControl& control = MakeOverlay();
    control.Hide();
    Play(0.5f);
    EXPECT_NEAR(m_Group->Alpha(), 0.75f, 0.05f) << "quadratic ease-in: a quarter of the way at half time";
    // 30 frames and then 36 make 1.1 s, past the end of the one-second fade, so the final alpha
    // can be compared exactly.
    Play(0.6f);
    EXPECT_FLOAT_EQ(m_Group->Alpha(), 0.0f);
}

TEST_F(TutorialControlTest, HidingOnEveryFrameOfAHeldTouchKeepsTheFadesPace) {
    SetEarning(true);
    TutorialControl& control = MakeOverlay();
    // A repeated Hide must leave the running fade alone. If each call restarted it, a frame would
    // cover only (1/60)² of the way and alpha would still be about 0.99 after 30 frames, not 0.75.
    for (int frame = 0; frame < 30; ++frame) {
        control.Hide();
        Play(1.0f / 60.0f);
    }
    EXPECT_NEAR(m_Group->Alpha(), 0.75f, 0.05f);
    for (int frame = 0; frame < 36; ++frame) {
        control.Hide();
        Play(1.0f / 60.0f);
    }
    EXPECT_FLOAT_EQ(m_Group->Alpha(), 0.0f);
}

TEST_F(TutorialControlTest, ShowFadesInLinearlyAndReplacesARunningFade) {
    SetEarning(true);
    TutorialControl& control = MakeOverlay();
    // Starts from transparent so that Show has the full distance to cover. Hide runs just before
    // it, and its fade must be dropped or the two would both write alpha. Half way, a linear fade
    // stands at 0.5 where the ease-in would give 0.25.
    m_Group->SetAlpha(0.0f);
    control.Hide();
    control.Show();
    Play(0.5f);
    EXPECT_NEAR(m_Group->Alpha(), 0.5f, 0.05f);
    Play(0.6f);
    EXPECT_FLOAT_EQ(m_Group->Alpha(), 1.0f);
}

TEST_F(TutorialControlTest, ADestroyedOverlayNoLongerHearsTheSwitch) {
    SetEarning(true);
    TutorialControl& control = MakeOverlay();
    Object::Destroy(&control.GetObject());
    // Lets the destruction finish before the switch changes. The control reference must not be
    // used from here on.
    m_Scene.Frame(1.0f / 60.0f);
    SetEarning(false); // would reach the destroyed overlay if it had stayed subscribed
    SUCCEED();
}

using TutorialHandTest = TutorialControlTest;

TEST_F(TutorialHandTest, TheHandSweepsLeftRightAndBackForEver) {
    Object& picture = m_Scene.CreateObject("hand");
    RectTransform& rect = RectTransform::Ensure(picture);
    TutorialHand& hand = picture.AddComponent<TutorialHand>();
    // Set before the first frame runs, so that the sweep begins with these values.
    hand.duration = 0.5f;
    hand.moveX = 100.0f;
    m_Scene.Frame(1.0f / 60.0f);
    const auto x = [&] { return rect.AnchoredPosition().x; };
    struct Mark {
        float at;
        float x;
    };
    // One round is 4 x 0.5 s: -100 at 0.5 s, +100 at 1.5 s, 0 at 2 s, then again.
    float played = 1.0f / 60.0f;
    // One frame has already run, so the first step plays 14 more to reach 0.25 s. The last mark is
    // in a later round: 7.5 s is three rounds of 2 s plus 1.5 s, so the hand is at +100 again.
    for (const Mark mark : {Mark{0.25f, -50.0f}, Mark{0.5f, -100.0f}, Mark{1.0f, 0.0f}, Mark{1.5f, 100.0f},
                            Mark{2.0f, 0.0f}, Mark{2.5f, -100.0f}, Mark{7.5f, 100.0f}}) {
        Play(mark.at - played);
        played = mark.at;
        // The hand covers 100 units in 0.5 s, about 3.3 a frame, so a tolerance of 4 allows for
        // being one frame off.
        EXPECT_NEAR(x(), mark.x, 4.0f) << "at " << mark.at << " s";
    }
}

} // namespace
} // namespace lumora
