// Adverts of the stand-in: loads and fill, the listener messages of a shown
// advert in the order the game's adapter expects, the close button, the
// native card.
#include <gtest/gtest.h>

#include "tests/desktop_sdk/bridge/SdkFixture.h"

namespace lumora::desktop::test {
namespace {

constexpr float kW = 1080.0f;
constexpr float kH = 1920.0f;

class AdvertTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Make({{"adverts.loadDelay", 1.0}, {"adverts.rewardLength", 10.0}, {"adverts.rewardCloseAfter", 4.0}});
    }
    // Leaves a video on screen with its opening messages still queued, so the caller's first
    // Advance delivers them. The 1.1 s are 66 frames, just past the 1 s load, and received is
    // cleared so that the load messages stay out of the caller's list. A failed ASSERT leaves only
    // this helper, and the calling test runs on.
    void LoadedVideo() {
        VelquinCurrentcyAdSingle wrapper = Wrapper();
        wrapper.loadReward("RV");
        Advance(1.1);
        ASSERT_TRUE(wrapper.isReady("RV"));
        received.clear();
        wrapper.showReward("RV", "", "Compound", "");
    }
    // Clicks one unit inside the button's corner, then runs a frame so that the messages of the
    // click are delivered. That frame also counts as advert time.
    void ClickClose() {
        const RectF close = AdvertDesk::CloseButton(kW, kH);
        sdk->Click(close.x + 1, close.y + 1, kW, kH);
        Advance(kFrame);
    }
};

TEST_F(AdvertTest, ALoadIsReadyOnlyAfterItsDelayAndTellsBothLoadedMessages) {
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    wrapper.loadReward("RV");
    Advance(0.5);
    EXPECT_FALSE(wrapper.isReady("RV"));
    EXPECT_TRUE(received.empty());
    // 0.5 s and 0.6 s make 1.1 s, past the delay of 1 s.
    Advance(0.6);
    EXPECT_TRUE(wrapper.isReady("RV"));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"setRewardListener_onRewardedVideoAdLoaded", "OnRewardAdLoaded"}));
}

TEST_F(AdvertTest, AnEarnedVideoOpensWithItsPriceThenRewardsThenClosesWithOne) {
    LoadedVideo();
    // Past the 10 s length, so the reward is told before the close and the closing text is "1".
    Advance(10.1);
    ClickClose();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"setRewardListener_onRewardedVideoAdOpened",
                                                   "setRewardListener_onRewardedVideoStarted",
                                                   "setRewardListener_onRewarded",
                                                   "setRewardListener_onRewardedVideoAdClosed"}));
    // The order checked above gives the indexes: 0 is the opening, 2 the reward, 3 the close. The
    // price travels as text, not as a number.
    const auto opened = nlohmann::json::parse(received[0].text);
    EXPECT_EQ(opened["price_int"], "0.0125");
    EXPECT_EQ(opened["currency"], "USD");
    EXPECT_EQ(nlohmann::json::parse(received[2].text)["come"], "Compound");
    EXPECT_EQ(received[3].text, "1");
    EXPECT_FALSE(sdk->Adverts().Shown());
    EXPECT_FALSE(Wrapper().isReady("RV")) << "a shown video is used up";
}

TEST_F(AdvertTest, ClosingEarlyAsksFirstAndLeavingForfeitsTheReward) {
    LoadedVideo();
    Advance(2.0);
    ClickClose();
    EXPECT_TRUE(sdk->Adverts().Shown()) << "the close button shows only after the settable time";
    EXPECT_FALSE(sdk->Adverts().Shown()->askingToClose);
    // With the frame of the first click this comes to about 4.5 s: the close button is up, but the
    // 10 s are not over.
    Advance(2.5);
    ClickClose();
    ASSERT_TRUE(sdk->Adverts().Shown()) << "an early close asks before it closes";
    EXPECT_TRUE(sdk->Adverts().Shown()->askingToClose);
    const double pausedAt = sdk->Adverts().Shown()->elapsed;
    Advance(3.0);
    EXPECT_EQ(sdk->Adverts().Shown()->elapsed, pausedAt) << "the video stands still while asked";
    ClickClose();
    EXPECT_TRUE(sdk->Adverts().Shown()) << "the close button is not the question's";
    const RectF leave = AdvertDesk::LeaveButton(kW, kH);
    sdk->Click(leave.x + 1, leave.y + 1, kW, kH);
    Advance(kFrame);
    // No onRewarded in the list, and the close carries "0": the game can tell a forfeited video by
    // either.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"setRewardListener_onRewardedVideoAdOpened",
                                                   "setRewardListener_onRewardedVideoStarted",
                                                   "setRewardListener_onRewardedVideoAdClosed"}));
    EXPECT_EQ(received.back().text, "0");
}

