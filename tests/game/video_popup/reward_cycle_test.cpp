// The reward cycle between the reward dialog and the user-info manager over the
// real match: the server's answers turn the open dialog into the doubling or
// collect page with counted figures, a human check hides the wait and a pass
// resends the saved request, and the success popup's coins land on its coin.
#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "game/fruit/FruitManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/money/UICurrencyCollect.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/video_popup/VideoPopupFixture.h"

namespace lumora::test {
namespace {

using Panel = VideoPopUP::Panel;

// The symbol is Rp while the user record above the tests uses R$, so a label shows which of the
// two it was built from.
std::string Reward(const int amount, const char* cash, const int hasNext, const char* random = "tok-1") {
    return R"({"amount":)" + std::to_string(amount) + R"(,"reward_type":"rwd_coin","random":")" + random +
           R"(","has_next":)" + std::to_string(hasNext) + R"(,"interval_time":30,"reward_cash":")" + cash +
           R"(","symbol":"Rp"})";
}

// A user record asking for three decimals, whose next goods are paid in R$.
constexpr const char* kUserRecord =
    R"({"coin":0,"cash":"0","decimals":3,"goods":{"coin":1000,"name":"PIX 5","cash":"5","symbol":"R$"}})";

class RewardCycleTest : public VideoPopupFixture {
protected:
    static UserInfoManager& Manager() { return UserInfoManager::Instance(); }
};

TEST_F(RewardCycleTest, EachDoublingAnswerCountsTheLabelsUpFromTheLastRewardToTheServersFigures) {
    // The record has to arrive before the dialog opens: it brings the three decimals and the R$
    // that the labels below expect.
    Manager().OnRefrah(kUserRecord);
    FruitManager::firstReward = true;
    VideoPopUP* popup = Open(Data("Compound"));
    ASSERT_NE(popup, nullptr);
    // Opening the dialog uses up the first-reward mark, before any answer has come.
    EXPECT_FALSE(FruitManager::firstReward);

    struct Step {
        int amount;
        const char* cash;
        const char* startCoin;
        const char* startMoney;
        const char* endCoin;
        const char* endMoney;
    };
    // The second row starts where the first ended: after 300 coins the label counts from +300 to
    // +1,250 and not from zero again. The cash 0.5 is filled up to three decimals, +R$0.500, with
    // the user record's symbol instead of the answer's Rp.
    const Step steps[] = {
        {300, "0.137", "+0", "+R$0.000", "+300", "+R$0.137"},
        {1250, "0.5", "+300", "+R$0.137", "+1,250", "+R$0.500"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.amount);
        Manager().AddPrem(Reward(s.amount, s.cash, 1));
        ASSERT_EQ(VideoPopUP::Instance(), popup) << "the open dialog is refilled";
        EXPECT_EQ(popup->CurrentPanel(), Panel::Doubling);
        EXPECT_EQ(Label(*popup, "cptTextCoin"), s.startCoin);
        EXPECT_EQ(Label(*popup, "cptTextMoney"), s.startMoney);
        // Halfway through the count the coin label must differ from both ends, which an immediate
        // jump to the result would not pass. The extra 0.1 seconds further down carry it safely
        // past the end.
        Play(VideoPopUP::kCountSeconds / 2);
        EXPECT_NE(Label(*popup, "cptTextCoin"), s.startCoin) << "counting";
        EXPECT_NE(Label(*popup, "cptTextCoin"), s.endCoin) << "not there yet";
        Play(VideoPopUP::kCountSeconds / 2 + 0.1f);
        EXPECT_EQ(Label(*popup, "cptTextCoin"), s.endCoin);
        EXPECT_EQ(Label(*popup, "cptTextMoney"), s.endMoney);
    }
}

