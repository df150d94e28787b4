// The fly-away of a fruit to the HUD: its legs, its timing, its single arrival.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/fruit/special/CollectionControl.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/game/fruit_special/SpecialFixture.h"

namespace lumora {
namespace {

// Flies a fruit through its three legs on a scene stepped at 60 frames a second, and checks where
// it is, how big it is and how often it arrives. The fixture builds the fruit, its effect child
// and the control, Fly starts a flight, and Step advances the scene and the test's own clock
// together. The arrival action writes its count and time into the fixture, so a test calls Fly
// first, then steps, then reads them.
constexpr float kNear = 1e-3f;

class CollectionControlTest : public test::SpecialFixture {
protected:
    CollectionControlTest() {
        Tweens::Install(m_Scene);
        m_Fruit.SetPosition({-2.0f, -3.0f, 0.0f});
        m_Fruit.SetLocalScale({0.8f, 0.8f, 0.8f});
        m_Effect.SetActive(false);
        m_Control.effectObj = Ref<Object>(&m_Effect);
        m_Control.timeToCentre = 0.5f;
        m_Control.timeCentreWait = 0.3f;
        // The three times add up to 0.5 + 0.3 + 0.6 = 1.4 s, the arrival time the tests below
        // reckon with.
        m_Control.timeToCollect = 0.6f;
    }

    void Fly() {
        m_Control.Fly([this] { ++m_Arrivals; m_ArrivedAt = m_Clock; }, m_Target);
    }
    void Step(const float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.35 s gives 21 frames even if the float
        // product lands just under 21.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            m_Scene.Frame(1.0f / 60.0f);
            // The clock moves after the frame, so an action run inside frame 84 records 83/60,
            // about 1.383 s, for a flight of 1.4 s. The two-frame tolerance on m_ArrivedAt covers
            // that.
            m_Clock += 1.0f / 60.0f;
        }
    }

    Object& m_Fruit = m_Scene.CreateObject("Eleven_11");
    Object& m_Effect = m_Scene.CreateObject("FlyEffect", &m_Fruit);
    CollectionControl& m_Control = m_Fruit.AddComponent<CollectionControl>();
    const Vec3 m_Target{3.0f, 7.0f, 0.0f};
    int m_Arrivals = 0;
    float m_ArrivedAt = -1.0f;
    float m_Clock = 0.0f;
};

TEST_F(CollectionControlTest, TheFruitReachesTheCentreThenPausesThenShrinksOntoTheTarget) {
    Fly();
    EXPECT_TRUE(m_Effect.ActiveSelf()) << "the effect shows from the start of the flight";
    Step(0.25f);
    EXPECT_NEAR(m_Fruit.Position().x, -1.0f, 0.05f) << "linear: half way at half time";
    Step(0.35f); // 0.6 s: in the pause
    EXPECT_NEAR(m_Fruit.Position().x, 0.0f, kNear);
    EXPECT_NEAR(m_Fruit.Position().y, 0.0f, kNear);
    EXPECT_NEAR(m_Fruit.LocalScale().x, 0.8f, kNear) << "no shrinking before the last leg";
    Step(0.9f);
    EXPECT_NEAR(m_Fruit.Position().x, m_Target.x, kNear);
    EXPECT_NEAR(m_Fruit.Position().y, m_Target.y, kNear);
    EXPECT_NEAR(m_Fruit.LocalScale().x, 0.1f, kNear);
    EXPECT_FALSE(m_Effect.ActiveSelf()) << "the effect hides on arrival";
    EXPECT_EQ(m_Control.maxFruit, m_Target);
}

TEST_F(CollectionControlTest, TheArrivalActionRunsOnceAboutTheSumOfTheThreeLegsAfterFly) {
    Fly();
    EXPECT_TRUE(m_Control.IsFlying());
    Step(1.3f);
    EXPECT_EQ(m_Arrivals, 0);
    Step(3.0f);
    EXPECT_EQ(m_Arrivals, 1);
    EXPECT_NEAR(m_ArrivedAt, 1.4f, 2.0f / 60.0f);
    EXPECT_FALSE(m_Control.IsFlying());
}

TEST_F(CollectionControlTest, AFruitPushedAsideDuringTheFlightStillArrivesOnceAtTheTarget) {
    Fly();
    Step(0.2f);
    // This push at 0.2 s falls in the leg to the centre, the next one at 0.9 s in the leg to the
    // target.
    m_Fruit.SetPosition({9.0f, -9.0f, 0.0f});
    Step(0.7f);
    m_Fruit.SetPosition({-5.0f, 5.0f, 0.0f});
    Step(2.0f);
    EXPECT_EQ(m_Arrivals, 1);
    EXPECT_NEAR(m_Fruit.Position().x, m_Target.x, kNear);
    EXPECT_NEAR(m_Fruit.Position().y, m_Target.y, kNear);
}

TEST_F(CollectionControlTest, ASecondFlyDuringTheFlightIsRefusedAndTheFirstStillArrives) {
    Fly();
    Step(0.5f);
    // Capturing starts after the first Fly, so the single error counted is the refusal.
    const testing::LogCapture log;
    int secondArrivals = 0;
    m_Control.Fly([&] { ++secondArrivals; }, Vec3{-8.0f, 8.0f, 0.0f});
    EXPECT_EQ(log.Errors().size(), 1u);
    Step(2.0f);
    EXPECT_EQ(m_Arrivals, 1);
    EXPECT_EQ(secondArrivals, 0);
    EXPECT_NEAR(m_Fruit.Position().x, m_Target.x, kNear);
}

TEST_F(CollectionControlTest, AFruitDestroyedDuringItsFlightEndsItQuietly) {
    Fly();
    Step(0.7f);
    const testing::LogCapture log;
    Object::Destroy(&m_Fruit);
    Step(2.0f);
    EXPECT_EQ(m_Arrivals, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CollectionControlTest, TheActionMayDestroyTheFruitItArrivedWith) {
    // The action destroys the object that owns the control running it. The extra steps at the end
    // would show a second arrival.
    m_Control.Fly([this] { ++m_Arrivals; Object::Destroy(&m_Fruit); }, m_Target);
    Step(2.0f);
    EXPECT_EQ(m_Arrivals, 1);
    Step(0.5f);
    EXPECT_EQ(m_Arrivals, 1);
}

TEST_F(CollectionControlTest, AFlightWithoutAnEffectObjectStillFlies) {
    m_Control.effectObj.Reset();
    // Two legs of no length must still lead on to the last one.
    m_Control.timeToCentre = 0.0f;
    m_Control.timeCentreWait = 0.0f;
    m_Control.timeToCollect = 0.1f;
    Fly();
    Step(0.5f);
    EXPECT_EQ(m_Arrivals, 1);
}

TEST_F(CollectionControlTest, TheAnimatorCanFlyAgainAfterArriving) {
    Fly();
    Step(2.0f);
    ASSERT_EQ(m_Arrivals, 1);
    // The second flight starts at the target and at the shrunken scale, since the test does not
    // put the fruit back.
    Fly();
    Step(2.0f);
    EXPECT_EQ(m_Arrivals, 2);
}

} // namespace
} // namespace lumora
