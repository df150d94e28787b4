// The new-fruit dialog: its figures, the free first claim on the shared
// first-video mark, the video claim, no-thanks and the close that gives the
// match back.
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/unlock/UnlockFixture.h"

namespace lumora::test {
namespace {

// Opens the dialog through a real merge, so the tests also pass through the manager's window and
// gates.
class UnlockPopupTest : public UnlockFixture {
protected:
    // The 0.6 seconds outlast the half-second merge window. Clearing the calls afterwards drops
    // the unlock report that opening sends, so later checks see the dialog's own calls. The result
    // is null when no dialog opened, which is why callers assert on it first.
    UnlockFruitPopUP* OpenFor(const FruitSeriesType kind) {
        Merge(kind);
        Play(0.6f);
        sdk.state->calls.clear();
        return UnlockFruitPopUP::Instance();
    }
    // The shared mark that a popup is up: true while the offer shows, false again once it has
    // closed.
    static bool Pop() { return PopManager::Pop().Value(); }
};

// Six_6 is worth 64, above the account's 32, so the merge passes the ladder check and the dialog
// opens.
TEST_F(UnlockPopupTest, TheOfferShowsTheNewFruitTheProgressAndTheCoins) {
    UnlockFruitPopUP* popup = OpenFor(Six_6);
    ASSERT_NE(popup, nullptr);
    Object* icon = popup->GetObject().FindDescendant("imgFruitIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetComponent<Image>()->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite()->Name(), "Fruits/Six_6");
    EXPECT_EQ(popup->fruitSprites.size(), static_cast<std::size_t>(SUM_COUNT));
    EXPECT_EQ(Label(*popup, "textTitle"), Localization::Get("New Fruit"));
    EXPECT_EQ(Label(*popup, "m_ProgressText"), "1,500/2,500");
    EXPECT_EQ(Label(*popup, "m_CardText"), "Gift card");
    EXPECT_EQ(popup->MaxCoin(), 100);
    Play(1.6f); // the coins count up
    EXPECT_EQ(Label(*popup, "m_CoinText"), "+100");
    // The offer is coins_max_reward, 100 coins; at 100 coins to the unit that makes 1.00, shown
    // with the currency symbol of the goods.
    EXPECT_EQ(Label(*popup, "m_CoinrpText"), "≈R$1.00");
    EXPECT_EQ(Label(*popup, "m_DescribeText"), Localization::Format("prem/PopUpSliderdes", 5)); // 1,000 short / 100
    EXPECT_TRUE(Pop());
}

// The missing coins are divided by the offer and halved, with one as the floor: 1000 / 100 = 10
// gives 5, 400 / 100 = 4 gives 2, and 250 / 100 gives 1. An offer of zero must not be divided by,
// and a balance past the goods (-500) also answers 1.
TEST(UnlockPopupFiguresTest, TheDescriptionCountsHalfTheOffersStillNeededOrOne) {
    EXPECT_EQ(UnlockFruitPopUP::VideosToGoods(1000, 100), 5);
    EXPECT_EQ(UnlockFruitPopUP::VideosToGoods(250, 100), 1);
    EXPECT_EQ(UnlockFruitPopUP::VideosToGoods(400, 100), 2);
    EXPECT_EQ(UnlockFruitPopUP::VideosToGoods(1000, 0), 1);
    EXPECT_EQ(UnlockFruitPopUP::VideosToGoods(-500, 100), 1);
}

// With the mark unspent, pressing the video button claims at once: no video is shown, the report
// carries the ladder value 32, and the mark is gone for both dialogs.
TEST_F(UnlockPopupTest, TheFirstClaimIsFreeAndSpendsTheMarkTheRewardDialogShares) {
    UnlockFruitPopUP* popup = OpenFor(Five_5);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(*popup, "m_firstVideosp"));
    // By this time a paid offer would show its refusal button, as the no-thanks test checks, so
    // its absence here is not just an early look.
    Play(2.1f);
    EXPECT_FALSE(Shown(*popup, "m_CloseButton")); // a free claim offers no refusal
    // A value other than zero shows that the claim resets the refusal count.
    GameDataManager::Instance().clickNoThanksTime.SetValue(3);
    Press(*popup, "m_VideoButton");
    EXPECT_EQ(Calls("coinReward|"),
              std::vector<std::string>{"coinReward|unlock_fruit_ad||0.000000||32|0|coinReward_unlock_fruit_ad_noNeedSeeAd"});
    EXPECT_TRUE(Calls("showReward|").empty());
    EXPECT_EQ(GameDataManager::Instance().clickNoThanksTime.Value(), 0);
    EXPECT_FALSE(UnlockFruitPopUP::firstVideo());
    EXPECT_FALSE(VideoPopUP::IsFirstFree()); // the reward dialog reads the same mark
    // The close needs a frame to finish before the instance is gone and the manager's open flag is
    // down.
    Frame();
    EXPECT_EQ(UnlockFruitPopUP::Instance(), nullptr);
    EXPECT_FALSE(UnlockFruitMgr::Instance().isOpendUi);
    // The free claim closes without the interstitial report that no-thanks sends.
    EXPECT_EQ(Analytics({"InterstitialButton"}), 0);
    EXPECT_FALSE(Pop());
    EXPECT_FALSE(GameManager::Instance().M_FruitManager()->stop); // the match goes on
}

TEST_F(UnlockPopupTest, OnceTheMarkIsSpentTheClaimPlaysAVideoAndAsksForTheReward) {
    // The mark is spent before the dialog opens, so the offer comes up with its video sign from
    // the start.
    UnlockFruitPopUP::SetFirstVideo(false);
    // With a video ready the press goes straight to showReward instead of the loading state.
    sdk.state->ready = true;
    UnlockFruitPopUP* popup = OpenFor(Five_5);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(*popup, "m_firstVideosp"));
    Press(*popup, "m_VideoButton");
    ASSERT_EQ(Calls("showReward|").size(), 1u);
    // The answers arrive through the receiver as the native side sends them, the reward first and
    // the close after it. The claim is expected once both are in, as an incentive_ad report with 0
    // in the place where the free claim carries 32.
    VelquinAdverManager::Receive("setRewardListener_onRewarded", "");
    VelquinAdverManager::Receive("setRewardListener_onRewardedVideoAdClosed", "1");
    EXPECT_EQ(Calls("coinReward|"),
              std::vector<std::string>{"coinReward|incentive_ad||0.000000||0|0|coinReward_double_incentive_ad_unlockfruit"});
    Frame();
    EXPECT_EQ(UnlockFruitPopUP::Instance(), nullptr);
    EXPECT_EQ(Analytics({"unlock_dialog_click", "open"}), 1);
}

// No video is ready here, so the press swaps the video button for the loading one and toasts once.
// A failed load has to bring the button back, or the player would be stuck in front of an offer
// that cannot be pressed.
TEST_F(UnlockPopupTest, WithoutAReadyVideoItWaitsForTheLoadAndAFailedLoadEndsTheWait) {
    UnlockFruitPopUP::SetFirstVideo(false);
    UnlockFruitPopUP* popup = OpenFor(Five_5);
    ASSERT_NE(popup, nullptr);
    Press(*popup, "m_VideoButton");
    EXPECT_TRUE(Shown(*popup, "m_loadButton"));
    EXPECT_FALSE(Shown(*popup, "m_VideoButton"));
    EXPECT_EQ(Calls("toast|").size(), 1u);
    // "0" is the answer of a failed load; the buttons are checked after a further 1.1 seconds, not
    // at once.
    popup->OnOkAction("0");
    Play(1.1f);
    EXPECT_TRUE(Shown(*popup, "m_VideoButton"));
    EXPECT_FALSE(Shown(*popup, "m_loadButton"));
    EXPECT_EQ(UnlockFruitPopUP::Instance(), popup); // still on offer
}

// The refusal button is hidden at first and is there after 2.1 seconds more. Pressing it adds one
// to the refusal count, 1 to 2, where a claim sets it back to 0, and no coins are asked for.
TEST_F(UnlockPopupTest, NoThanksCountsARefusalAndClosesWithTheInterstitialReport) {
    UnlockFruitPopUP::SetFirstVideo(false);
    UnlockFruitPopUP* popup = OpenFor(Five_5);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(*popup, "m_CloseButton"));
    Play(2.1f);
    ASSERT_TRUE(Shown(*popup, "m_CloseButton"));
    GameDataManager::Instance().clickNoThanksTime.SetValue(1);
    Press(*popup, "m_CloseButton");
    EXPECT_EQ(GameDataManager::Instance().clickNoThanksTime.Value(), 2);
    EXPECT_EQ(Analytics({"unlock_dialog_click", "nothanks"}), 1);
    EXPECT_EQ(Analytics({"InterstitialButton"}), 1);
    EXPECT_TRUE(Calls("coinReward|").empty());
    Frame();
    EXPECT_FALSE(UnlockFruitMgr::Instance().isOpendUi);
}