// An answer without has_next normally opens the success popup, but with the dialog open it becomes
// the collect page there. After a decline the same answer finds no dialog and goes straight to the
// success popup.
TEST_F(RewardCycleTest, AFinalAnswerBecomesTheCollectPageUntilTheUserDeclines) {
    VideoPopUP* popup = Open(Data("Compound"));
    ASSERT_NE(popup, nullptr);
    Manager().AddPrem(Reward(400, "0.04", 0, ""));
    EXPECT_EQ(VideoPopUP::Instance(), popup);
    EXPECT_EQ(popup->CurrentPanel(), Panel::Collect);
    EXPECT_EQ(PremPopUPSuccess::Instance(), nullptr);

    Play(2.1f);
    popup->OnClick_NoThanks();
    Frame();
    // A nonzero shown figure is by itself enough to send a plain reward to the collect page, so it
    // is cleared to leave only the effect of the decline.
    VideoPopUP::m_maxCoin = 0;
    Manager().AddPrem(Reward(400, "0.04", 0, ""));
    EXPECT_EQ(VideoPopUP::Instance(), nullptr);
    ASSERT_NE(PremPopUPSuccess::Instance(), nullptr) << "declined: the coins fly at once";
    EXPECT_EQ(Label(*PremPopUPSuccess::Instance(), "ResultNumber"), "+400");
}