TEST_F(AdvertTest, KeepingOnWatchingAfterTheQuestionEarnsTheReward) {
    LoadedVideo();
    Advance(4.5);
    ClickClose();
    const RectF stay = AdvertDesk::StayButton(kW, kH);
    sdk->Click(stay.x + 1, stay.y + 1, kW, kH);
    Advance(kFrame);
    ASSERT_TRUE(sdk->Adverts().Shown());
    EXPECT_FALSE(sdk->Adverts().Shown()->askingToClose);
    // 4.5 s and 6 s of watching pass the 10 s, as the video resumes from where the question
    // stopped it.
    Advance(6.0);
    ClickClose();
    EXPECT_FALSE(sdk->Adverts().Shown()) << "a watched video closes without a question";
    EXPECT_EQ(received.back().method, "setRewardListener_onRewardedVideoAdClosed");
    EXPECT_EQ(received.back().text, "1");
}

TEST_F(AdvertTest, TheScenarioEndEarnsOrSkipsAtOnce) {
    for (const bool earned : {true, false}) {
        LoadedVideo();
        // Delivers the opening messages, so that after the clear only what End causes is counted:
        // the close alone for a skip, one message more for an earned reward.
        Advance(kFrame);
        received.clear();
        ASSERT_TRUE(sdk->Adverts().End(earned));
        Advance(kFrame);
        EXPECT_EQ(received.back(), (Message{"setRewardListener_onRewardedVideoAdClosed", earned ? "1" : "0"}));
        EXPECT_EQ(received.size(), earned ? 2U : 1U);
    }
    EXPECT_FALSE(sdk->Adverts().End(true)) << "nothing on screen";
}

TEST_F(AdvertTest, AnInterstitialOpensAndCloses) {
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    wrapper.loadInterstitial("IV");
    Advance(1.1);
    ASSERT_TRUE(wrapper.isReadyInterstitial("IV"));
    wrapper.showInterstitial("IV", "Compound", "");
    // The close button of an interstitial has to be up by 3.1 s for this click to count.
    Advance(3.1);
    ClickClose();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"setInterstitialListener_onAdLoaded",
                                                   "setInterstitialListener_onAdOpened",
                                                   "setInterstitialListener_onAdClosed"}));
}

TEST_F(AdvertTest, ShowingWithoutALoadedAdvertFails) {
    Wrapper().showReward("RV", "", "Compound", "");
    Wrapper().showInterstitial("IV", "Compound", "");
    Advance(kFrame);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"setRewardListener_onRewardedVideoAdOpenFailed",
                                                   "setInterstitialListener_onShowFailed"}));
    EXPECT_FALSE(sdk->Adverts().Shown());
}

TEST_F(AdvertTest, NoFillAndNoNetworkFailTheLoad) {
    for (const bool network : {true, false}) {
        Make({{"adverts.loadDelay", 1.0}});
        if (network) sdk->Faults().SetNoFill(true);
        else sdk->SetNoNetwork(true);
        Wrapper().loadReward("RV");
        Advance(1.1);
        EXPECT_EQ(Methods(), (std::vector<std::string>{"setRewardListener_onRewardedVideoAdFailedToLoad"}));
        EXPECT_FALSE(Wrapper().isReady("RV"));
    }
}

TEST_F(AdvertTest, TheFillRateIsDrawnFromTheSeed) {
    const auto fills = [this] {
        // Make always seeds with 7, so both runs draw the same numbers. With no load delay, one
        // frame is enough to settle each load.
        Make({{"adverts.loadDelay", 0.0}, {"adverts.fillRate", 0.5}});
        std::vector<std::string> outcomes;
        for (int i = 0; i < 20; ++i) {
            Wrapper().loadNative("NA");
            Advance(kFrame);
        }
        return Methods();
    };
    const auto first = fills();
    EXPECT_EQ(first, fills()) << "the same seed must give the same fills";
    const auto filled = std::count(first.begin(), first.end(), "setNativeListener_onAdLoaded");
    // Half of 20 loads is about 10. The wide bounds only rule out a rate that is ignored, which
    // would give 20 or 0.
    EXPECT_GT(filled, 2);
    EXPECT_LT(filled, 18);
}

TEST_F(AdvertTest, TheNativeCardStaysOverItsRectangleUntilHidden) {
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    wrapper.showNative("NA", 10, 20, 300, 200);
    Advance(kFrame);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"setNativeListener_onShowFailed"}));
    wrapper.loadNative("NA");
    Advance(1.1);
    wrapper.showNative("NA", 10, 20, 300, 200);
    ASSERT_TRUE(sdk->Adverts().NativeCard());
    EXPECT_EQ(*sdk->Adverts().NativeCard(), (RectF{10, 20, 300, 200}));
    EXPECT_TRUE(sdk->Click(50, 50, kW, kH));
    EXPECT_FALSE(sdk->Click(500, 500, kW, kH)) << "a click beside the card is the game's";
    Advance(kFrame);
    EXPECT_EQ(received.back().method, "setNativeListener_onClick");
    wrapper.hideNative();
    EXPECT_FALSE(sdk->Adverts().NativeCard());
}

TEST_F(AdvertTest, AFullScreenAdvertTakesEveryClick) {
    LoadedVideo();
    // The middle of the screen is no button, yet the click is taken and the advert stays.
    EXPECT_TRUE(sdk->Click(kW / 2, kH / 2, kW, kH));
    EXPECT_TRUE(sdk->Adverts().Shown());
}

} // namespace
} // namespace lumora::desktop::test