// An answer of type rwd_unlock that arrives while the offer is open is used up at once: no reward
// data stays behind, no second popup joins the list, and the balance is asked for again.
TEST_F(UnlockPopupTest, TheUnlockReportsAnswerWhileOpenFliesNoCoins) {
    UnlockFruitPopUP* popup = OpenFor(Five_5);
    ASSERT_NE(popup, nullptr);
    UserInfoManager::Instance().AddPrem(
        R"({"amount":200,"reward_type":"rwd_unlock","reward_cash":"0","random":"","has_next":0,"symbol":"R$"})");
    Frame();
    EXPECT_FALSE(UserInfoManager::Instance().JsonData().has_value());
    // The balance follows what the server credited, without a coin flight.
    EXPECT_EQ(Calls("queryUserInfo|"), std::vector<std::string>{"queryUserInfo|queryUserInfo_coinRewardFinish"});
    EXPECT_TRUE(PopManager::Instance().PopNames() == std::vector<std::string>{"UnlockFruitPopUP"});
}

// Show is called directly, past the manager and its own gates, so this holds the dialog itself to
// the switch.
TEST_F(UnlockPopupTest, NothingOpensWhileOnlineEarningIsOff) {
    GameDataManager::Instance().OnlineEarningSwitch.SetValue(false);
    UnluckFruit_VideoPopUpShowData data;
    EXPECT_EQ(UnlockFruitPopUP::Show(data), nullptr);
}

} // namespace
} // namespace lumora::test
