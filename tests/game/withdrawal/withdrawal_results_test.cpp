// The withdrawal's result, the rating prompt after it and the history.
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/popups/withdrawal/PopUPStar.h"
#include "game/popups/withdrawal/WithdrawalHistory.h"
#include "tests/game/withdrawal/WithdrawalFixture.h"

namespace lumora::test {
namespace {

// Plays the server's answer to a payout request and follows what the result popup does next. The
// return_coin value decides the course: with 0 the popup ends the matter, with a positive amount
// its button leads to the rebate video. The history tests share the fixture but feed their own
// answer.
class WithdrawalResultTest : public WithdrawalFixture {
protected:
    void AnswerOrder(const int returnCoin) {
        // Stands in for the request, which stores the goods id when it is sent, so the result has
        // an order to refer to.
        UserInfoManager::Instance().withDrawRebatesGoodId = 101;
        UserInfoManager::Instance().OnwithDrawResultDataFinsh(
            R"({"order_id":"W1","status":1,"status_msg":"Pedido recebido","return_coin":)" + std::to_string(returnCoin) + "}");
        Frame();
    }
};

TEST_F(WithdrawalResultTest, TheResultShowsTheServersMessageAndAsksForTheGoodsAgain) {
    AnswerOrder(0);
    ASSERT_EQ(Open().back(), "WithdrawalSuccess");
    EXPECT_EQ(Label("DesText"), "Pedido recebido");
    // Both balances and goods may have changed with the payout, so the result asks the server for
    // each of them without waiting for a press.
    EXPECT_TRUE(Called("queryGoods|queryGoods_WithdrawalSuccess"));
    EXPECT_TRUE(Called("queryUserInfo|queryUserInfo_withDrawFinish"));
    EXPECT_TRUE(UserInfoManager::Instance().isCoinOrWithdrawQueryGoods);
    // With no coins returned, closing drops the stored goods id and offers no video.
    Press("m_CloseButton");
    EXPECT_EQ(UserInfoManager::Instance().withDrawRebatesGoodId, 0) << "no rebate: none pending";
    EXPECT_FALSE(PopManager::Instance().IsRegistered(PopType::VideoPopUP));
}

TEST_F(WithdrawalResultTest, ReturnedCoinsOfferTheRebateVideoForTheOrdersGoods) {
    AnswerOrder(1200);
    Press("m_CliamButton");
    ASSERT_TRUE(PopManager::Instance().IsRegistered(PopType::VideoPopUP));
    EXPECT_EQ(VideoPopUP::s_video_position, "WithDrawRebates");
    // The id must outlive the result popup here, since the rebate belongs to the goods of that
    // order.
    EXPECT_EQ(UserInfoManager::Instance().withDrawRebatesGoodId, 101);
}

TEST_F(WithdrawalResultTest, OkRefreshesTheOpenCatalogue) {
    AnswerGoods();
    int refreshed = 0;
    // The open catalogue sets this callback itself, so the counter has to replace it after
    // AnswerGoods, not before.
    WithdrawalMain::m_OnBuyRefresh = [&] { ++refreshed; };
    AnswerOrder(0);
    // The same button that offered the video for 1200 returned coins refreshes the catalogue when
    // 0 came back.
    Press("m_CliamButton");
    EXPECT_EQ(refreshed, 1);
}

// The answer itself opens the history popup, with one HistoryItem for each of the sample's two
// orders.
TEST_F(WithdrawalResultTest, TheHistoryListsEachOrderInLocalTime) {
    UserInfoManager::Instance().OnHistoryFinsh(ServerSamples::WithdrawListJson());
    Frame();
    ASSERT_EQ(Open().back(), "WithdrawalHistory");
    std::vector<HistoryItem*> rows;
    TopPart("m_Content").GetComponentsInChildren(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetObject().FindDescendant("DesText1")->GetComponent<Text>()->GetText(), "R$0.50");
    EXPECT_EQ(rows[1]->GetObject().FindDescendant("DesText2")->GetComponent<Text>()->GetText(), "Failed, refunded");
    // The expected text is worked out with the clock's own offset, so the test holds in any time
    // zone; the exact digits are checked in the time test below.
    EXPECT_EQ(rows[0]->GetObject().FindDescendant("DesText")->GetComponent<Text>()->GetText(),
              WithdrawalHistory::TimeText(1671000000, Services::GetClock().LocalOffsetSeconds()));
    Press("m_CloseButton");

    // An empty list still opens the popup, just without rows. The old row pointers belong to the
    // closed popup and are dropped before the new search.
    UserInfoManager::Instance().OnHistoryFinsh(R"({"list":[]})");
    Frame();
    rows.clear();
    TopPart("m_Content").GetComponentsInChildren(rows);
    EXPECT_TRUE(rows.empty());
}

// 1671000000 is 06:40:00 UTC on 14 December 2022. The offset is in seconds and is added, so -3
// hours gives 03:40 and +7 hours gives 13:40 on the same day.
TEST(WithdrawalHistoryTime, UtcSecondsAreShownAtTheDevicesOffset) {
    EXPECT_EQ(WithdrawalHistory::TimeText(1671000000, 0), "2022/12/14 06:40:00");
    EXPECT_EQ(WithdrawalHistory::TimeText(1671000000, -3 * 3600), "2022/12/14 03:40:00");
    EXPECT_EQ(WithdrawalHistory::TimeText(1671000000, 7 * 3600), "2022/12/14 13:40:00");
}

using RatingPromptTest = WithdrawalFixture;

// Decide takes the config's strings, the app version, the flagged mark and the present time, fixed
// at 1,000,000 here. Each block below changes one thing against a config that would pass, so the
// refusal can be put down to that one gate.
TEST_F(RatingPromptTest, TheGatesDecideAndEveryPassCounts) {
    const auto decide = [](const PopUPStar::Config& config, const int version = 10, const bool flagged = false) {
        return PopUPStar::Decide(config, version, flagged, 1'000'000);
    };
    // In order: rating popup rather than platform review, a show limit of 2, highest version 20,
    // lowest version 5 and an interval of 0.
    const PopUPStar::Config ask{"1", "2", "20", "5", "0"};
    // The counter is compared before it is raised: 0, 1 and 2 are not above the limit of 2, so
    // three passes go through and leave it at 3.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(decide(ask).ratingPopup) << "pass " << i;
    EXPECT_FALSE(decide(ask).counted) << "the counter is now above the limit";
    // The refused fourth try did not raise the counter.
    EXPECT_EQ(Prefs::Secure().GetInt(PopUPStar::kShownTimesKey, 0), 3);

    // Back to 0, or the show limit would block the cases below before their own gate is reached.
    Prefs::Secure().SetInt(PopUPStar::kShownTimesKey, 0);
    EXPECT_TRUE(decide({"0", "0", "0", "0", "0"}, 99).platformReview) << "whatever the other gates say";
    EXPECT_FALSE(decide({"1", "5", "x", "0", "0"}).counted) << "an unparsable highest version blocks";
    EXPECT_FALSE(decide(ask, 10, true).counted) << "a flagged user";
    EXPECT_FALSE(decide(ask, 4).counted) << "below the lowest version";
    // The last close lies 1 before the present time: less than an interval of 10, so the popup is
    // held back, while an interval of 1 has just run out.
    Prefs::Secure().SetString("timeStamp", "999999");
    EXPECT_FALSE(decide({"1", "5", "20", "0", "10"}).ratingPopup) << "within the interval of the last close";
    EXPECT_TRUE(decide({"1", "5", "20", "0", "1"}).ratingPopup);
    // At most two passes were counted since the reset, which is still within the limit of 2, so
    // this mark is what blocks.
    Prefs::Secure().SetInt("StarReviewPopup", 1);
    EXPECT_FALSE(decide(ask).ratingPopup) << "rated already";
}

} // namespace
} // namespace lumora::test
