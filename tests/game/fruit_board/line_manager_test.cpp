/*
 * Checks how LineManager places the two walls and when it shows the aim line, using a small
 * hand-built world. StartLines builds the objects and passes them to Init. The pointer helpers
 * then feed input, run a frame and call Update, the order in which a press reaches the aim line.
 * The tests put the held fruit straight into FruitManager and look at the scene objects
 * afterwards, so the two managers meet only through the pointer given to Init.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/board/LineManager.h"
#include "game/popups/core/PopFlags.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

constexpr float kHalfHeight = 5.0f;

// "World" with the camera at (1, 0) looking at the board, both walls, the aim
// line and the warning line.
class LineTest : public test::BoardFeedbackFixture {
protected:
    void BuildWorld() {
        m_World = &Object::Create("World");
        Object& camera = Object::Create("Main Camera", m_World);
        camera.SetPosition({1.0f, 0.0f, -10.0f});
        camera.AddComponent<Camera>().SetOrthographicSize(kHalfHeight);
        m_Left = &Object::Create("BorderLine_Left", m_World);
        // The walls start at -2 and 2, away from the fitted positions of the screen cases, so Init
        // has to move them. The height of -1.5 is there to show that only x changes.
        m_Left->SetPosition({-2.0f, -1.5f, 0.0f});
        m_Right = &Object::Create("BorderLine_Right", m_World);
        m_Right->SetPosition({2.0f, -1.5f, 0.0f});
        m_Aim = &Object::Create("AimLine", m_World);
        m_Aim->SetPosition({0.0f, 1.0f, 0.0f});
        Object::Create("Warningline", m_World).SetPosition({0.0f, 3.0f, 0.0f});
    }
    void StartLines() {
        BuildWorld();
        m_Lines.Init(m_World, nullptr, {&m_Fruits});
    }
    Fruit& HoldFruit(const float x) {
        Object& object = Object::Create("Held");
        object.SetPosition({x, 4.0f, 0.0f});
        Fruit& fruit = object.AddComponent<Fruit>();
        // FruitManager gets a plain pointer here, after Init in these tests, so the line manager
        // must look the fruit up when it updates and not once at the start.
        m_Fruits.m_CurFruit = &fruit;
        return fruit;
    }
    // Feeds the pointer (screen pixels, bottom-left origin), runs a frame, then the line manager.
    void Press(const Vec2 at) { Step([&] { Input::FeedPress(at.x, Flip(at.y)); }); }
    void Move(const Vec2 at) { Step([&] { Input::FeedMove(at.x, Flip(at.y)); }); }
    void Release(const Vec2 at) { Step([&] { Input::FeedRelease(at.x, Flip(at.y)); }); }
    template <typename Feed>
    void Step(Feed feed) {
        feed();
        Frame();
        m_Lines.Update();
    }
    // The tests give y from the bottom while the feed calls take it from the top. On a screen 1920
    // high, 900 becomes 1020.
    static float Flip(const float y) { return static_cast<float>(Screen::Height()) - y; }

    Object* m_World = nullptr;
    Object* m_Left = nullptr;
    Object* m_Right = nullptr;
    Object* m_Aim = nullptr;
    // Must stay declared before m_Lines: members are destroyed in reverse order, so the line
    // manager goes first and its pointer to this one never dangles.
    FruitManager m_Fruits;
    LineManager m_Lines;
};

struct ScreenCase {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores and must be unique in the suite.
    std::string name;
    int width;
    int height;
};

class WallFit : public LineTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WallFit, EachWallStandsJustInsideItsScreenEdgeAndKeepsItsHeight) {
    const ScreenCase& screen = GetParam();
    // The size must be set before StartLines, because no Update follows and Init alone has to fit
    // the walls.
    Screen::SetSize(screen.width, screen.height);
    StartLines();
    // For 1080 x 1920 this is 5 * 0.5625 = 2.8125. With the camera at x = 1 and an inset of 0.35,
    // the walls belong at -1.4625 and 3.4625.
    const float halfWidth = kHalfHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height);
    EXPECT_NEAR(m_Left->Position().x, 1.0f - halfWidth + 0.35f, 1e-3f);
    EXPECT_NEAR(m_Right->Position().x, 1.0f + halfWidth - 0.35f, 1e-3f);
    EXPECT_FLOAT_EQ(m_Left->Position().y, -1.5f);
    EXPECT_FLOAT_EQ(m_Right->Position().y, -1.5f);
    EXPECT_FLOAT_EQ(m_Left->Position().z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, WallFit,
                         ::testing::Values(ScreenCase{"portrait_9_16", 1080, 1920},
                                           ScreenCase{"twice_as_wide", 2160, 1920},
                                           ScreenCase{"tall_9_20", 1080, 2400}),
                         [](const auto& param) { return param.param.name; });

TEST_F(LineTest, TheAimLineIsHiddenAtStartAndFollowsTheHeldFruitWhileThePointerIsDown) {
    StartLines();
    EXPECT_FALSE(m_Aim->ActiveSelf());
    Fruit& fruit = HoldFruit(-0.5f);
    Press({540.0f, 900.0f});
    EXPECT_TRUE(m_Aim->ActiveSelf());
    EXPECT_FLOAT_EQ(m_Aim->Position().x, -0.5f);
    // The fruit is moved by hand, so the x expected next can come only from the fruit and not from
    // the pointer. The line keeps its own height of 1, not the fruit's 4.
    fruit.GetObject().SetPosition({1.75f, 4.0f, 0.0f});
    Move({700.0f, 900.0f});
    EXPECT_FLOAT_EQ(m_Aim->Position().x, 1.75f);
    EXPECT_FLOAT_EQ(m_Aim->Position().y, 1.0f);
    Release({700.0f, 900.0f});
    EXPECT_FALSE(m_Aim->ActiveSelf());
}

TEST_F(LineTest, NoAimLineWithoutAHeldFruitAfterItsReleaseOrWhileAPopupIsOpen) {
    StartLines();
    Press({540.0f, 900.0f});
    EXPECT_FALSE(m_Aim->ActiveSelf());
    Release({540.0f, 900.0f});

    Fruit& fruit = HoldFruit(0.0f);
    // The fruit is still the current one but already falling, which must count as nothing to aim.
    fruit.m_fall = true;
    Press({540.0f, 900.0f});
    EXPECT_FALSE(m_Aim->ActiveSelf());
    Release({540.0f, 900.0f});

    fruit.m_fall = false;
    // With the fruit holdable again, the open popup is the only reason left to hide the line. The
    // flag is reached through a static call and outlives this test's objects, so it is put back at
    // the end.
    PopFlags::Pop().SetValue(true);
    Press({540.0f, 900.0f});
    EXPECT_FALSE(m_Aim->ActiveSelf());
    Release({540.0f, 900.0f});
    PopFlags::Pop().SetValue(false);
}

TEST_F(LineTest, PressingOnAUiButtonWhileAFruitIsHeldShowsNoAimLine) {
    StartLines();
    HoldFruit(0.0f);
    Object& canvas = Object::Create("UI");
    canvas.AddComponent<Canvas>();
    Object& button = Object::Create("Button", &canvas);
    button.AddComponent<RectTransform>().SetSizeDelta({200.0f, 200.0f});
    button.AddComponent<Image>();
    Press({540.0f, 960.0f});
    EXPECT_FALSE(m_Aim->ActiveSelf());
    Release({540.0f, 960.0f});
    // The same fruit is still held, so only the place of the press differs from the one on the
    // button.
    Press({540.0f, 300.0f});
    EXPECT_TRUE(m_Aim->ActiveSelf());
}

TEST_F(LineTest, ReleasingThePointerHidesTheAimLineEvenIfItWasNeverShown) {
    StartLines();
    // Switched on from outside with no fruit held, so the hiding must come from the release itself
    // and not depend on an earlier show.
    m_Aim->SetActive(true);
    Press({540.0f, 900.0f});
    Release({540.0f, 900.0f});
    EXPECT_FALSE(m_Aim->ActiveSelf());
}

TEST_F(LineTest, TearDownForgetsTheBoardObjects) {
    StartLines();
    m_Lines.Destroy();
    EXPECT_EQ(m_Lines.m_FruitManager, nullptr);
    EXPECT_FALSE(m_Lines.m_BorderLine_Left);
    EXPECT_FALSE(m_Lines.m_Aimline);
    EXPECT_FALSE(m_Lines.m_Warningline);
    // An Update after Destroy has to get through a pointer press with its manager and scene
    // objects gone.
    Press({540.0f, 900.0f});
}

} // namespace
} // namespace lumora
