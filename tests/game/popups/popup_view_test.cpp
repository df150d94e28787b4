// The advert flow's message box over its real template: which buttons show,
// the confirm button closes before its callback runs, cancel and close only
// close, and a box opened again from the callback keeps its own state.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ad/VelquinRewardAd.h"
#include "game/popups/core/PopupView.h"
#include "game/scenes/MatchScene.h"

namespace lumora {
namespace {

// Opens PopupView from its template in a scene the fixture owns and works it as a player would.
// The fixture sets the current scene, the resource root and the language before each test, and
// PrepareForMatch readies the scene. Tests show a box, press a button by invoking its click event,
// and run one frame so that the closed box is gone before they look at Instance() again.
class PopupViewTest : public ::testing::Test {
protected:
    PopupViewTest() {
        Log::SetStderr(false);
        Prefs::UseMemory();
        Scene::SetCurrent(&m_Scene);
        Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
        Localization::Load(Resources::Root());
        Localization::SetLanguage("English");
        PrepareForMatch(m_Scene);
    }
    // The scene is emptied while it is still the current one. The global pointer is reset
    // afterwards because m_Scene ends with the fixture and the pointer would otherwise dangle.
    ~PopupViewTest() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
    }
    void Frame() { m_Scene.Frame(1.0f / 60.0f); }
    // Needs an open box, since the search starts from Instance().
    static Object& Part(const char* name) {
        Object* found = PopupView::Instance()->GetObject().FindDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Raises the click event directly, without input or hit testing. The group matters because
    // both SingleButtons and PairButtons hold an OkButton.
    static void Click(Object& group, const char* name) {
        Object* button = group.FindDescendant(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Button>()->OnClick().Invoke();
    }

    Scene m_Scene;
};

TEST_F(PopupViewTest, ShowsTheButtonsAskedForAndTheText) {
    // The arguments are the confirm callback, whether the close button shows, the text, and
    // whether a single OK button is used in place of the cancel and OK pair.
    PopupView::Show(nullptr, true, "Video not ready", true);
    ASSERT_NE(PopupView::Instance(), nullptr);
    EXPECT_EQ(PopupView::Instance()->Description(), "Video not ready");
    EXPECT_TRUE(Part("CloseButton").ActiveSelf());
    EXPECT_TRUE(Part("SingleButtons").ActiveSelf());
    EXPECT_FALSE(Part("PairButtons").ActiveSelf());
    const Object* ok = Part("SingleButtons").FindDescendant("Label");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetComponent<Text>()->GetText(), "OK");

    // Shown again while open: the same box, new text and buttons.
    PopupView* first = PopupView::Instance();
    PopupView::Show(nullptr, false, "Try again?", false);
    EXPECT_EQ(PopupView::Instance(), first);
    EXPECT_FALSE(Part("CloseButton").ActiveSelf());
    EXPECT_TRUE(Part("PairButtons").ActiveSelf());
}

TEST_F(PopupViewTest, ConfirmClosesThenRunsTheCallbackOnce) {
    int runs = 0;
    bool closedFirst = false;
    // A missing instance and an inactive object both count as closed, because the object itself
    // may last until the next frame.
    PopupView::Show([&] {
        ++runs;
        closedFirst = PopupView::Instance() == nullptr || !PopupView::Instance()->GetObject().ActiveSelf();
    }, false, "Watch a video?", false);
    Click(Part("PairButtons"), "OkButton");
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(PopupView::Instance(), nullptr);
}

TEST_F(PopupViewTest, CancelAndCloseDoNotRunTheCallback) {
    // The close button is asked for together with the pair, so one layout offers both ways out.
    // Each round opens a new box with its own counter.
    for (const char* button : {"CancelButton", "CloseButton"}) {
        int runs = 0;
        PopupView::Show([&] { ++runs; }, true, "text", false);
        Object& root = PopupView::Instance()->GetObject();
        Click(root, button);
        Frame();
        EXPECT_EQ(runs, 0) << button;
        EXPECT_EQ(PopupView::Instance(), nullptr) << button;
    }
}

TEST_F(PopupViewTest, ABoxOpenedFromTheCallbackKeepsItsCallback) {
    int second = 0;
    PopupView::Show([&] { PopupView::Show([&] { ++second; }, false, "again", true); }, false, "first", true);
    Click(Part("SingleButtons"), "OkButton");
    Frame(); // the first box is destroyed now
    // The end of the first box must leave the second one registered as the instance.
    ASSERT_NE(PopupView::Instance(), nullptr);
    EXPECT_EQ(PopupView::Instance()->Description(), "again");
    Click(Part("SingleButtons"), "OkButton");
    Frame();
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

TEST_F(PopupViewTest, AFailedVideoExplainsItselfAndFailsOnlyOnceConfirmed) {
    int failures = 0;
    VelquinRewardAd::OnVideoStatus(VelquinVideoStatus::NOREADY, [] {}, [&failures] { ++failures; }, true);
    ASSERT_NE(PopupView::Instance(), nullptr);
    EXPECT_EQ(PopupView::Instance()->Description(), Localization::Get("AD/NOREADY"));
    EXPECT_FALSE(Part("CloseButton").ActiveSelf()) << "the player must confirm";
    // The failure callback waits for the confirm button: the count is 0 while the box is open and
    // 1 after OK.
    EXPECT_EQ(failures, 0);
    Click(Part("SingleButtons"), "OkButton");
    Frame();
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace lumora
