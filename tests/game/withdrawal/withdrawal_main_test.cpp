// The cash-out catalogue: its tiles follow the goods answer, the hand points
// at the first goods within reach, the PIX drawer remembers its state, and
// the match stays frozen while it is up.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/core/PopManager.h"
#include "game/ui/goods/CoinItemButton.h"
#include "tests/game/withdrawal/WithdrawalFixture.h"

namespace lumora::test {
namespace {

using WithdrawalMainTest = WithdrawalFixture;

// Goods with one within reach (id 7, the second coin goods) and no gift card.
std::string GoodsWithinReach() {
    // The player's balances are 60,000 coins, 1 durian and 2 days. Id 6 asks for 500,000 coins and
    // is out of reach, id 7 is met with durians and days exactly equal, and id 8 is met too, so
    // the hand has to choose the first of two. Id 9 has a category that is neither cash nor gift
    // card.
    return R"({"coin":60000,"durian":1,"active_days":2,"coin2currency":"R$6.00","cash":"6","symbol":"R$","goods":[)"
           R"({"id":6,"name":"R$50","enable":0,"disable":0,"remarks":[],"coin":500000,"durian":0,"active_days":0,)"
           R"("category":"draw_cash","countdown":0,"pay_cash":"50"},)"
           R"({"id":7,"name":"R$5","enable":1,"disable":0,"remarks":[],"coin":50000,"durian":1,"active_days":2,)"
           R"("category":"draw_cash","countdown":0,"pay_cash":"5"},)"
           R"({"id":8,"name":"R$1","enable":1,"disable":0,"remarks":[],"coin":10000,"durian":0,"active_days":0,)"
           R"("category":"draw_cash","countdown":0,"pay_cash":"1"},)"
           R"({"id":9,"name":"odd","enable":1,"coin":1,"category":"draw_other"}]})";
}

// AnswerGoods plays the server's answer to a cash-out, which is what opens the catalogue. The test
// then reads the balances, the tiles and the open flag, and sees the flag fall on closing.
TEST_F(WithdrawalMainTest, TheGoodsAnswerOfACashOutOpensTheScreenWithOneTilePerGoodsAndSixGiftCards) {
    AnswerGoods();
    EXPECT_EQ(Open(), std::vector<std::string>{"WithdrawalMain"});
    EXPECT_TRUE(PopManager::withdrawalMainPop().Value());
    // Opening the screen is itself enough to store the guide mark.
    EXPECT_EQ(Prefs::Secure().GetInt(WithdrawalMain::kDrawGuideMark, 0), 1);
    EXPECT_EQ(Label("DesText"), "X 2,615,570");
    EXPECT_EQ(Label("DesSmallText"), "≈ R$17.43");
    EXPECT_EQ(Label("DesAmazonText"), "X 2");

    const WithdrawalMain& screen = Screen();
    // The sizes are asserted first because the lines below index into the tiles.
    ASSERT_EQ(screen.CoinTiles().size(), 3u);
    ASSERT_EQ(screen.GiftCardTiles().size(), static_cast<std::size_t>(WithdrawalMain::kGiftCardTiles));
    EXPECT_TRUE(screen.CoinTiles()[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(screen.CoinTiles()[1]->GetObject().ActiveSelf()) << "a countdown goods is a coin tile";
    // The coin list has a tile for the gift card as well, which stays hidden, so tile indexes
    // match goods indexes.
    EXPECT_FALSE(screen.CoinTiles()[2]->GetObject().ActiveSelf()) << "the gift card has no coin tile";
    // The six gift-card tiles are a fixed number, whatever the count of gift cards in the answer;
    // the first one holds the first card.
    EXPECT_EQ(screen.GiftCardTiles()[0]->Goods().id, 201);
    EXPECT_TRUE(ShownOnTop("AmazonBG"));

    AnswerGoods(); // a second cash-out while it is up
    EXPECT_EQ(Open(), std::vector<std::string>{"WithdrawalMain"});

    Press("m_CloseButton");
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(PopManager::withdrawalMainPop().Value());
}

TEST_F(WithdrawalMainTest, TheHandPointsAtTheFirstGoodsWithinReachAndATapOnItHidesIt) {
    AnswerGoods(GoodsWithinReach());
    EXPECT_FALSE(ShownOnTop("AmazonBG")) << "no gift card";
    // The hand comes with a delay, so right after opening it must still be hidden.
    EXPECT_FALSE(ShownOnTop("m_tutorial"));
    Frames(40); // 0.5 s
    ASSERT_TRUE(ShownOnTop("m_tutorial"));
    // Tile 0 costs 500,000 coins against 60,000, so tile 1 is the first within reach, although
    // tile 2 could be claimed too.
    const CoinItemButton& reach = *Screen().CoinTiles()[1];
    EXPECT_EQ(reach.Goods().id, 7);
    // The hand shares the tile's x and has a smaller y, so it points at the tile without sitting
    // on its centre.
    EXPECT_NEAR(TopPart("m_tutorial").Position().x, reach.GetObject().Position().x, 1e-3);
    EXPECT_LT(TopPart("m_tutorial").Position().y, reach.GetObject().Position().y);

    // The hand is looked up before the click, because the click puts WithdrawalTag on top and
    // TopPart would then search that popup.
    Object& hand = TopPart("m_tutorial");
    reach.GetObject().GetComponent<Button>()->Click();
    Frame();
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(Open().back(), "WithdrawalTag") << "the goods within reach shows its requirements";
}

TEST_F(WithdrawalMainTest, ThePixDrawerStartsOpenAndItsToggleRemembersTheState) {
    Online("PixButtonShow", "on");
    AnswerGoods();
    EXPECT_TRUE(ShownOnTop("m_PixAni"));
    // No state is stored yet, and the drawer takes the open position by default.
    EXPECT_FLOAT_EQ(TopPart("m_PixButton").GetComponent<RectTransform>()->AnchoredPosition().x,
                    WithdrawalMain::kPixOpenX);
    Press("m_PixButton");
    EXPECT_EQ(Screen().LastClip(), "ClosePixButton");
    // The fallback of -1 tells a stored 0, meaning closed, from a mark that was never written.
    EXPECT_EQ(Prefs::Secure().GetInt(WithdrawalMain::kShowAniMark, -1), 0);
    Press("m_CloseButton");

    // A new screen reads the stored mark and places the drawer closed at once; the next press
    // opens it and stores the open mark.
    AnswerGoods();
    EXPECT_FLOAT_EQ(TopPart("m_PixButton").GetComponent<RectTransform>()->AnchoredPosition().x,
                    WithdrawalMain::kPixClosedX);
    Press("m_PixButton");
    EXPECT_EQ(Screen().LastClip(), "showPixButton");
    EXPECT_EQ(Prefs::Secure().GetInt(WithdrawalMain::kShowAniMark, -1), WithdrawalMain::kShowAniOpen);
}

// PixButtonShow is not set here, so the drawer stays away. The new layout swaps the two balances:
// money takes the large label and coins the small one, the reverse of the first test.
TEST_F(WithdrawalMainTest, ThePixPurseIsHiddenWithoutTheSwitchAndTheNewLayoutShowsMoneyFirst) {
    Online("use_new_ui", "on");
    AnswerGoods();
    EXPECT_FALSE(ShownOnTop("m_PixAni"));
    EXPECT_TRUE(ShownOnTop("m_RPimage"));
    EXPECT_FALSE(ShownOnTop("m_Coinimage"));
    EXPECT_EQ(Label("RPDesText"), "≈ R$17.43");
    EXPECT_EQ(Label("RPDesSmallText"), "X 2,615,570");
}

TEST_F(WithdrawalMainTest, ARefreshTakesTheLatestAnswerIntoTheSameTiles) {
    AnswerGoods();
    // Hands the answer straight to UserInfoManager, as a query made while the catalogue is up
    // would; calling m_OnBuyRefresh then redraws the screen from the stored data.
    UserInfoManager::Instance().OnqueryGoodsFinsh(GoodsWithinReach()); // a later answer, screen up
    Frame();
    // The callback is set while the screen is up, and calling it empty would fail, hence the
    // assert.
    ASSERT_TRUE(WithdrawalMain::m_OnBuyRefresh);
    WithdrawalMain::m_OnBuyRefresh();
    EXPECT_EQ(Label("DesText"), "X 60,000");
    EXPECT_EQ(Screen().CoinTiles().size(), 3u) << "the tiles made at opening stay";
    // Tile 2 was the hidden gift-card tile and now carries the third coin goods. The fourth goods
    // of the new answer gets no tile of its own.
    EXPECT_EQ(Screen().CoinTiles()[2]->Goods().id, 8);
    EXPECT_FALSE(ShownOnTop("AmazonBG"));
}

// The press sends the query and puts up the waiting overlay; the history itself opens when the
// answer arrives, which this test leaves out.
TEST_F(WithdrawalMainTest, HistoryAsksTheServerUnderTheWaitingOverlay) {
    AnswerGoods();
    Press("m_historyButton");
    EXPECT_TRUE(Called("queryWithdrawList|queryWithdrawList_WithdrawalHistory"));
    EXPECT_TRUE(PopManager::Instance().IsRegistered(PopType::PopLoadingView));
}

// The reload takes the screen away without its close button. Both the flag and the callback must
// still be cleared, or the new board would stay frozen and a refresh would reach for a screen that
// is gone.
TEST_F(WithdrawalMainTest, AMatchReloadedUnderTheScreenUnfreezesTheBoard) {
    AnswerGoods();
    LoadMatch();
    Frame();
    EXPECT_FALSE(PopManager::withdrawalMainPop().Value());
    EXPECT_FALSE(WithdrawalMain::m_OnBuyRefresh);
}

} // namespace
} // namespace lumora::test