// Follows one request through the check: it is sent and saved, the refusal 1029 hides the wait but
// keeps the dialog, and then the verdict decides. Only pass 1 sends the request again and keeps
// the dialog open; each other verdict, and the error form, closes it without sending.
TEST_F(RewardCycleTest, AHumanCheckHidesTheWaitAndOnlyAPassResendsTheSavedRequest) {
    struct Case {
        const char* name;
        const char* verdict;
        bool resent;
        bool stillOpen;
    };
    const Case cases[] = {
        {"passed", R"({"pass":1})", true, true},
        {"may retry", R"({"pass":0})", false, false},
        {"failed for today", R"({"pass":2})", false, false},
        {"unknown verdict", R"({"pass":3})", false, false},
        {"error form", R"({"exception_data":{"code":1,"message":"x"}})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoPopUP* popup = Open(Data("Compound"));
        ASSERT_NE(popup, nullptr);
        popup->AdSuccess_Ok();
        // Kept so that the repeated request can be compared as a whole text, which must match in
        // event, revenue and scene alike.
        const std::vector<std::string> sent = Calls("coinReward|");
        ASSERT_EQ(sent.size(), 1U);
        ASSERT_TRUE(Shown(*popup, "waitServerReback"));

        // Drops the first request from the record, so a coinReward call found after the verdict
        // can only be the repeated one.
        sdk.state->calls.clear();
        Manager().AddPrem(R"({"code":1029,"message":"check","exception_data":1})");
        EXPECT_FALSE(Calls("showVerify").empty());
        EXPECT_FALSE(Shown(*popup, "waitServerReback"));
        EXPECT_FALSE(popup->WaitingForServer());
        EXPECT_EQ(VideoPopUP::Instance(), popup);

        Manager().OnHumanMachineVerificationFinish(c.verdict);
        Frame();
        EXPECT_EQ(Calls("coinReward|"), c.resent ? sent : std::vector<std::string>{});
        EXPECT_EQ(VideoPopUP::Instance() != nullptr, c.stillOpen);
        // Only the passed row still has its dialog here. It is closed so that the next row opens a
        // new one instead of refilling this one.
        if (VideoPopUP* open = VideoPopUP::Instance()) open->OnClose();
        Frame();
        sdk.state->calls.clear();
    }
}

TEST_F(RewardCycleTest, TheRebateOfferShowsTheReturnedCoinsAndCollectingItReopensTheWithdrawalScreen) {
    // The 1500 coins of this withdrawal result are what the rebate offer shows below as +1,500, so
    // it has to arrive before the dialog opens.
    Manager().OnwithDrawResultDataFinsh(R"({"order_id":"o-1","status":1,"status_msg":"ok","return_coin":1500})");
    Frame();
    Manager().withDrawRebatesGoodId = 12;
    VideoPopUP* popup = Open(Data("WithDrawRebates"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(VideoPopUP::isWithdrawRebates());
    EXPECT_EQ(Label(*popup, "tipsMax"), Localised("Withdrawal Rebate"));
    EXPECT_EQ(Label(*popup, "cptTextCoin"), "+1,500");

    // Refills the dialog that is already open, which is why popup can still be used for the press
    // below.
    Open(Data("COLLECT", "", true, Answer(1500, "0.3")));
    sdk.state->calls.clear();
    Press(*popup, "btnOK");
    EXPECT_EQ(Calls("queryGoods|"), std::vector<std::string>{"queryGoods|queryGoods_WithDrawRebatesSuccess"});
    EXPECT_TRUE(Manager().isCoinOrWithdrawQueryGoods);
    // The rebate id is used up by collecting, so the next plain reward is not taken for a rebate.
    EXPECT_EQ(Manager().withDrawRebatesGoodId, 0);
}

TEST_F(RewardCycleTest, AUserFlaggedNewGetsNoFreeGiftAndKeepsTheFirstVideoMark) {
    Manager().OnRefrah(R"({"coin":0,"cash":"0","flag":8})");
    EXPECT_FALSE(VideoPopUP::IsFirstFree());
    // The default of 1 means that a mark never written also reads as kept; closing the dialog is
    // what stores 0.
    EXPECT_EQ(Prefs::Plain().GetInt("lumorafirstVideo", 1), 1);
}

// Runs the burst once with the cash-out button on the screen and once without, and records where
// the icons are when they arrive. Without the button the coins fly to the popup's own coin.
TEST_F(RewardCycleTest, TheSuccessPopupsCoinsLandInTheHudsMoneyButtonOrElseOnItsCoin) {
    for (const bool earning : {true, false}) {
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(earning); // off hides the cash-out button
        PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(std::make_shared<PremData>(Answer(800, "1")))});
        PremPopUPSuccess* success = PremPopUPSuccess::Instance();
        ASSERT_NE(success, nullptr);
        Object* holder = Part(*success, "uICurrencyCollect");
        ASSERT_NE(holder, nullptr);
        auto* burst = holder->GetComponentInChildren<UICurrencyCollect>();
        ASSERT_NE(burst, nullptr);
        const std::optional<Vec3> button = MainUIManager::Current()->MoneyButtonWorldPoint();
        ASSERT_EQ(button.has_value(), earning);
        const Vec3 target = earning ? *button : Part(*success, "m_iamButton")->Position();
        std::vector<Vec3> landed;
        // Has to be set before the burst starts. It refers to landed, which lives for one round of
        // the loop; the popup is checked to be gone before that round ends.
        burst->onArrived = [&](int) {
            for (const Object* icon : burst->Icons()) landed.push_back(icon->Position());
        };

        // Stops 0.05 seconds before the burst is due, and the next step of 0.1 ends 0.05 seconds
        // after it, so the start is pinned down from both sides.
        Play(PremPopUPSuccess::kBurstDelaySeconds - 0.05f);
        EXPECT_FALSE(burst->isPlaying());
        Play(0.1f);
        EXPECT_TRUE(burst->isPlaying());
        Play(1.3f);
        // Each call of the callback adds all icons, so a second arrival would make the list too
        // long.
        ASSERT_EQ(landed.size(), static_cast<std::size_t>(burst->IconCount(800)));
        for (const Vec3& at : landed) {
            EXPECT_NEAR(at.x, target.x, 0.01f) << earning;
            EXPECT_NEAR(at.y, target.y, 0.01f) << earning;
        }
        Play(0.5f); // the popup closes by itself
        ASSERT_EQ(PremPopUPSuccess::Instance(), nullptr);
    }
}

} // namespace
} // namespace lumora::test
