// Which new fruits become fragment fruits, and the count of them on the board.
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/Prefs.h"
#include "game/data/ExchangeData.h"
#include "game/data/FirstTimeFlag.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/game/fruit_special/SpecialFixture.h"

namespace lumora {
namespace {

class SpecialTypeTest : public test::SpecialFixture {
protected:
    SpecialTypeTest() {
        // A fixed gap of 3 fruits (min 3, max 4 exclusive) and a 1 s cool-down.
        SetOnline("specialFruitInterMinNum", "3");
        SetOnline("specialFruitInterMaxNum", "4");
        SetOnline("specialFruitTimeInter", "1");
        SetOnline("specialFruitSceneNum", "1");
    }

    // The argument presets the stored count of fruits spawned while the exchange was open, which
    // the first-fragment rule compares with the threshold of 8 set by the fixture.
    static void OpenFeature(const int spawnedWhileOpen) {
        ExchangeData::Instance().exchangeSwitch.SetValue(true);
        ExchangeData::Instance().exchangeSpawnFruitTime.SetValue(spawnedWhileOpen);
    }
    // True in an empty store and false once the device has had its first fragment fruit.
    static bool FirstSpecialFruitPending() { return FirstTimeFlag("m_firstSpecialFruit").Value(); }
    static void MarkFirstSpecialFruitGiven() { FirstTimeFlag("m_firstSpecialFruit").SetValueQuietly(false); }

    // Asks for held fruits until one is a fragment fruit; how many were asked, or 0 if none in `limit`.
    int HeldFruitsUntilFragment(const int limit) {
        for (int i = 1; i <= limit; ++i) {
            if (m_Manager->GetSpecialType(false) == Fragment) return i;
        }
        return 0;
    }

