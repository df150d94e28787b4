// The toast service on the HUD, the panels' open, close and default state,
// and the panel mask.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/NotifyMgr.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelMask.h"
#include "game/ui/UIMgr.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

// Exercises the notice service and the panel classes on a running main HUD. Notices are opened
// through NotifyMgr and followed with Play, with checks just before and just after the moment they
// should vanish. The panel tests add a small panel of their own under the "UI" object and compare
// its isActive flag with the object's real state. The mask test checks a colour set from UIMgr's
// shared opacity.
class NotifyTest : public MainHudFixture {
protected:
    static NotifyMgr& Notify() {
        NotifyMgr* notify = NotifyMgr::Instance();
        EXPECT_NE(notify, nullptr);
        return *notify;
    }
};

TEST_F(NotifyTest, ANoticeStaysForATenthOfASecondPerCharacter) {
    Notify().SetOpen("0123456789"); // 10 characters: 1 s
    EXPECT_EQ(Notify().ShownText(), "0123456789");
    Play(0.9f);
    EXPECT_TRUE(Shown("Notice"));
    Play(0.2f);
    EXPECT_FALSE(Shown("Notice"));

    // Characters as a reader counts them, not bytes: ลองอีกครั้ง is 11 code points and 33 bytes
    // but 8 characters (the marks ride on their letters), 0.8 s; Russian's two bytes a letter
    // count once.
    struct Case {
        const char* text;
        float seconds;
    };
    for (const Case& c : {Case{"ลองอีกครั้ง", 0.8f}, Case{"Ошибка", 0.6f}, Case{"网赚", 0.2f}}) {
        Notify().SetOpen(c.text);
        // The two steps bracket the end by 0.05 s: a notice due to last 0.8 s must still show at
        // 0.75 s and be gone at 0.85 s. Each notice has therefore ended before the next one opens.
        Play(c.seconds - 0.05f);
        EXPECT_EQ(Notify().ShownText(), c.text);
        Play(0.1f);
        EXPECT_EQ(Notify().ShownText(), "") << c.text;
    }
}

TEST_F(NotifyTest, ConstantNoticesStayUntilClosedAndCloseClearsTheText) {
    Notify().SetOpen_Constant("wait");
    // A timed notice of four characters would be gone after 0.4 s, so 30 s leaves no doubt that no
    // timer is running.
    Play(30.0f);
    EXPECT_EQ(Notify().ShownText(), "wait");
    Notify().SetClose();
    EXPECT_FALSE(Shown("Notice"));
    EXPECT_EQ(Label("NoticeText"), "");
    Notify().SetClose(); // closing a hidden notice changes nothing
    EXPECT_FALSE(Shown("Notice"));
}

TEST_F(NotifyTest, TheAdvertFailureNoticeLastsOneAndAHalfSeconds) {
    Notify().SetLoadAdFail();
    EXPECT_EQ(Notify().ShownText(), NotifyMgr::kLoadAdFailText);
    // Checks at 1.4 s and 1.6 s enclose the fixed duration, which does not depend on the length of
    // the text.
    Play(1.4f);
    EXPECT_TRUE(Shown("Notice"));
    Play(0.2f);
    EXPECT_FALSE(Shown("Notice"));
}

class TestPanel final : public Panel {};

class PanelTest : public MainHudFixture {
protected:
    PanelTest() {
        Object* ui = Object::Find("UI");
        // The object has the same name as the panel type, and the log line checked for ResetState
        // begins with that name.
        Object& holder = m_Scene.CreateObject("TestPanel", ui);
        panel = &holder.AddComponent<TestPanel>();
        for (const char* name : {"ShowMe", "HideMe"}) m_Scene.CreateObject(name, &holder);
        // The lists hold pointers to the children, so they can be filled only after the loop has
        // created them.
        panel->defaultShow = {holder.FindChild("ShowMe")};
        panel->defaultHide = {holder.FindChild("HideMe")};
    }
    TestPanel* panel = nullptr;
};

TEST_F(PanelTest, OpenCloseSwitchAndTheDefaultState) {
    // Closing first gives a known state; SetSwitch only flips what it finds, so its result would
    // otherwise depend on how the panel started.
    panel->SetClose();
    EXPECT_FALSE(panel->isActive);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    panel->SetSwitch();
    EXPECT_TRUE(panel->isActive);
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    panel->SetActive_Panel(false);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    panel->SetOpen(true);
    const Object* parent = panel->GetObject().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->Children().back().get(), &panel->GetObject());

    Object* show = panel->GetObject().FindChild("ShowMe");
    Object* hide = panel->GetObject().FindChild("HideMe");
    // Puts ShowMe in the opposite of its default state, so ResetState has something to restore.
    show->SetActive(false);
    LogCapture log;
    panel->ResetState();
    EXPECT_TRUE(show->ActiveSelf());
    EXPECT_FALSE(hide->ActiveSelf());
    EXPECT_TRUE(log.HasLine("TestPanelResetState()"));
}

TEST_F(PanelTest, TheMaskIsBlackAtTheSharedOpacity) {
    Object& mask = m_Scene.CreateObject("Mask", Object::Find("UI"));
    mask.AddComponent<RectTransform>();
    Image& image = mask.AddComponent<Image>();
    // The Image is added before the mask is told to take the opacity, because that call has to
    // colour it.
    mask.AddComponent<PanelMask>().SetToUimgrAlpha();
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.0f);
    EXPECT_FLOAT_EQ(image.GetColor().a, UIMgr::maskAlpha);
    EXPECT_NE(UIMgr::Instance(), nullptr);
}

} // namespace
} // namespace lumora::test
