/*
 * Checks the advert adapter in both directions: an operation must leave the expected line in the
 * recording bridge, and a message passed to VelquinAdverManager::Receive must reach the callback
 * stored by the matching request. The tests send those messages by name, playing the part of the
 * SDK. Events and the message queue are reached through static calls and so are shared between
 * tests, which is why the fixture clears both before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/sdk/NativeMessageQueue.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/VelquinSDKAdapter.h"
#include "tests/game/sdk/FakeNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using M = VelquinAdverManager;
using V = VelquinVideoStatus;
using I = VelquinIntersitialStatus;

// A started adapter over the recording SDK; the calls of start-up are cleared.
class Adapter : public ::testing::Test {
protected:
    // The order matters. Init registers the receiver and the event handlers, so leftovers are
    // cleared before it; clearing afterwards would take away the adapter's own handlers. The call
    // list is cleared last because Init itself records an "init" line.
    Adapter() {
        NativeMessageQueue::Reset();
        M::ClearAllEvents();
        adapter.Init();
        m_Sdk.state->calls.clear();
    }
    // This body runs while the adapter still exists; its own clean-up follows and finds the events
    // already cleared.
    ~Adapter() override {
        M::ClearAllEvents();
        NativeMessageQueue::Reset();
    }
    [[nodiscard]] const std::vector<std::string>& Calls() const { return m_Sdk.state->calls; }

    // Declared before the adapter, so the fake is installed before the adapter is built and
    // removed only after it is destroyed.
    FakeNativeSdk m_Sdk;
    VelquinSDKAdapter adapter;
    std::vector<V> videoSeen;
    std::vector<I> intersitialSeen;
    std::vector<bool> loadsSeen;
    // The callback writes into the fixture's vector through this, so it must not be called once
    // the test has ended.
    IVelquinAdInterface::VideoCallback RecordVideo() {
        return [this](const V status) { videoSeen.push_back(status); };
    }
    IVelquinAdInterface::LoadCallback RecordLoad() {
        return [this](const bool loaded) { loadsSeen.push_back(loaded); };
    }
};

TEST(AdapterStartUp, InitWrapsTheBridgeSendsInitAndWiresTheReceiver) {
    NativeMessageQueue::Reset();
    FakeNativeSdk sdk;
    LogCapture log;
    {
        // The inner block ends the adapter's life before the last check, so the handler count can
        // be seen to go from one back to zero.
        VelquinSDKAdapter adapter;
        // Construction alone builds no bridge; Init does.
        EXPECT_FALSE(adapter.HasBridge());
        adapter.Init();
        EXPECT_TRUE(adapter.HasBridge());
        EXPECT_EQ(sdk.state->calls, std::vector<std::string>{"init||0|"});
        // The adapter writes its start-up progress at error level. Only the first and last lines
        // are fixed, so others may appear between them.
        ASSERT_GE(log.errors.size(), 2U);
        EXPECT_EQ(log.errors.front(), "android init");
        EXPECT_EQ(log.errors.back(), "android end");
        EXPECT_TRUE(NativeMessageQueue::HasReceiver("VelquinAdverManager"));
        EXPECT_EQ(M::onReceiveExtraData().Count(), 1U);
    }
    EXPECT_EQ(M::onReceiveExtraData().Count(), 0U) << "a discarded adapter leaves no handler behind";
    NativeMessageQueue::Reset();
}

TEST(AdapterStartUp, BeforeInitNothingReachesTheSdkAndTheReportsSayWhy) {
    FakeNativeSdk sdk;
    LogCapture log;
    VelquinSDKAdapter adapter;
    adapter.LoadVideo({});
    adapter.ShowNative(1, 2, 3, 4);
    EXPECT_FALSE(adapter.IsReadyVideo());
    EXPECT_FALSE(adapter.IsReadyNative());
    adapter.VelquinEventLog("a", "b", "c", "d");
    adapter.ReceiveAdJustData("{}");
    // Readiness questions are recorded as well, so the empty list also shows that the two false
    // answers above were given without asking a bridge.
    EXPECT_TRUE(sdk.state->calls.empty());
    // HasLine searches only the lines below error level, so these reports must not be logged as
    // errors, although their text begins with "Error".
    EXPECT_TRUE(log.HasLine("Error:_currAdSigle==null 无法上报打点"));
    EXPECT_TRUE(log.HasLine("Error:_currAdSigle==null 无法ReceiveAdJustData"));
}

// The operation receives the adapter as an argument, so the table needs no capture. The calls are
// the complete expected list: an empty one states that the bridge is not reached at all.
struct OperationCase {
    const char* name;
    std::function<void(VelquinSDKAdapter&)> operation;
    std::vector<std::string> calls;
};

TEST_F(Adapter, EachOperationMakesItsBridgeCall) {
    // Some mappings are easy to break. LoadInterstitial sends "IV" whatever unit it is given,
    // while ShowIntersitial and IsReadyIntersitial pass the given unit on. RemoveBanner and
    // RemoveNative hide and do not destroy. The position "Compound" given to ShowVideo does not
    // appear in the bridge call, nor does the size given to LoadNative.
    const std::vector<OperationCase> cases{
        {"LoadBanner", [](VelquinSDKAdapter& a) { a.LoadBanner({}); }, {"loadBanner|0|BN|0"}},
        {"ShowBanner", [](VelquinSDKAdapter& a) { a.ShowBanner(); }, {"showBanner|BN"}},
        {"HideBanner", [](VelquinSDKAdapter& a) { a.HideBanner(); }, {"hideBanner"}},
        {"RemoveBanner", [](VelquinSDKAdapter& a) { a.RemoveBanner(); }, {"hideBanner"}},
        {"IsReadyBanner", [](VelquinSDKAdapter& a) { static_cast<void>(a.IsReadyBanner()); }, {"isReadyBanner|BN"}},
        {"LoadInterstitial", [](VelquinSDKAdapter& a) { a.LoadInterstitial({}, "IV_other"); }, {"loadInterstitial|IV"}},
        {"ShowIntersitial", [](VelquinSDKAdapter& a) { a.ShowIntersitial({}, "IV_other"); },
         {"showInterstitial|IV_other||"}},
        {"IsReadyIntersitial", [](VelquinSDKAdapter& a) { static_cast<void>(a.IsReadyIntersitial("IV_other")); },
         {"isReadyInterstitial|IV_other"}},
        {"LoadVideo", [](VelquinSDKAdapter& a) { a.LoadVideo({}); }, {"loadReward|RV"}},
        {"ShowVideo", [](VelquinSDKAdapter& a) { a.ShowVideo("Compound", {}); }, {"showReward|RV|||"}},
        {"IsReadyVideo", [](VelquinSDKAdapter& a) { static_cast<void>(a.IsReadyVideo()); }, {"isReady|RV"}},
        {"LoadNative", [](VelquinSDKAdapter& a) { a.LoadNative({}, 300, 100); }, {"loadNative|NA"}},
        {"ShowNative", [](VelquinSDKAdapter& a) { a.ShowNative(1.5F, 2, 300, 100); },
         {"showNative|NA|1.500000|2.000000|300.000000|100.000000"}},
        {"RemoveNative", [](VelquinSDKAdapter& a) { a.RemoveNative(true); }, {"hideNative"}},
        {"IsReadyNative", [](VelquinSDKAdapter& a) { static_cast<void>(a.IsReadyNative()); }, {"isReadyNative|NA"}},
        {"ShowCrossPromotion", [](VelquinSDKAdapter& a) { a.ShowCrossPromotion("https://example.org", {}); }, {}},
        {"VelquinEventLog", [](VelquinSDKAdapter& a) { a.VelquinEventLog("s", "t", "p", "e"); }, {}},
        {"ReceiveAdJustData", [](VelquinSDKAdapter& a) { a.ReceiveAdJustData("{\"k\":1}"); },
         {"ReceiveAdJustData|{\"k\":1}"}},
    };
    for (const OperationCase& c : cases) {
        // Cleared for each case, because the comparison is with the whole list and calls from the
        // case before would make it fail.
        m_Sdk.state->calls.clear();
        c.operation(adapter);
        EXPECT_EQ(Calls(), c.calls) << c.name;
    }
}

TEST_F(Adapter, ReadinessIsTheSdksAnswer) {
    EXPECT_FALSE(adapter.IsReadyVideo());
    // Changing the shared state is enough to change the answer, so the adapter must ask the bridge
    // each time and not keep the earlier false.
    m_Sdk.state->ready = true;
    EXPECT_TRUE(adapter.IsReadyVideo());
    EXPECT_TRUE(adapter.IsReadyIntersitial("IV"));
    EXPECT_TRUE(adapter.IsReadyNative());
}

TEST_F(Adapter, TheShowNativeLineGivesTheRectangle) {
    LogCapture log;
    adapter.ShowNative(1.5F, 2, 300, 100.25F);
    // The log line prints numbers in short form, 1.5 and 2, where the recorded bridge call has
    // 1.500000 and 2.000000.
    EXPECT_TRUE(log.HasLine("shownative  x=1.5 y=2 w=300 h=100.25"));
}

TEST_F(Adapter, AClosedVideoIsCloseThenSuccessOnlyForExactlyOne) {
    // The text must equal "1" exactly. " 1" rules out trimming, "11" rules out a prefix match, and
    // "true" and the empty text count as cancelled.
    const std::vector<std::pair<std::string, V>> cases{
        {"1", V::SUCCESS}, {"0", V::CANCEL}, {"", V::CANCEL}, {" 1", V::CANCEL}, {"true", V::CANCEL}, {"11", V::CANCEL},
    };
    for (const auto& [text, outcome] : cases) {
        videoSeen.clear();
        adapter.ShowVideo("Compound", RecordVideo());
        M::Receive("setRewardListener_onRewardedVideoStarted", "");
        // This message does not decide the outcome: it is sent in every case, and a close with "0"
        // still ends in CANCEL.
        M::Receive("setRewardListener_onRewarded", "");
        M::Receive("setRewardListener_onRewardedVideoAdClosed", text);
        EXPECT_EQ(videoSeen, (std::vector<V>{V::SHOW, V::CLOSE, outcome})) << "closed with \"" << text << "\"";
    }
}

TEST_F(Adapter, OnlyTheLatestVideoRequesterHearsTheOutcome) {
    std::vector<V> first;
    adapter.ShowVideo("a", [&first](const V status) { first.push_back(status); });
    adapter.ShowVideo("b", RecordVideo());
    M::Receive("setRewardListener_onRewardedVideoAdClosed", "1");
    // The second request replaces the stored callback, so the first requester does not even hear
    // CLOSE.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(videoSeen, (std::vector<V>{V::CLOSE, V::SUCCESS}));
}

TEST_F(Adapter, ARequesterThatAsksAgainOnCloseStillHearsItsOutcome) {
    std::vector<V> second;
    adapter.ShowVideo("a", [this, &second](const V status) {
        videoSeen.push_back(status);
        // The callback asks for another video while CLOSE is being delivered, which replaces the
        // stored callback in the middle of the dispatch. The adapter must go on with the one it
        // started with; reading the stored one again would send SUCCESS to the second requester,
        // whose video has not closed.
        if (status == V::CLOSE) adapter.ShowVideo("b", [&second](const V next) { second.push_back(next); });
    });
    M::Receive("setRewardListener_onRewardedVideoAdClosed", "1");
    EXPECT_EQ(videoSeen, (std::vector<V>{V::CLOSE, V::SUCCESS}));
    EXPECT_TRUE(second.empty());
}

TEST_F(Adapter, LoadOutcomesReachTheLatestLoadCallbackOfTheirKind) {
    adapter.LoadVideo(RecordLoad());
    M::Receive("setRewardListener_onRewardedVideoAdLoaded", "");
    M::Receive("setRewardListener_onRewardedVideoAdFailedToLoad", "no fill");
    // Both outcomes arrive, so the callback stays stored after the first one and is not used up by
    // it.
    EXPECT_EQ(loadsSeen, (std::vector<bool>{true, false}));

    loadsSeen.clear();
    adapter.LoadInterstitial(RecordLoad(), "IV");
    M::Receive("setInterstitialListener_onAdLoaded", "");
    M::Receive("setInterstitialListener_onAdFailedToLoad", "3");
    // The interstitial request left the video's callback in place, and this message supplies the
    // third entry, the last true.
    M::Receive("setRewardListener_onRewardedVideoAdLoaded", "") /* the video's own callback */;
    EXPECT_EQ(loadsSeen, (std::vector<bool>{true, false, true}));

    loadsSeen.clear();
    adapter.LoadBanner(RecordLoad());
    M::Receive("setBannerListener_onAdLoaded", "");
    M::Receive("setBannerListener_onAdFailedToLoad", "");
    EXPECT_EQ(loadsSeen, (std::vector<bool>{true, false}));
    // The loaded flag is still set here, after the later failure message.
    EXPECT_TRUE(adapter.BannerLoaded());
}

