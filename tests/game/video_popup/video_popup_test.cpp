// The reward dialog over the real match with a fake SDK: one dialog refilled
// by every request, the reward request of an earned video, the doubling and
// collect pages from the server's answer, no-thanks, the new-player gift and
// the bonus bookkeeping.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/video/RewardTexts.h"
#include "game/userinfo/ServerRebackTool.h"
#include "tests/game/video_popup/VideoPopupFixture.h"

namespace lumora::test {
namespace {

using Panel = VideoPopUP::Panel;

class VideoPopupTest : public VideoPopupFixture {};

// The fixture turns the switch on, so it is turned off here before opening. The empty name list
// shows that the request is not left with the popup manager either.
TEST_F(VideoPopupTest, NothingOpensWhileOnlineEarningIsOff) {
    GameDataManager::Instance().OnlineEarningSwitch.SetValue(false);
    EXPECT_EQ(Open(Data("Compound")), nullptr);
    EXPECT_TRUE(PopManager::Instance().PopNames().empty());
}

// The chest flight belongs to a new dialog, not to each request. While the chest flies the main
// group is fully transparent, and after one second the chest is gone and the group opaque. The
// second request must return the same pointer and leave one name in the list.
TEST_F(VideoPopupTest, ASecondRequestRefillsTheOneDialogWithoutReplayingTheChest) {
    VideoPopUP* first = Open(Data("Compound"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(*first, "compoundFlyBox")); // the chest flies in on the first refresh
    EXPECT_EQ(Part<CanvasGroup>(*first, "canvasGroupMain")->Alpha(), 0.0f);
    Play(1.0f);
    EXPECT_FALSE(Shown(*first, "compoundFlyBox"));
    EXPECT_FLOAT_EQ(Part<CanvasGroup>(*first, "canvasGroupMain")->Alpha(), 1.0f);

    VideoPopUP* second = Open(Data("Compound"));
    EXPECT_EQ(second, first);
    EXPECT_FALSE(Shown(*second, "compoundFlyBox"));
    EXPECT_EQ(PopManager::Instance().PopNames(), std::vector<std::string>{"VideoPopUP"});
}

TEST_F(VideoPopupTest, TheVideoPageOffersTheMaximumAndShowsNoThanksAfterTwoSeconds) {
    // These have to be set before Open, because the figures are checked straight after it. They
    // give 1000 × (1 + 2) = 3000 coins, and 3000 / 500 = 6.00 in money.
    sdk.state->cloudParams = {{"coins_max_reward", "1000"}, {"ad_max_double_times", "2"}, {"coin2cash", "500"}};
    VideoPopUP* popup = Open(Data("Compound"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentPanel(), Panel::Video);
    EXPECT_EQ(popup->MaxCoin(), 3000);
    EXPECT_EQ(Label(*popup, "cptTextCoin"), "+3,000");
    // The text is already filled in although the label itself stays hidden for the first two
    // seconds.
    EXPECT_EQ(Label(*popup, "textCoinToMoney"), "≈6.00"); // two decimals until the user record says otherwise
    EXPECT_EQ(Label(*popup, "cptTextOfOkBtn"), Localised("Take"));
    EXPECT_TRUE(Shown(*popup, "goCloseBg"));
    EXPECT_FALSE(Shown(*popup, "goOpenBg"));
    EXPECT_FALSE(Shown(*popup, "btnClose"));
    EXPECT_FALSE(Shown(*popup, "textCoinToMoney"));
    Play(2.1f);
    EXPECT_TRUE(Shown(*popup, "btnClose"));
    EXPECT_TRUE(Shown(*popup, "textCoinToMoney"));
    // The showing is reported once, not again when the late button appears.
    EXPECT_EQ(Reports({"App_Fun_Show", "AcquireCoinsRewardButton"}), 1);
}

// Each position has its own event id, and the scene is that id after "coinReward_". The token is
// empty because this is the first reward, not a doubling. Of the three positions only newflag goes
// on to load or check another video.
TEST_F(VideoPopupTest, AnEarnedVideoSendsTheRewardOfItsPositionWithTheOpenedVideosRevenue) {
    struct Case {
        const char* position;
        const char* eventId;
        const char* scene;
        bool loadsNext;
    };
    const std::vector<Case> cases{
        {"Compound", "incentive_ad", "coinReward_incentive_ad", false},
        {"newflag", "newer_gift", "coinReward_newer_gift", true},
        {"WithDrawRebates", "withdraw_return_coin", "coinReward_withdraw_return_coin", false},
    };
    for (const Case& c : cases) {
        sdk.state->calls.clear();
        VideoPopUP* popup = Open(Data(c.position));
        ASSERT_NE(popup, nullptr) << c.position;
        // The message that a video opened brings its revenue and currency, so it comes before the
        // reward. The price "0.0125" is sent on with six decimals as 0.012500.
        VelquinAdverManager::Receive("setRewardListener_onRewardedVideoAdOpened",
                                     R"({"price_int":"0.0125","currency":"USD"})");
        // Drops what opening the dialog recorded, so that a load or ready check found below stems
        // from AdSuccess_Ok.
        sdk.state->calls.clear();
        popup->AdSuccess_Ok();
        EXPECT_EQ(Calls("coinReward|"),
                  std::vector<std::string>{std::string("coinReward|") + c.eventId + "||0.012500|USD|0|0|" + c.scene})
            << c.position;
        EXPECT_EQ(Calls("loadReward|").size() + Calls("isReady|").size() > 0, c.loadsNext) << c.position;
        EXPECT_TRUE(popup->WaitingForServer());
        EXPECT_TRUE(Shown(*popup, "waitServerReback"));
        // Closes the dialog and lets a frame pass, so the next position gets a new dialog and not
        // a refill of this one.
        popup->OnClose();
        Frame();
    }
}

// The wait is probed on both sides of its limit: still shown at 9.5 seconds, hidden at 10.5.
// Running out of time only hides the wait; it neither closes the dialog nor repeats the request.
TEST_F(VideoPopupTest, NoAnswerWithinTenSecondsHidesTheWaitAndSendsNothingAgain) {
    VideoPopUP* popup = Open(Data("Compound"));
    popup->AdSuccess_Ok();
    Play(9.5f);
    EXPECT_TRUE(Shown(*popup, "waitServerReback"));
    Play(1.0f);
    EXPECT_FALSE(Shown(*popup, "waitServerReback"));
    EXPECT_EQ(Calls("coinReward|").size(), 1u);
    EXPECT_EQ(VideoPopUP::Instance(), popup); // the dialog stays

    // The request is remembered after the timeout, and the rerun has to send exactly the same text
    // as before.
    VideoPopUP::RunSavedCoinReward(); // what a passed human check does
    ASSERT_EQ(Calls("coinReward|").size(), 2u);
    EXPECT_EQ(Calls("coinReward|")[0], Calls("coinReward|")[1]);
}

TEST_F(VideoPopupTest, TheWholeVideoThroughTheAdvertFrontRequestsTheReward) {
    // With a video ready the button shows it at once and does not enter the loading wait.
    sdk.state->ready = true;
    VideoPopUP* popup = Open(Data("Compound"));
    Frame();
    Press(*popup, "btnOK");
    ASSERT_EQ(Calls("showReward|").size(), 1u);
    // Plays the SDK's messages in order: opened with the revenue, rewarded, then closed. The
    // request is checked only after the last, so the test does not fix which of them sends it,
    // only that it goes out once.
    VelquinAdverManager::Receive("setRewardListener_onRewardedVideoAdOpened", R"({"price_int":"2","currency":"BRL"})");
    VelquinAdverManager::Receive("setRewardListener_onRewarded", "");
    VelquinAdverManager::Receive("setRewardListener_onRewardedVideoAdClosed", "1");
    EXPECT_EQ(Calls("coinReward|"),
              std::vector<std::string>{"coinReward|incentive_ad||2.000000|BRL|0|0|coinReward_incentive_ad"});
    EXPECT_EQ(Reports({"reward_dialog_click", "open"}), 1);
}

// The fake SDK has no video ready here, so the button starts a load and gives way to the loading
// hint. The first wait runs out after ten seconds; the second is cut short by a failed load.
TEST_F(VideoPopupTest, WithoutAReadyVideoItWaitsTenSecondsOrUntilTheLoadFails) {
    VideoPopUP* popup = Open(Data("Compound"));
    Press(*popup, "btnOK");
    EXPECT_FALSE(Calls("loadReward|").empty());
    EXPECT_EQ(Calls("toast|"), std::vector<std::string>{"toast|" + Localised("Native/LoadingText")});
    EXPECT_TRUE(Shown(*popup, "m_loadToast"));
    EXPECT_FALSE(Shown(*popup, "btnOK"));
    Play(5.0f);
    // The counter holds the whole seconds waited so far and returns to 0 when the wait ends.
    EXPECT_EQ(popup->TimeCount(), 5);
    Play(5.1f);
    EXPECT_TRUE(Shown(*popup, "btnOK"));
    EXPECT_FALSE(Shown(*popup, "m_loadToast"));
    EXPECT_EQ(popup->TimeCount(), 0);

    Press(*popup, "btnOK");
    Play(2.0f);
    // The failure arrives two seconds into the second wait. The button is back by 3.1 seconds,
    // well before the ten are over.
    VelquinAdverManager::OnRewardAdLoadedAction().Invoke("0"); // the load failed
    Play(1.1f);
    EXPECT_TRUE(Shown(*popup, "btnOK"));
    EXPECT_TRUE(Calls("showReward|").empty());
}

// The server's answer arrives while the dialog is open, so it must change the page of the same
// dialog and not open a second one.
TEST_F(VideoPopupTest, ADoublingAnswerTurnsTheOpenDialogIntoTheDoublingOffer) {
    VideoPopUP* popup = Open(Data("Compound"));
    VideoPopUP* refilled = Open(Data("DOUBEL", "tok-1", false, Answer(450, "10.5", 1)));
    ASSERT_EQ(refilled, popup);
    EXPECT_EQ(popup->CurrentPanel(), Panel::Doubling);
    // The coin figure counts up, so the label is read only once the count is over.
    Play(VideoPopUP::kCountSeconds + 0.1f);
    EXPECT_EQ(Label(*popup, "cptTextCoin"), "+450");
    EXPECT_EQ(Label(*popup, "cptTextOfOkBtn"), Localised("Double"));
    EXPECT_EQ(Label(*popup, "textOfCloseBtn"), Localised("Collect"));
    EXPECT_TRUE(Shown(*popup, "tipsX2OnBtnDouble"));
    EXPECT_TRUE(Shown(*popup, "goOpenBg"));
    EXPECT_TRUE(Shown(*popup, "btnClose"));
    EXPECT_EQ(VideoPopUP::m_maxCoin, 450);
    // The cash text "10.5" has to compare equal to "10.50", so the amount counts and not the way
    // it was written.
    EXPECT_EQ(VideoPopUP::m_RP_maxCoin, *DecimalText::Parse("10.50"));

    sdk.state->calls.clear();
    popup->AdSuccess_Double();
    // The doubling sends the token from the offer. Revenue is 0.000000 and the currency empty
    // because no message about an opened video came in this test.
    EXPECT_EQ(Calls("coinReward|"),
              std::vector<std::string>{"coinReward|incentive_ad|tok-1|0.000000||0|0|coinReward_double_incentive_ad"});
}

// Both ways out pay the 900 coins already earned: the main button on the collect page, and the
// close button on the doubling page. Either must also clear the static figures, or a later plain
// reward would be taken for one still shown.
TEST_F(VideoPopupTest, CollectingOrDecliningTheDoublingOpensTheSuccessPopupAndResetsTheShownFigures) {
    for (const bool fromDoubling : {false, true}) {
        VideoPopUP* popup = fromDoubling ? Open(Data("DOUBEL", "tok-1", false, Answer(900, "20", 1)))
                                         : Open(Data("COLLECT", "", true, Answer(900, "20")));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->CurrentPanel(), fromDoubling ? Panel::Doubling : Panel::Collect);
        if (!fromDoubling) {
            EXPECT_FALSE(Shown(*popup, "btnClose"));
            EXPECT_EQ(Label(*popup, "cptTextOfOkBtn"), Localised("Collect"));
        }
        Press(*popup, fromDoubling ? "btnClose" : "btnOK");
        Frame();
        EXPECT_EQ(VideoPopUP::Instance(), nullptr);
        PremPopUPSuccess* success = PremPopUPSuccess::Instance();
        ASSERT_NE(success, nullptr);
        EXPECT_EQ(Label(*success, "ResultNumber"), "+900");
        EXPECT_EQ(VideoPopUP::m_maxCoin, 0);
        EXPECT_TRUE(VideoPopUP::m_RP_maxCoin.IsZero());
        EXPECT_FALSE(VideoPopUP::m_jsonData.has_value());
        // Turning down the doubling is not counted as a no-thanks, since the reward is still
        // collected.
        EXPECT_EQ(GameDataManager::Instance().clickNoThanksTime.Value(), 0);
        // The success popup has to be gone before the second round, so that the instance found
        // there is a new one.
        success->OnClose();
        Frame();
    }
}

TEST_F(VideoPopupTest, NoThanksCountsTheDeclineAndRestoresTheChestInterval) {
    GameDataManager& data = GameDataManager::Instance();
    // Starting at 2 shows that the decline adds one and does not merely set a value. The interval
    // of 3 likewise differs from the 19 it is restored to.
    data.clickNoThanksTime.SetValue(2);
    data.Compound_Reward_TimeInter.SetValue(3);
    VideoPopUP* popup = Open(Data("Compound"));
    // The close button appears only after two seconds, so the test waits before pressing it.
    Play(2.1f);
    Press(*popup, "btnClose");
    Frame();
    EXPECT_EQ(VideoPopUP::Instance(), nullptr);
    EXPECT_EQ(data.clickNoThanksTime.Value(), 3);
    EXPECT_EQ(data.Compound_Reward_TimeInter.Value(), 19); // the online default
    EXPECT_FALSE(VideoPopUP::m_openvideopop);
    EXPECT_EQ(Reports({"reward_dialog_click", "nothanks"}), 1);
    // Declining the first video earns nothing, unlike declining a doubling.
    EXPECT_EQ(PremPopUPSuccess::Instance(), nullptr);
}

// The first press sends the reward without a video, with zero revenue and a scene ending in
// _noNeedSeeAd, and closes the dialog. That the gift was taken outlasts the dialog, so the second
// one shows the video icon. The money line is 250000 / 500 = 500.00.
TEST_F(VideoPopupTest, TheNewPlayerGiftIsFreeOnlyTheFirstTime) {
    sdk.state->cloudParams = {{"ad_new_flag_coin", "250000"}, {"coin2cash", "500"}};
    VideoPopUP* popup = Open(Data("newflag"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentPanel(), Panel::NewPlayer);
    EXPECT_EQ(Label(*popup, "cptTextCoin"), "250,000");
    EXPECT_EQ(Label(*popup, "textCoinToMoney"), "≈500.00");
    EXPECT_FALSE(Shown(*popup, "videoIcon"));
    Press(*popup, "btnOK");
    Frame();
    EXPECT_EQ(Calls("coinReward|"),
              std::vector<std::string>{"coinReward|newer_gift||0.000000||0|0|coinReward_newer_gift_noNeedSeeAd"});
    EXPECT_EQ(VideoPopUP::Instance(), nullptr);

    popup = Open(Data("newflag"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(*popup, "videoIcon"));
    // Removes the free reward's request, so the empty list below speaks for the second press
    // alone.
    sdk.state->calls.clear();
    Press(*popup, "btnOK"); // now the video button: no reward without a video
    EXPECT_TRUE(Calls("coinReward|").empty());
    EXPECT_EQ(Reports({"reward_dialog_click", "newerAd"}), 1);
}

// Refills one dialog with three kinds of answer. A bonus of 0.5 reads as 50%, a bonus of 0 with a
// countdown shows the time left, and an answer with neither hides the line.
TEST_F(VideoPopupTest, TheBonusLineAndTheDailyResetFollowTheAnswer) {
    PremData active = Answer(450, "10", 1);
    active.bonus = "0.5";
    VideoPopUP* popup = Open(Data("DOUBEL", "tok-1", false, active));
    EXPECT_EQ(Label(*popup, "m_additionText_Value"), " 50%");
    EXPECT_EQ(Label(*popup, "m_additionText"), BonusLeadText(Localised("Extra bonus"), " 50%"));
    EXPECT_TRUE(Shown(*popup, "m_additionText"));
    Open(Data("DOUBEL", "tok-1", false, active));
    EXPECT_EQ(Calls("resetAddition").size(), 1u); // once a day, kept in the encrypted store

    PremData waiting = Answer(450, "10", 1);
    waiting.bonus = "0";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The label drops the 5 seconds, while the
    // SDK gets the full 3725.
    waiting.bonus_countdown = 3725;
    Open(Data("DOUBEL", "tok-1", false, waiting));
    EXPECT_EQ(Label(*popup, "m_additionText_Value"), " 1h2m");
    EXPECT_EQ(Calls("setRemainingTime|"), std::vector<std::string>{"setRemainingTime|3725"});

    Open(Data("DOUBEL", "tok-1", false, Answer(450, "10", 1)));
    EXPECT_FALSE(Shown(*popup, "m_additionText"));
}

TEST_F(VideoPopupTest, TheDoublingPageLaysItsPartsOutWithoutOverlapsInsideThePanel) {
    PremData answer = Answer(450, "10", 1);
    answer.bonus = "0.5";
    VideoPopUP* popup = Open(Data("DOUBEL", "tok-1", false, answer));
    ASSERT_NE(popup, nullptr);
    Play(2.5f); // the close button comes in late
    // Stacked top to bottom; the x2 badge sticks out above the doubling button.
    const std::vector<const char*> stack{"coinGroup",           "m_additionText", "withdrawProgressCard",
                                         "tipsX2OnBtnDouble",   "btnClose"};
    // The badge is checked against the card above it as well as the button, because it reaches
    // higher than the button. It is not paired with the button itself.
    const std::vector<std::pair<const char*, const char*>> pairs{
        {"coinGroup", "m_additionText"},          {"m_additionText", "withdrawProgressCard"},
        {"m_additionText_Value", "withdrawProgressCard"}, {"withdrawProgressCard", "btnOK"},
        {"withdrawProgressCard", "tipsX2OnBtnDouble"},    {"btnOK", "btnClose"},
        {"videoIcon", "cptTextOfOkBtn"}};
    const auto rectOf = [&](const char* name) { return Part<RectTransform>(*popup, name)->ScreenRect(); };
    for (const auto& [upper, lower] : pairs) {
        const UiRect a = rectOf(upper);
        const UiRect b = rectOf(lower);
        // Being clear of each other in one direction is enough, which also covers the icon beside
        // the button text. Touching edges count as apart: a part ending at 10 and another starting
        // at 10 do not overlap.
        const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
        EXPECT_TRUE(apart) << upper << " overlaps " << lower;
    }
    const UiRect panel = rectOf("Panel");
    for (const char* name : stack) {
        const UiRect r = rectOf(name);
        EXPECT_TRUE(r.x >= panel.x && r.XMax() <= panel.XMax() && r.y >= panel.y && r.YMax() <= panel.YMax())
            << name << " leaves the panel";
    }
}

TEST_F(VideoPopupTest, ClosingRestartsTheMainChestClockExceptForTheNewPlayerGift) {
    DataString& chest = GameDataManager::Instance().mainUIChestLastTriggerTime;
    for (const char* position : {"newflag", "Compound"}) {
        // Emptied before each position, so a value found afterwards was written by that close.
        chest.SetValue("");
        VideoPopUP* popup = Open(Data(position));
        ASSERT_NE(popup, nullptr);
        popup->OnClose();
        Frame();
        EXPECT_EQ(VideoPopUP::Instance(), nullptr);
        // Compares two truths: the clock must still be empty for newflag and must be filled for
        // Compound.
        EXPECT_EQ(chest.Value().empty(), std::string(position) == "newflag") << position;
    }
    // The default of 1 would come back if nothing were stored, so 0 proves that the mark was
    // written.
    EXPECT_EQ(Prefs::Plain().GetInt("lumorafirstVideo", 1), 0); // closing consumes the first-video mark
}

// Nothing is opened by the test itself; the simulator feeds in a sample answer, and the dialog it
// leads to is then inspected.
TEST_F(VideoPopupTest, TheOfflineAnswerSimulatorOpensTheDoublingOfferWithItsSample) {
    ServerRebackTool::ShowReward_Json();
    VideoPopUP* popup = VideoPopUP::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(VideoPopUP::s_video_position, "wbTest");
    EXPECT_EQ(popup->CurrentPanel(), Panel::Doubling); // the sample carries the token "1"
    Play(VideoPopUP::kCountSeconds + 0.1f);
    EXPECT_EQ(Label(*popup, "cptTextCoin"), "+450");
}

} // namespace
} // namespace lumora::test
