// The fragment badge stays upright on a rolling fruit and shows only when asked.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/fruit/special/Fragment.h"
#include "tests/game/fruit_special/SpecialFixture.h"

namespace lumora {
namespace {

// Checks that a badge on a child object cancels the rotation of its parent fruit after a frame,
// and that showing or hiding it changes the active state of the badge's object alone.
class FragmentBadgeTest : public test::SpecialFixture {
protected:
    Object& m_Fruit = m_Scene.CreateObject("Seven_7");
    Object& m_BadgeObject = m_Scene.CreateObject("FragmentBadge", &m_Fruit);
    special::Fragment& m_Badge = m_BadgeObject.AddComponent<special::Fragment>();
};

TEST_F(FragmentBadgeTest, TheBadgeKeepsNoRotationWhileItsFruitRolls) {
    m_BadgeObject.SetLocalRotation(15.0f); // however the template left it
    // An angle of 200 also needs Rotation to report the value unwrapped, since -160 would fail the
    // check on the fruit.
    for (const float roll : {30.0f, -75.0f, 200.0f}) {
        m_Fruit.SetRotation(roll);
        Play(1.0f / 60.0f);
        EXPECT_NEAR(m_BadgeObject.Rotation(), 0.0f, 1e-3f) << "fruit at " << roll;
        EXPECT_NEAR(m_Fruit.Rotation(), roll, 1e-3f) << "the fruit itself still rolls";
    }
}

TEST_F(FragmentBadgeTest, ShowAndHideSwitchTheBadgeObject) {
    // Hiding comes first so that Show has a state to change.
    m_Badge.Hide();
    EXPECT_FALSE(m_BadgeObject.ActiveSelf());
    m_Badge.Show();
    EXPECT_TRUE(m_BadgeObject.ActiveSelf());
    EXPECT_TRUE(m_Fruit.ActiveSelf()) << "only the badge changes";
}

} // namespace
} // namespace lumora