TEST_F(Adapter, AnInterstitialReportsShowThenClose) {
    adapter.ShowIntersitial([this](const I status) { intersitialSeen.push_back(status); }, "IV");
    M::Receive("setInterstitialListener_onAdOpened", "");
    M::Receive("setInterstitialListener_onAdClosed", "");
    EXPECT_EQ(intersitialSeen, (std::vector<I>{I::SHOW, I::CLOSE}));
}

TEST_F(Adapter, AnInterstitialThatCannotStartReportsFail) {
    adapter.ShowIntersitial([this](const I status) { intersitialSeen.push_back(status); }, "IV");
    M::Receive("setInterstitialListener_onShowFailed", "no advert loaded");
    // FAIL comes alone, with no SHOW or CLOSE around it.
    EXPECT_EQ(intersitialSeen, (std::vector<I>{I::FAIL}));
}

TEST_F(Adapter, MessagesWithoutAStoredCallbackAreOnlyLogged) {
    LogCapture log;
    for (const char* method : {"setRewardListener_onRewardedVideoAdClosed", "setRewardListener_onRewardedVideoStarted",
                               "setRewardListener_onRewardedVideoAdLoaded", "setInterstitialListener_onAdOpened",
                               "setInterstitialListener_onAdLoaded", "setBannerListener_onAdFailedToLoad"}) {
        M::Receive(method, "1");
    }
    EXPECT_TRUE(log.HasLine("Velquin rewardvideo onRewardedVideoAdPlayClosed------"));
    EXPECT_TRUE(log.HasLine("Velquin rewardvideo onRewardedVideoAdLoaded success ------"));
    EXPECT_TRUE(log.HasLine("Velquin intersitial  callback onInterstitialAdShow :"));
    // The capture starts after the fixture has run Init, so the error-level start-up lines are not
    // in it and the list can be empty.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Adapter, TheNativeShownFlagFollowsShowSuccessAndRemoval) {
    LogCapture log;
    M::Receive("setNativeListener_onAdLoaded", "");
    M::Receive("setNativeListener_onAdFailedToLoad", "");
    EXPECT_TRUE(log.HasLine("Velquin native  load succ!"));
    EXPECT_TRUE(log.HasLine("Velquin native  load failed!"));
    M::Receive("setNativeListener_onShowSuccess", "");
    // The two load messages before this are checked only through their log lines; the flag is
    // checked after show success and again after removal.
    EXPECT_TRUE(adapter.NativeShowed());
    adapter.RemoveNative(false);
    EXPECT_FALSE(adapter.NativeShowed());
}

} // namespace
} // namespace lumora::test