    // Created before the constructor body sets the online values, so the tests rely on the manager
    // reading them later, when it needs them. Held by pointer so that a test can end the match
    // early.
    std::unique_ptr<SpecialFruitManager> m_Manager = std::make_unique<SpecialFruitManager>();
};

TEST_F(SpecialTypeTest, WithTheFeatureOffEveryFruitIsOrdinaryButEveryFruitIsCounted) {
    ExchangeData::Instance().exchangeSwitch.SetValue(false);
    // 50 is well past the threshold of 8, so only the closed switch keeps these fruits ordinary.
    // The six requests, merged and held alike, still raise the gap count to 6.
    ExchangeData::Instance().exchangeSpawnFruitTime.SetValue(50);
    for (const bool compound : {false, true, false, false, true, false}) {
        EXPECT_EQ(m_Manager->GetSpecialType(compound), nomal);
    }
    EXPECT_EQ(m_Manager->M_interNum(), 6);
    EXPECT_EQ(m_Manager->M_senceNum(), 0);
    EXPECT_TRUE(FirstSpecialFruitPending());
}

TEST_F(SpecialTypeTest, TheDevicesFirstFragmentComesOnceEightFruitsWereSpawnedWithTheExchangeOpen) {
    OpenFeature(7);
    EXPECT_EQ(m_Manager->GetSpecialType(false), nomal);
    EXPECT_EQ(m_Manager->GetSpecialType(false), nomal);
    EXPECT_TRUE(FirstSpecialFruitPending());

    // Raised by hand, because GetSpecialType does not advance this count: two requests at 7 both
    // gave ordinary fruits.
    ExchangeData::Instance().exchangeSpawnFruitTime.SetValue(8);
    EXPECT_EQ(m_Manager->GetSpecialType(false), Fragment);
    EXPECT_FALSE(FirstSpecialFruitPending());
    EXPECT_EQ(m_Manager->M_senceNum(), 1);
    // A fragment restarts the gap count at 0, and M_interTime stays false until its cool-down
    // ends.
    EXPECT_EQ(m_Manager->M_interNum(), 0);
    EXPECT_FALSE(SpecialFruitManager::m_first);
    EXPECT_FALSE(m_Manager->M_interTime());
}

TEST_F(SpecialTypeTest, TheFirstFragmentIgnoresTheCoolDownAndTheGap) {
    OpenFeature(8);
    SpecialFruitManager::m_first = false; // a fragment was already made in this process
    // One fruit counted is not more than the gap of 3, so the ordinary draw could not have given
    // this fragment.
    EXPECT_EQ(m_Manager->GetSpecialType(false), Fragment);
}

TEST_F(SpecialTypeTest, AMergedFruitNeverBecomesAFragmentFruit) {
    OpenFeature(8);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(m_Manager->GetSpecialType(true), nomal);
    EXPECT_EQ(m_Manager->M_interNum(), 20);
    // Merged fruits do not use up the first fragment, which is still owed to a held fruit.
    EXPECT_TRUE(FirstSpecialFruitPending());
}

TEST_F(SpecialTypeTest, InANewProcessTheFirstFragmentComesAfterTheRandomGap) {
    OpenFeature(0);
    // Takes the first-fragment rule out of play, leaving the random gap to decide. m_first is
    // still true from the fixture, as in a process that has made no fragment yet.
    MarkFirstSpecialFruitGiven();
    // Must exist before the first request, since the drawn gap is checked through its log line.
    const testing::LogCapture log;
    // The gap is 3: the draw passes once more than 3 fruits were counted.
    EXPECT_EQ(HeldFruitsUntilFragment(10), 4);
    EXPECT_EQ(m_Manager->M_senceNum(), 1);
    bool drawLogged = false;
    for (const auto& line : log.Infos()) drawLogged = drawLogged || line == "SpecialFruitManager: RandomNum:3";
    EXPECT_TRUE(drawLogged);
}

TEST_F(SpecialTypeTest, NoSecondFragmentUntilTheFirstLeavesTheBoard) {
    OpenFeature(8);
    ASSERT_EQ(m_Manager->GetSpecialType(false), Fragment);
    Play(1.1f); // the cool-down has passed
    ASSERT_TRUE(m_Manager->M_interTime());

    // With the cool-down over and 12 fruits counted against a gap of 3, only the limit of one
    // fragment on the board still refuses. Once DecreaseSenceNum frees the place, the very next
    // held fruit qualifies.
    EXPECT_EQ(HeldFruitsUntilFragment(12), 0) << "one fragment fruit is on the board already";
    m_Manager->DecreaseSenceNum();
    EXPECT_EQ(m_Manager->M_senceNum(), 0);
    EXPECT_EQ(m_Manager->GetSpecialType(false), Fragment);
    EXPECT_EQ(m_Manager->M_senceNum(), 1);
}

TEST_F(SpecialTypeTest, AfterAFragmentTheNextWaitsForTheCoolDownEvenWhenTheGapIsLong) {
    // Room for two on the board, so that the limit cannot be what refuses the second fragment.
    SetOnline("specialFruitSceneNum", "2");
    OpenFeature(8);
    ASSERT_EQ(m_Manager->GetSpecialType(false), Fragment);

    // No frame runs during these ten requests, so game time stands still and the cool-down cannot
    // end, while the gap count climbs to 10.
    EXPECT_EQ(HeldFruitsUntilFragment(10), 0) << "cool-down still running";
    Play(1.1f);
    EXPECT_EQ(m_Manager->GetSpecialType(false), Fragment) << "gap of 10 > 3 and the cool-down is over";
    EXPECT_EQ(m_Manager->M_senceNum(), 2);
    EXPECT_FALSE(m_Manager->M_interTime()) << "every fragment starts a new cool-down";
}

TEST_F(SpecialTypeTest, TheCoolDownCountsGameTime) {
    OpenFeature(8);
    ASSERT_EQ(m_Manager->GetSpecialType(false), Fragment);
    // 54 frames fall short of the 1 s cool-down, and the 12 that follow bring it to 1.1 s.
    Play(0.9f);
    EXPECT_FALSE(m_Manager->M_interTime());
    Play(0.2f);
    EXPECT_TRUE(m_Manager->M_interTime());
}

TEST_F(SpecialTypeTest, AMatchThatEndsDuringTheCoolDownLeavesNothingBehind) {
    OpenFeature(8);
    ASSERT_EQ(m_Manager->GetSpecialType(false), Fragment);
    // Destroys the manager while its cool-down is pending, then plays past the moment it would
    // have ended.
    m_Manager.reset();
    Play(1.5f); // the stopped cool-down must not write into the finished match
    SUCCEED();
}

TEST_F(SpecialTypeTest, TheGapCountCanBeSetFromOutside) {
    // The exchange was never opened here, so even a count far beyond the gap gives no fragment.
    // The request only adds one to the value set.
    m_Manager->SetM_interNum(41);
    EXPECT_EQ(m_Manager->GetSpecialType(false), nomal);
    EXPECT_EQ(m_Manager->M_interNum(), 42);
}

} // namespace
} // namespace lumora
