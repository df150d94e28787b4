// The requirements of one goods, the notice of newly claimable goods and the
// progress card of the reward dialog.
#include <gtest/gtest.h>

#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/popups/core/PopupRecords.h"
#include "game/popups/withdrawal/WithdrawalProgressCard.h"
#include "game/popups/withdrawal/WithdrawalTag.h"
#include "tests/game/withdrawal/WithdrawalFixture.h"

namespace lumora::test {
namespace {

// Opens the requirements popup for goods of the sample answer and reads its ticks, labels and
// claim button. The constructor delivers the answer first, because Goods reads from the data it
// stores and because the balances come with it.
class WithdrawalTagTest : public WithdrawalFixture {
protected:
    WithdrawalTagTest() { AnswerGoods(); }
    // Returns a copy, so a test may change the goods without touching the stored answer.
    [[nodiscard]] static WithDrawalGoodsData Goods(const std::size_t index) {
        return UserInfoManager::Instance().M_WithDrawalData()->goods[index];
    }
    // A countdown of -1 stands for none, and the popup then hides its countdown part.
    void OpenTag(const WithDrawalGoodsData& goods, const int countdown = -1) {
        PopManager::Instance().ShowWithdrawalTag(goods, countdown);
        Frame();
    }
    [[nodiscard]] static bool ClaimEnabled() { return TopPart("m_CliamButton").GetComponent<Button>()->Interactable(); }
    // A met requirement is recognised by its sprite: the image must show the very sprite the cache
    // holds for Withdrawal/Ok.
    [[nodiscard]] static bool Met(const char* mark) {
        return TopPart(mark).GetComponent<Image>()->GetSprite() == SpriteCache::Get("Withdrawal/Ok");
    }
};

TEST_F(WithdrawalTagTest, EachRequirementIsTickedAgainstTheBalancesAndTheClaimNeedsThemAll) {
    OpenTag(Goods(1)); // 3,000,000 coins, 3 durians, 5 days; the player has 2,615,570, 2 and 3
    EXPECT_EQ(Label("CoinText"), "2615570/3000000");
    EXPECT_EQ(Label("LiuLianText"), "2/3");
    EXPECT_EQ(Label("DayText"), "3/5");
    // 2,615,570 is short of 3,000,000, and a single missing requirement would be enough to disable
    // the claim.
    EXPECT_FALSE(Met("CoinImage"));
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_EQ(Label("DesText2"), "Ative 5 diasJunte 3 durians");
    EXPECT_TRUE(ShownOnTop("m_countsprite") == false) << "no countdown given";
    Press("m_CloseButton");

    OpenTag(Goods(0)); // 50,000 coins only
    EXPECT_TRUE(Met("CoinImage"));
    EXPECT_TRUE(ClaimEnabled());
    // These goods ask for neither durians nor days, so those two rows are hidden instead of shown
    // as met.
    EXPECT_TRUE(ShownOnTop("m_Tagtoggle0"));
    EXPECT_FALSE(ShownOnTop("m_Tagtoggle1"));
    EXPECT_FALSE(ShownOnTop("m_Tagtoggle2"));
}

// The requirements are met, so the button can be pressed, but enable is 0 and the press leads to a
// message in place of a payout form.
TEST_F(WithdrawalTagTest, AClaimOfGoodsNotEnabledShowsItsRemarksInTheMessagePopup) {
    WithDrawalGoodsData goods = Goods(0);
    goods.enable = 0;
    // The remarks are joined with nothing in between; the space in the message is the one that
    // ends "Volte ".
    goods.remarks = {"Volte ", "amanhã"};
    OpenTag(goods);
    Press("m_CliamButton");
    EXPECT_EQ(Open().back(), "LuckTimeResult");
    EXPECT_EQ(LuckTimeResult::MessageText(), "Volte amanhã");
}

TEST_F(WithdrawalTagTest, ACountdownIsShownAndAnnouncedOncePerGoods) {
    // 3661 seconds are 1 hour, 1 minute and 1 second. The 61 frames below are just over a second,
    // so the label drops to 01:01:00.
    OpenTag(Goods(1), 3661);
    EXPECT_TRUE(ShownOnTop("m_countsprite"));
    EXPECT_EQ(Label("m_counttext"), "01:01:01");
    Frames(61);
    EXPECT_EQ(Label("m_counttext"), "01:01:00");
    EXPECT_EQ(m_Sdk->CallsStartingWith("recordEvent|APP_SlotsCashOpen").size(), 1u);
    Press("m_CloseButton");
    // Opening the same goods again with another countdown adds no second event, because the mark
    // under the goods id in the secure prefs outlives the popup.
    OpenTag(Goods(1), 100);
    EXPECT_EQ(m_Sdk->CallsStartingWith("recordEvent|APP_SlotsCashOpen").size(), 1u);
    EXPECT_EQ(Prefs::Secure().GetInt("102", 0), WithdrawalTag::kCountdownMark);
}

using WithdrawTipTest = WithdrawalFixture;

TEST_F(WithdrawTipTest, NewlyClaimableGoodsAreAnnouncedOnceTheNoticeOpensNotWhenItWasRefused) {
    // A reward dialog is up: the notice waits behind it, the goods not yet announced.
    VideoPopUpShowData offer;
    offer.video_position = "Compound";
    PopManager::Instance().Show(PopType::VideoPopUP, {std::make_shared<VideoPopUpShowData>(offer)});
    // The false makes this an answer that no cash-out asked for, so it brings the notice and not
    // the catalogue.
    AnswerGoods(ServerSamples::QueryGoodsJson(), false);
    EXPECT_EQ(PopManager::Instance().WaitPop().size(), 1u);
    // The mark is kept under the goods' name. Writing it while the notice still waits would lose
    // the announcement if the notice never opened.
    EXPECT_EQ(Prefs::Plain().GetInt("R$0.50", 0), 0);

    Press("btnClose"); // declines the offer: the notice opens next frame
    Frame();
    ASSERT_EQ(Open().back(), "WithdrawTipPopUpView");
    EXPECT_EQ(Label("m_MoneyText"), "R$0.50");
    EXPECT_EQ(Prefs::Plain().GetInt("R$0.50", 0), 1);

    // Ok leads on to the catalogue and clears the flag that asked for the notice.
    Press("m_OkButton");
    EXPECT_EQ(Open().back(), "WithdrawalMain");
    EXPECT_FALSE(UserInfoManager::Instance().isShowWithDrawTip);
}

// Rounds are the missing coins divided by maxCoin. (10000 - 1000) / 1000 gives 9, and half of that
// rounded down is 4. Exactly 3 rounds still give 1, and 4 give 2. A maxCoin of 0, which cannot be
// divided by, and a user already past the goal both give 1.
TEST(WithdrawalProgressCardRule, TheVideosToGoAreHalfTheRoundsAboveThreeElseOne) {
    struct Case {
        int user, goods, maxCoin, videos;
    };
    for (const Case c : {Case{1000, 10000, 1000, 4}, Case{0, 3000, 1000, 1}, Case{0, 4000, 1000, 2},
                         Case{0, 9000, 0, 1}, Case{9000, 3000, 1000, 1}}) {
        EXPECT_EQ(WithdrawalProgressCard::VideosToGo(c.user, c.goods, c.maxCoin), c.videos)
            << c.user << "/" << c.goods << " by " << c.maxCoin;
    }
}

} // namespace
} // namespace lumora::test
