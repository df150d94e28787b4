// The fruit unlock progress: the ladder, the half-second window over merged
// kinds, the gates, one report per ladder value and the popup it opens.
#include <gtest/gtest.h>

#include "game/data/SaveFileUnlockFruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "tests/game/unlock/UnlockFixture.h"

namespace lumora::test {
namespace {

// A kind's value doubles from step to step: One_1 is 2, Five_5 is 32, Eleven_11 is 2048. The
// amount is that value when it reaches the account's, otherwise 0, and an account at 2048 gets 0
// whatever the fruit.
TEST(UnlockLadderTest, TheAmountToReportIsTheFruitsValueAtOrAboveTheAccountsBelowTheDurian) {
    struct Case {
        int server;
        FruitSeriesType fruit;
        int amount;
    };
    const std::vector<Case> cases{
        {32, Five_5, 32},       // equal to the account's value: reported
        {32, Four_4, 0},        // below it
        {32, Six_6, 64},        {0, One_1, 2},
        {1024, Eleven_11, 2048}, {2048, Eleven_11, 0}, // everything unlocked: never
        {2048, Six_6, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFileUnlockFruit::GetAmountFromUnlockFruit(c.server, c.fruit), c.amount)
            << c.server << " " << FruitSeriesTypeName(c.fruit);
    }
    // The index counts from zero, so 2 sits at 0 and 2048 at 10. A value that is not a step, such
    // as 48 or 0, falls back to 4, the place of 32.
    EXPECT_EQ(SaveFileUnlockFruit::Amount2Index(2), 0);
    EXPECT_EQ(SaveFileUnlockFruit::Amount2Index(2048), 10);
    EXPECT_EQ(SaveFileUnlockFruit::Amount2Index(48), 4); // off the ladder
    EXPECT_EQ(SaveFileUnlockFruit::Amount2Index(0), 4);
}

// Adds nothing to the fixture; it gives these tests a suite of their own.
class UnlockProgressTest : public UnlockFixture {};

// The merges fall at 0, 0.3 and 0.6 seconds. At 1.0 the last is 0.4 seconds old and nothing has
// gone out; at 1.2 it is 0.6 seconds old and one report leaves, with 128 for Seven_7. The 32 and
// 64 of the earlier fruits are not reported.
TEST_F(UnlockProgressTest, AChainOfMergesWithinHalfASecondIsJudgedOnceByItsLastFruit) {
    Merge(Five_5);
    Play(0.3f);
    Merge(Six_6);
    Play(0.3f);
    Merge(Seven_7);
    Play(0.4f);
    EXPECT_TRUE(Reports().empty()); // the window restarted at every merge
    Play(0.2f);
    EXPECT_EQ(Reports(), std::vector<std::string>{"coinReward|unlock_fruit||0.000000||128|0|coinReward_unlock_fruit_is_unlock"});
    EXPECT_EQ(UnlockFruitMgr::Instance().curUnlockType, Seven_7);
    ASSERT_NE(UnlockFruitPopUP::Instance(), nullptr);
    EXPECT_TRUE(UnlockFruitMgr::Instance().isOpendUi);
    EXPECT_TRUE(GameManager::Instance().M_FruitManager()->stop); // the match waits under it
}

// Sent values are kept in sendedAmount, so a second Five_5 finds 32 there and neither reports nor
// opens the popup, although the account's record still stands at 32.
TEST_F(UnlockProgressTest, EachLadderValueIsReportedAndShownOncePerLaunch) {
    Merge(Five_5);
    Play(0.6f);
    ASSERT_NE(UnlockFruitPopUP::Instance(), nullptr);
    // The first popup must be closed and its frame run, or the later null check would still find
    // it.
    UnlockFruitPopUP::Instance()->NoThanks();
    Frame();
    Merge(Five_5);
    Play(0.6f);
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(UnlockFruitPopUP::Instance(), nullptr);
    EXPECT_EQ(UnlockFruitMgr::Instance().sendedAmount, std::vector<std::int32_t>{32});
}

// The cases start from settings that let Five_5 through and change one thing each, so a missing
// report points at that one gate.
TEST_F(UnlockProgressTest, GatesKeepTheReportBack) {
    struct Case {
        const char* what;
        std::function<void()> set;
        FruitSeriesType fruit;
        bool reported;
    };
    const std::vector<Case> cases{
        {"earning off", [] { GameDataManager::Instance().OnlineEarningSwitch.SetValue(false); }, Five_5, false},
        {"unlock off online", [this] { sdk.state->cloudParams["isOpenFruitUnlock"] = "0"; }, Five_5, false},
        {"flag 10 is a new player", [] { UserRecord(32, 10); }, Five_5, false},
        {"flag 11 is not", [] { UserRecord(32, 11); }, Five_5, true},
        {"below the online minimum", [this] { sdk.state->cloudParams["minNumberOfUnlockFruit"] = "64"; }, Five_5, false},
        {"a minimum off the ladder stands for kind 4", [this] { sdk.state->cloudParams["minNumberOfUnlockFruit"] = "48"; },
         Four_4, false},
        {"... and lets kind 5 through", [this] { sdk.state->cloudParams["minNumberOfUnlockFruit"] = "48"; }, Five_5, true},
        {"the account has the durian", [] { UserRecord(2048, 11); }, Eleven_11, false},
    };
    for (const Case& c : cases) {
        // Several cases report 32, and a value goes out once per launch; without the reset the
        // second of them would stay silent for the wrong reason.
        UnlockFruitMgr::ResetForTests();
        UnlockFruitMgr::Instance().playedPipleAni = true;
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
        sdk.state->cloudParams["isOpenFruitUnlock"] = "1";
        sdk.state->cloudParams["minNumberOfUnlockFruit"] = "32";
        UserRecord(32, 11);
        // The change comes after the defaults, which would otherwise overwrite it, and before the
        // clear, so calls made by feeding a user record are not counted.
        c.set();
        sdk.state->calls.clear();
        Merge(c.fruit);
        Play(0.6f);
        EXPECT_EQ(Reports().size(), c.reported ? 1u : 0u) << c.what;
        // A popup left open would carry over into the next case.
        if (UnlockFruitPopUP* popup = UnlockFruitPopUP::Instance()) popup->NoThanks();
        Frame();
    }
}

// With the account at 1024 the durian's 2048 is due, yet the merge window passes without a report.
// The end of the big flight reports and opens the popup at once, with no half-second wait, hence
// no Play after it.
TEST_F(UnlockProgressTest, TheDuriansMergeOpensNothingItsFlightsEndMay) {
    UserRecord(1024, 11);
    Merge(Eleven_11);
    Play(0.6f);
    EXPECT_TRUE(Reports().empty());
    UnlockFruitMgr::Instance().UnlockFinalFruit_OnEndBigFly();
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(UnlockFruitMgr::Instance().curUnlockType, Eleven_11);
    EXPECT_NE(UnlockFruitPopUP::Instance(), nullptr);
}

// The game ends inside the window. The collected kinds must be dropped with it, or the popup would
// open over a finished match 0.6 seconds later.
TEST_F(UnlockProgressTest, GameOverDropsTheWindow) {
    Merge(Five_5);
    GameManager::Instance().M_FruitManager()->OnGameOver();
    Play(0.6f);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(UnlockFruitMgr::Instance().compoundedType.empty());
}

// Reward must turn down the check without touching the counter, so the five merges still count
// once the popup has closed.
TEST_F(UnlockProgressTest, WhileThePopupIsOpenTheMergeRewardCheckStandsAside) {
    Merge(Five_5);
    Play(0.6f);
    ASSERT_TRUE(UnlockFruitMgr::Instance().isOpendUi);
    FruitManager::compoundTimes = 5;
    EXPECT_FALSE(GameManager::Instance().M_FruitManager()->Reward());
    EXPECT_EQ(FruitManager::compoundTimes, 5);
}

} // namespace
} // namespace lumora::test
