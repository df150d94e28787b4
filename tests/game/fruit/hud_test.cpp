// What the board takes from the HUD: the durian and progress anchors, and the
// tutorial overlay that leaves when the player touches the board.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/guide/TutorialControl.h"
#include "tests/game/fruit/BoardFixture.h"

namespace lumora::test {
namespace {

// Adds a HUD with only a durian icon and a tutorial overlay to the match scene, then checks both
// directions of contact with the board. SetUp puts the HUD in place before the first frame runs.
// One test compares the board's durian target with the icon's screen point, the other taps the
// board and watches the overlay go.
class HudTest : public BoardFixture {
protected:
    void SetUp() override {
        // Written before BuildScene so that anything reading the switch while the scene starts
        // already finds 1.
        DataMgrSwitchOn();
        WriteResources();
        BuildScene();
        BuildHud();
        Frame();
    }
    static void DataMgrSwitchOn() { Prefs::Plain().SetInt("lumoraOnlineEarningSwitch", 1); }

    // A 100-unit square in the top-right corner for the durian icon, and the overlay.
    void BuildHud() {
        Object& ui = *Object::Find("UI");
        // Inactive while it is assembled, so MainUIManager has its bindings before SetActive(true)
        // below switches it on.
        ui.SetActive(false);
        ui.AddComponent<Canvas>();
        Object& icon = Object::Create("DurianIcon", &ui);
        RectTransform& rect = RectTransform::Ensure(icon);
        rect.SetAnchorMin({1.0f, 1.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetPivot({1.0f, 1.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        icon.AddComponent<Image>().SetRaycastTarget(false);
        Object& overlay = Object::Create("Tutorial", &ui);
        RectTransform::Ensure(overlay);
        overlay.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        overlay.AddComponent<TutorialControl>();
        MainUIManager& hud = ui.AddComponent<MainUIManager>();
        MainUIManager::Bindings bindings;
        bindings.durian = &icon;
        bindings.tutorialCan = &overlay;
        hud.Bind(bindings);
        ui.SetActive(true);
        m_Overlay = &overlay;
    }

    Ref<Object> m_Overlay;
};

TEST_F(HudTest, the_durian_flies_to_the_world_point_under_its_hud_icon) {
    MainUIManager* hud = Driver().m_MainUIManager.Get();
    ASSERT_NE(hud, nullptr);
    const Vec3 screen = hud->DurianScreenPoint();
    // With anchor and pivot at (1, 1) the 100-unit square ends at the right edge, so its centre
    // lies 50 to the left.
    EXPECT_NEAR(screen.x, Screen::Width() - 50.0f, 1.0f);
    const Vec3 expected = Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    EXPECT_NEAR(Fruits().durianPos.x, expected.x, 1e-3f);
    EXPECT_NEAR(Fruits().durianPos.y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(Fruits().durianPos.z, 0.0f) << "at the spawn point's depth";
}

TEST_F(HudTest, touching_the_board_fades_the_tutorial_out_and_removes_it) {
    Play(0.85f);
    ASSERT_TRUE(m_Overlay->ActiveSelf());
    Tap(Fruits().SpawnPoint());
    // The fade is sampled 1.2 s and 1.6 s after the tap: under half alpha but still active, then
    // inactive.
    Play(1.2f);
    EXPECT_TRUE(m_Overlay->ActiveSelf()) << "still fading";
    EXPECT_LT(m_Overlay->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    Play(0.4f);
    EXPECT_FALSE(m_Overlay->ActiveSelf());
}

} // namespace
} // namespace lumora::test
