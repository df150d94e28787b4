/*
 * Checks the receiver of the SDK's messages: a method name and a text come in, a log line is
 * written, and the one event tied to that name is raised with the text unchanged. Two reward
 * messages also read their text as JSON, and the tests check that bad input costs one error line
 * but never the event. Messages are given straight to Receive or sent through the native message
 * queue. Events and queue are static, so the fixture clears both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/sdk/NativeMessageQueue.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using M = VelquinAdverManager;

// Subscribers capture locals of the test by reference, so they must be removed before another test
// raises an event. Clearing at the start as well keeps a test free of whatever ran before it in
// the same process.
class Receiver : public ::testing::Test {
protected:
    Receiver() {
        NativeMessageQueue::Reset();
        M::ClearAllEvents();
    }
    ~Receiver() override {
        M::ClearAllEvents();
        NativeMessageQueue::Reset();
    }
};

struct MessageRow {
    const char* method;
    // A pointer to the static function that returns the event, not to the event itself, so the
    // table can be built without touching any event.
    SdkMessageEvent& (*event)();
};

// Method name -> event, as the SDK and the subscribers know them.
const std::vector<MessageRow>& Rows() {
    // The pairs are written out because they can't be derived from the names: "querySlots_Finish"
    // raises onslotsDataAction and "coinReward_Finish" raises onPremDataAction. A new message
    // needs a row here, or the tests that loop over the table won't cover it.
    static const std::vector<MessageRow> rows{
        {"setBannerListener_onAdLoaded", &M::onSetBannerListener_onAdLoaded},
        {"setBannerListener_onAdFailedToLoad", &M::onSetBannerListener_onAdFailedToLoad},
        {"setBannerListener_onAdOpened", &M::onSetBannerListener_onAdOpened},
        {"setBannerListener_onAdLeftApplication", &M::onSetBannerListener_onAdLeftApplication},
        {"setBannerListener_onAdClosed", &M::onSetBannerListener_onAdClosed},
        {"setBannerListener_onClick", &M::onSetBannerListener_onClick},
        {"setBannerListener_onRequestAd", &M::onSetBannerListener_onRequestAd},
        {"setBannerListener_onReadyAd", &M::onSetBannerListener_onReadyAd},
        {"setBannerListener_onShowFailed", &M::onSetBannerListener_onShowFailed},
        {"setBannerListener_onShowSuccess", &M::onSetBannerListener_onShowSuccess},
        {"setInterstitialListener_onAdLoaded", &M::onSetInterstitialListener_onAdLoaded},
        {"setInterstitialListener_onAdFailedToLoad", &M::onSetInterstitialListener_onAdFailedToLoad},
        {"setInterstitialListener_onAdOpened", &M::onSetInterstitialListener_onAdOpened},
        {"setInterstitialListener_onAdLeftApplication", &M::onSetInterstitialListener_onAdLeftApplication},
        {"setInterstitialListener_onAdClosed", &M::onSetInterstitialListener_onAdClosed},
        {"setInterstitialListener_onClick", &M::onSetInterstitialListener_onClick},
        {"setInterstitialListener_onRequestAd", &M::onSetInterstitialListener_onRequestAd},
        {"setInterstitialListener_onReadyAd", &M::onSetInterstitialListener_onReadyAd},
        {"setInterstitialListener_onShowFailed", &M::onSetInterstitialListener_onShowFailed},
        {"setInterstitialListener_onShowSuccess", &M::onSetInterstitialListener_onShowSuccess},
        {"setNativeListener_onAdLoaded", &M::onSetNativeListener_onAdLoaded},
        {"setNativeListener_onAdFailedToLoad", &M::onSetNativeListener_onAdFailedToLoad},
        {"setNativeListener_onAdOpened", &M::onSetNativeListener_onAdOpened},
        {"setNativeListener_onAdLeftApplication", &M::onSetNativeListener_onAdLeftApplication},
        {"setNativeListener_onAdClosed", &M::onSetNativeListener_onAdClosed},
        {"setNativeListener_onClick", &M::onSetNativeListener_onClick},
        {"setNativeListener_onRequestAd", &M::onSetNativeListener_onRequestAd},
        {"setNativeListener_onReadyAd", &M::onSetNativeListener_onReadyAd},
        {"setNativeListener_onShowFailed", &M::onSetNativeListener_onShowFailed},
        {"setNativeListener_onShowSuccess", &M::onSetNativeListener_onShowSuccess},
        {"setRewardListener_onRewarded", &M::onSetRewardListener_onRewarded},
        {"setRewardListener_onRewardedVideoAdLeftApplication", &M::onSetRewardListener_onRewardedVideoAdLeftApplication},
        {"setRewardListener_onRewardedVideoAdClosed", &M::onSetRewardListener_onRewardedVideoAdClosed},
        {"setRewardListener_onRewardedVideoAdFailedToLoad", &M::onSetRewardListener_onRewardedVideoAdFailedToLoad},
        {"setRewardListener_onRewardedVideoAdLoaded", &M::onSetRewardListener_onRewardedVideoAdLoaded},
        {"setRewardListener_onRewardedVideoAdOpened", &M::onSetRewardListener_onRewardedVideoAdOpened},
        {"setRewardListener_onRewardedVideoStarted", &M::onSetRewardListener_onRewardedVideoStarted},
        {"setRewardListener_onRewardedVideoCompleted", &M::onSetRewardListener_onRewardedVideoCompleted},
        {"setRewardListener_onRewardedVideoClickAd", &M::onSetRewardListener_onRewardedVideoClickAd},
        {"setRewardListener_onRewardedReadyAd", &M::onSetRewardListener_onRewardedReadyAd},
        {"setRewardListener_onRewardedVideoAdOpenFailed", &M::onSetRewardListener_onRewardedVideoAdOpenFailed},
        {"ReceiveSettingData", &M::onReceiveSettingData},
        {"ReceiveExtraData", &M::onReceiveExtraData},
        {"querySlots_Finish", &M::onslotsDataAction},
        {"verify_Finish", &M::onHumanMachineVerification},
        {"coinReward_Finish", &M::onPremDataAction},
        {"init_Finish", &M::oninitFinishAction},
        {"withDraw_Finish", &M::onwithDrawFinishAction},
        {"queryGoods_Finish", &M::onqueryGoodsFinishAction},
        {"withDrawList_Finish", &M::onwithDrawListFinishAction},
        {"queryUserInfo_Finish", &M::OnRefrahFinishAction},
        {"push_Finish", &M::OnPushFinishAction},
        {"OnlineEarningSwitchChanged", &M::OnOnlineEarningSwitchChangedAction},
        {"ReleaseSwitchChanged", &M::ReleaseSwitchChangedAction},
        {"OnRewardAdLoaded", &M::OnRewardAdLoadedAction},
    };
    return rows;
}

TEST_F(Receiver, EachMethodLogsItsLineAndRaisesOnlyItsOwnEventWithTheText) {
    // Every message is sent with subscribers on all events in the table. Raising a wrong or an
    // additional event would therefore show up in the list beside the expected entry.
    for (const MessageRow& row : Rows()) {
        const std::string method = row.method;
        std::vector<std::string> raised; // "method:text" for every event that fired
        for (const MessageRow& other : Rows()) {
            // The name is copied into the subscriber, while the list is shared by reference. For
            // "push_Finish" the only entry must be "push_Finish:abc".
            other.event().Subscribe(
                [&raised, name = std::string(other.method)](const std::string& text) { raised.push_back(name + ":" + text); });
        }
        LogCapture log;
        M::Receive(method, "abc");
        EXPECT_EQ(raised, std::vector<std::string>{method + ":abc"}) << method;
        // One message has its own wording, with an added "Log" part and a full-width colon. The
        // others share one pattern built from the method name.
        const std::string line = method == "ReleaseSwitchChanged"
                                     ? "Lumora VelquinAdverManager ReleaseSwitchChangedmsg: Log 开关：abc"
                                     : "Lumora VelquinAdverManager " + method + " msg:abc";
        ASSERT_FALSE(log.lines.empty()) << method;
        // Only the first line is compared because some messages write more: "abc" is not JSON, so
        // the two reward messages add an error line after it.
        EXPECT_EQ(log.lines.front(), line) << "the first line of " << method;
        // The subscribers refer to this round's list, which is about to be destroyed, so they
        // can't stay for the next row.
        M::ClearAllEvents();
    }
}

TEST_F(Receiver, MessagesPostedToTheObjectArriveThroughTheQueue) {
    std::vector<std::string> answers;
    // The fixture's reset took the receiver out of the queue, so it has to be registered anew.
    // This call comes before the subscription and so leaves no entry among the answers.
    M::coinReward_Finish({}); // any touch registers the receiver
    M::onPremDataAction().Subscribe([&answers](const std::string& text) { answers.push_back(text); });
    EXPECT_TRUE(NativeMessageQueue::HasReceiver("VelquinAdverManager"));
    NativeMessageQueue::Post("VelquinAdverManager", "coinReward_Finish", "{\"coin\":10}");
    // Posting alone raises nothing; the answer comes with the delivery on the next line.
    EXPECT_TRUE(answers.empty());
    NativeMessageQueue::DeliverPending();
    EXPECT_EQ(answers, std::vector<std::string>{"{\"coin\":10}"});
}

TEST_F(Receiver, AnUnknownMethodLogsOneWarningAndRaisesNothing) {
    int raised = 0;
    for (const MessageRow& row : Rows()) row.event().Subscribe([&raised](const std::string&) { ++raised; });
    LogCapture log;
    M::Receive("setRewardListener_onSomethingNew", "x");
    // An empty method name is treated like any other unknown one, which makes two log lines for
    // the two calls.
    M::Receive("", "");
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(log.lines.size(), 2U);
    EXPECT_TRUE(log.HasLine("has no message method setRewardListener_onSomethingNew"));
    EXPECT_FALSE(M::HasMethod("setRewardListener_onSomethingNew"));
    EXPECT_TRUE(M::HasMethod("push_Finish"));
}

TEST_F(Receiver, AMessageNobodyListensToIsOnlyLogged) {
    LogCapture log;
    M::Receive("ReceiveSettingData", "{}");
    M::Receive("setBannerListener_onClick", "");
    EXPECT_TRUE(log.HasLine("Lumora VelquinAdverManager ReceiveSettingData msg:{}"));
    EXPECT_TRUE(log.HasLine("Lumora VelquinAdverManager setBannerListener_onClick msg:"));
    // A message without subscribers is an ordinary case, so it must not count as an error.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Receiver, InARunningSceneTheReceiverLivesOnOnePersistentObjectOfItsName) {
    Scene scene;
    Scene::SetCurrent(&scene);
    // Two different events are touched on purpose: if each touch made its own host object, the
    // count of roots below would be 2. The results are not needed, hence the casts.
    static_cast<void>(M::oninitFinishAction());
    static_cast<void>(M::OnRefrahFinishAction());
    const Object* const host = Object::Find("VelquinAdverManager");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<VelquinAdverManager>(), nullptr);
    int hosts = 0;
    // Counts the scene's root objects by name, because Find returns a single object and would not
    // reveal a second one.
    for (const auto& root : scene.Roots()) hosts += root->Name() == "VelquinAdverManager" ? 1 : 0;
    EXPECT_EQ(hosts, 1);
    // The scene is local, so its objects are removed and the static current pointer is reset
    // before it is destroyed.
    scene.Clear();
    Scene::SetCurrent(nullptr);
}

// The two reward messages that read JSON: the event always carries the raw
// text; what they read from it is checked apart.
struct BadText {
    const char* text;
    // Only describes the case in failure messages.
    const char* why;
};

TEST_F(Receiver, ABadRewardTextGivesOneErrorLineAndNoPrice) {
    // The list mixes text that doesn't parse with valid JSON that is not an object, such as the
    // array and null; both kinds must end the same way. The unclosed object already holds a
    // readable price of 12.5, which still must not be used.
    const std::vector<BadText> cases{
        {"{", "cut short"},
        {"not json", "plain text"},
        {"[1,2]", "an array"},
        {"\"price\"", "a JSON text"},
        {"null", "null"},
        {"{\"price_int\":\"12.5\"", "unclosed object"},
        {"\xff\xfe{}", "bytes that are not UTF-8"},
    };
    for (const char* method : {"setRewardListener_onRewarded", "setRewardListener_onRewardedVideoAdOpened"}) {
        for (const BadText& c : cases) {
            std::vector<std::string> raised;
            for (const MessageRow& row : Rows()) {
                // Comparing through std::string compares the characters. Two const char pointers
                // would be compared by address.
                if (std::string(row.method) == method) {
                    row.event().Subscribe([&raised](const std::string& text) { raised.push_back(text); });
                }
            }
            LogCapture log;
            M::Receive(method, c.text);
            EXPECT_EQ(log.errors.size(), 1U) << method << " with " << c.why;
            // "newEcpm" marks the line that reports a price, so its absence shows that none was
            // taken from the broken text.
            EXPECT_FALSE(log.HasLine("newEcpm")) << method << " with " << c.why;
            // The subscriber still gets the raw text, once and unchanged, even after the error.
            // Parsing must not stand between the SDK and its listeners.
            EXPECT_EQ(raised, std::vector<std::string>{c.text}) << method << " with " << c.why;
            M::ClearAllEvents();
        }
    }
}

TEST_F(Receiver, AnOpenedVideoReadsItsPriceAndCurrency) {
    // An empty value can mean that the price is absent or that it can't be read, and the error
    // flag tells these apart: "{}" has no price and no error, while a price of "abc" has no price
    // and one error.
    struct Case {
        const char* text;
        std::optional<double> value;
        std::optional<std::string> currency;
        bool error;
    };
    // The price may come as text or as a number. "1e999" has the form of a number but lies far
    // beyond the range of a double, so it counts as unreadable, as do the empty text and the
    // array. A bad price doesn't spoil the rest: the row with "abc" still yields "USD".
    const std::vector<Case> cases{
        {"{\"price_int\":\"12.5\",\"currency\":\"USD\"}", 12.5, "USD", false},
        {"{\"price_int\":0.004,\"currency\":\"BRL\"}", 0.004, "BRL", false},
        {"{\"currency\":\"IDR\"}", std::nullopt, "IDR", false},
        {"{}", std::nullopt, std::nullopt, false},
        {"{\"price_int\":\"abc\",\"currency\":\"USD\"}", std::nullopt, "USD", true},
        {"{\"price_int\":\"1e999\"}", std::nullopt, std::nullopt, true},
        {"{\"price_int\":[1]}", std::nullopt, std::nullopt, true},
        {"{\"price_int\":\"\"}", std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::optional<RewardedVideoPrice> price = M::ParseRewardedVideoPrice(c.text);
        // The outer optional tells whether the text was an object at all, so it is filled even
        // when the price is not. The assertion also guards the accesses below.
        ASSERT_TRUE(price.has_value()) << c.text;
        // Optionals compare as a whole, so two empty ones are equal. Exact comparison works for
        // 0.004 because the text and the literal round to the same double.
        EXPECT_EQ(price->value, c.value) << c.text;
        EXPECT_EQ(price->currency, c.currency) << c.text;
        EXPECT_EQ(log.errors.size(), c.error ? 1U : 0U) << c.text;
    }
}

TEST_F(Receiver, TheOpenedMessageLogsTheNewPriceOnlyWhenItHasOne) {
    {
        LogCapture log;
        M::setRewardListener_onRewardedVideoAdOpened("{\"price_int\":\"12.5\",\"currency\":\"USD\"}");
        // The text "12.5" is logged as the number 12.5, behind three full-width colons.
        EXPECT_TRUE(log.HasLine("newEcpm：：：12.5"));
    }
    {
        LogCapture log;
        // An empty text is a normal case, unlike the broken texts above, which each cost one error
        // line.
        M::setRewardListener_onRewardedVideoAdOpened("");
        M::setRewardListener_onRewardedVideoAdOpened("{\"currency\":\"USD\"}");
        // Covers both calls: neither the empty text nor an object that has only a currency gives a
        // price to report.
        EXPECT_FALSE(log.HasLine("newEcpm"));
        EXPECT_TRUE(log.errors.empty()) << "an empty text is not read at all";
    }
}

TEST_F(Receiver, TheRewardedMessageReadsItsAdSourceAsAnObject) {
    const std::optional<Json::Value> map = M::ParseAdSourceMap("{\"adSourceId\":\"s1\",\"price\":3}");
    // Stops the test here if nothing was parsed, since the lines below dereference the result.
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ((*map)["adSourceId"], "s1");
    // The number stays a JSON number and is not turned into text, unlike the source id, which was
    // text from the start.
    EXPECT_EQ((*map)["price"], 3);
}

} // namespace
} // namespace lumora::test
