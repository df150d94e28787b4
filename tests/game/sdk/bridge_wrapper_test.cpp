/*
 * Checks the wrapper around the native ad and reporting bridge in two settings: without a native
 * object, where answers fall back to false, empty text or zero, and with a fake one that records
 * what reaches it. In the second setting a wrapper call ends up as a string in the fake SDK's
 * shared state, the native method's name and its arguments joined by "|", and the tests compare
 * that string. The native factory and the log switch are static, so they outlive a single test,
 * while wrappers and log captures are made anew for each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/sdk/NativeBridgeHost.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "tests/game/sdk/FakeNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// gtest builds a new fixture for each TEST_F, and with it a new m_Bridge, so nothing a test does
// to its wrapper carries over to the next one. Static settings such as the factory do carry over.
class WithoutNativeSdk : public ::testing::Test {
protected:
    WithoutNativeSdk() { NativeBridgeHost::SetFactory(nullptr); }
    VelquinCurrentcyAdSingle m_Bridge;
};

TEST_F(WithoutNativeSdk, TheWrapperHoldsNoNativeObject) { EXPECT_FALSE(m_Bridge.HasNativeObject()); }

TEST_F(WithoutNativeSdk, NoAdvertIsEverReady) {
    // The lambdas give four differently named methods one signature, so a single loop can put the
    // same expectation to each of them.
    const std::vector<std::function<bool(VelquinCurrentcyAdSingle&)>> readiness{
        [](VelquinCurrentcyAdSingle& b) { return b.isReadyBanner("BN"); },
        [](VelquinCurrentcyAdSingle& b) { return b.isReadyInterstitial("IV"); },
        [](VelquinCurrentcyAdSingle& b) { return b.isReady("RV"); },
        [](VelquinCurrentcyAdSingle& b) { return b.isReadyNative("NA"); },
    };
    // The index counts from 0 in list order, so a failure that prints "readiness call 2" points at
    // isReady("RV").
    for (std::size_t i = 0; i < readiness.size(); ++i) EXPECT_FALSE(readiness[i](m_Bridge)) << "readiness call " << i;
}

TEST_F(WithoutNativeSdk, EveryTextAnswerIsEmptyAndTheVersionIsZero) {
    // Getters with and without a parameter share this list because each lambda fills in its own
    // key. The keys carry no meaning here: "InterTip" and "anything" must both give empty text.
    const std::vector<std::function<std::string(VelquinCurrentcyAdSingle&)>> texts{
        [](VelquinCurrentcyAdSingle& b) { return b.GetDeviceID(); },
        [](VelquinCurrentcyAdSingle& b) { return b.getSMID(); },
        [](VelquinCurrentcyAdSingle& b) { return b.getChannel(); },
        [](VelquinCurrentcyAdSingle& b) { return b.getFinderDeviceInfo(); },
        [](VelquinCurrentcyAdSingle& b) { return b.getFruitWeightDic(); },
        [](VelquinCurrentcyAdSingle& b) { return b.getFruitScaleDic(); },
        [](VelquinCurrentcyAdSingle& b) { return b.getCloudParam("InterTip"); },
        [](VelquinCurrentcyAdSingle& b) { return b.getGameConfigParam("anything"); },
    };
    // A failure on "text call 6" means getCloudParam, since the list is counted from 0.
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i](m_Bridge), "") << "text call " << i;
    // The version code is a number, so it can't go through the text list and has its own check.
    EXPECT_EQ(m_Bridge.getVersionCode(), 0);
}

// release() is the call that complains about the absent native object. The requests in the next
// test must stay silent in the same situation.
TEST_F(WithoutNativeSdk, ReleaseAnswersFalseWithAnErrorLineAndLeavesLoggingOn) {
    LogCapture log;
    EXPECT_FALSE(m_Bridge.release());
    // The expected text holds a non-ASCII arrow, so this file and the source of the message have
    // to be saved in the same encoding to match.
    EXPECT_TRUE(log.HasError("velquinCurrentcyAdSingle→ _currentcyAdSinglePlugin==null"));
    // A true answer from release() turns logging off for the whole process, so the fallback answer
    // of false must leave the switch alone.
    EXPECT_TRUE(Log::Enabled());
}

// Most of these calls return nothing to compare, so getting through them without a crash is half
// of the test; the log checks at the end are the other half.
TEST_F(WithoutNativeSdk, RequestsAndReportsAreAcceptedAndDoNothing) {
    LogCapture log;
    m_Bridge.init("", "0", "");
    m_Bridge.loadNative("NA");
    m_Bridge.showNative("NA", 1.0F, 2.0F, 3.0F, 4.0F);
    m_Bridge.hideNative();
    m_Bridge.queryUserInfo("scene");
    m_Bridge.coinReward("id", "r", 0.5, "USD", 10, 2, "scene");
    m_Bridge.UnlockFruit("id", "r", 0.5, "USD", 10, "scene");
    m_Bridge.withDraw(3, "name", "account", "factory", "{}", "pix", "scene");
    m_Bridge.dataReport("app_score", 3);
    m_Bridge.setRemainingTime(120);
    m_Bridge.toast("hello");
    m_Bridge.quitApp();
    m_Bridge.showInterstitial("IV", "come", "");
    // This covers the whole run of calls above: none of them may write an error line for lack of a
    // native object.
    EXPECT_TRUE(log.errors.empty());
    // The line is expected although no native object took the call, which shows that logging
    // doesn't depend on one. Note the two spaces after the unit name.
    EXPECT_TRUE(log.HasLine("IV  VelquinUnitName come")) << "the show log line is written before the call";
}

// Tests build their wrappers in the test body, when m_Sdk already exists, and read the recorded
// calls from m_Sdk.state.
class WithNativeSdk : public ::testing::Test {
protected:
    FakeNativeSdk m_Sdk;
};

TEST_F(WithNativeSdk, EachWrapperOwnsItsOwnNativeObjectOverOneSharedState) {
    int made = 0;
    auto state = m_Sdk.state;
    // This factory replaces the one in place. It holds the local counter by reference, so it may
    // only run while this test's body is active, whereas state is captured as a copy.
    NativeBridgeHost::SetFactory([&made, state] {
        ++made;
        return std::make_unique<FakeNativeBridge>(state);
    });
    VelquinCurrentcyAdSingle first;
    VelquinCurrentcyAdSingle second;
    // No method has been called yet, so the two factory runs come from the two constructors: a
    // wrapper gets its native object when it is built, not on first use.
    EXPECT_EQ(made, 2);
    // Setting the flag once must show through both wrappers, since their separate fake objects
    // were given the same state.
    state->ready = true;
    EXPECT_TRUE(first.isReady("RV"));
    EXPECT_TRUE(second.isReady("RV"));
}

// Each operation reaches the native method with its arguments in the written
// order and converted as written (numbers as sent, texts as they are).
struct ForwardCase {
    // Used only in failure messages, to tell which row of the table broke.
    const char* name;
    std::function<void(VelquinCurrentcyAdSingle&)> call;
    // The native method's name, then its arguments split by "|". Floating-point values have six
    // decimals, the form std::to_string gives, so 1.5F appears as 1.500000. Arguments containing
    // "|" would make a row ambiguous.
    const char* expected;
};

TEST_F(WithNativeSdk, EveryOperationForwardsItsArgumentsInOrder) {
    using B = VelquinCurrentcyAdSingle;
    // The values are picked to expose wrong conversions. 5'000'000'000 doesn't fit in 32 bits, so
    // a cut to 32 bits would show as 705032704. Fractions such as 100.25 and 0.75 are exact in
    // binary and print without rounding. Neighbouring arguments differ, so a swapped pair changes
    // the string. The readiness calls discard their answer because only the forwarding counts
    // here.
    const std::vector<ForwardCase> cases{
        {"init", [](B& b) { b.init("app", "0", "unit"); }, "init|app|0|unit"},
        {"loadBanner", [](B& b) { b.loadBanner(2, "BN", "top"); }, "loadBanner|2|BN|top"},
        {"showBanner", [](B& b) { b.showBanner("BN"); }, "showBanner|BN"},
        {"loadInterstitial", [](B& b) { b.loadInterstitial("IV"); }, "loadInterstitial|IV"},
        {"loadReward", [](B& b) { b.loadReward("RV"); }, "loadReward|RV"},
        {"loadNative", [](B& b) { b.loadNative("NA"); }, "loadNative|NA"},
        {"isReadyBanner", [](B& b) { static_cast<void>(b.isReadyBanner("BN")); }, "isReadyBanner|BN"},
        {"isReadyInterstitial", [](B& b) { static_cast<void>(b.isReadyInterstitial("IV2")); }, "isReadyInterstitial|IV2"},
        {"isReady", [](B& b) { static_cast<void>(b.isReady("RV")); }, "isReady|RV"},
        {"isReadyNative", [](B& b) { static_cast<void>(b.isReadyNative("NA")); }, "isReadyNative|NA"},
        {"showNative", [](B& b) { b.showNative("NA", 1.5F, 2.0F, 300.0F, 100.25F); },
         "showNative|NA|1.500000|2.000000|300.000000|100.250000"},
        {"hideNative", [](B& b) { b.hideNative(); }, "hideNative"},
        {"hideBanner", [](B& b) { b.hideBanner(); }, "hideBanner"},
        {"showInterstitial", [](B& b) { b.showInterstitial("IV", "come", "tok"); }, "showInterstitial|IV|come|tok"},
        {"showReward", [](B& b) { b.showReward("RV", "pos", "come", "tok"); }, "showReward|RV|pos|come|tok"},
        {"closeInterstitial", [](B& b) { b.closeInterstitial(); }, "closeInterstitial"},
        {"destroyInterstitial", [](B& b) { b.destroyInterstitial(); }, "destroyInterstitial"},
        {"destroyReward", [](B& b) { b.destroyReward(); }, "destroyReward"},
        {"destroyNative", [](B& b) { b.destroyNative(); }, "destroyNative"},
        {"destroyBanner", [](B& b) { b.destroyBanner(); }, "destroyBanner"},
        {"ReceiveGameGroupId", [](B& b) { b.ReceiveGameGroupId("g7"); }, "ReceiveGameGroupId|g7"},
        {"ReceiveAdJustData", [](B& b) { b.ReceiveAdJustData("{}"); }, "ReceiveAdJustData|{}"},
        {"reyunKeyEvent", [](B& b) { b.reyunKeyEvent("key", "{\"a\":1}"); }, "reyunKeyEvent|key|{\"a\":1}"},
        {"reportRangersAppLogEventMap", [](B& b) { b.reportRangersAppLogEventMap("[{}]"); },
         "reportRangersAppLogEventMap|[{}]"},
        {"report_ad_show", [](B& b) { b.report_ad_show("come", "RV", "src", "from", "12", "0.012", "USD"); },
         "report_ad_show|come|RV|src|from|12|0.012|USD"},
        {"report_ad_click", [](B& b) { b.report_ad_click("come", "IV", "src", "from"); },
         "report_ad_click|come|IV|src|from"},
        {"reyunSetRegisterWithAccountID", [](B& b) { b.reyunSetRegisterWithAccountID("u1", "{}"); },
         "reyunSetRegisterWithAccountID|u1|{}"},
        {"reyunSetLoginSuccessBusiness", [](B& b) { b.reyunSetLoginSuccessBusiness("u1", "{}"); },
         "reyunSetLoginSuccessBusiness|u1|{}"},
        {"finderAppLog", [](B& b) { b.finderAppLog("u1"); }, "finderAppLog|u1"},
        {"updateFinderHeadInfo", [](B& b) { b.updateFinderHeadInfo("u1"); }, "updateFinderHeadInfo|u1"},
        {"registerOrLogin", [](B& b) { b.registerOrLogin("s"); }, "registerOrLogin|s"},
        {"queryAppStartResult", [](B& b) { b.queryAppStartResult("s"); }, "queryAppStartResult|s"},
        {"queryUserInfo", [](B& b) { b.queryUserInfo("s"); }, "queryUserInfo|s"},
        {"queryGoods", [](B& b) { b.queryGoods("s"); }, "queryGoods|s"},
        {"piggyBankGoods", [](B& b) { b.piggyBankGoods("s"); }, "piggyBankGoods|s"},
        {"queryWithdrawList", [](B& b) { b.queryWithdrawList("s"); }, "queryWithdrawList|s"},
        {"queryWithDrawResult", [](B& b) { b.queryWithDrawResult("s"); }, "queryWithDrawResult|s"},
        {"querySlots", [](B& b) { b.querySlots("pushslots", "s"); }, "querySlots|pushslots|s"},
        {"coinReward", [](B& b) { b.coinReward("incentive_ad", "r9", 0.75, "BRL", 40, 6, "s"); },
         "coinReward|incentive_ad|r9|0.750000|BRL|40|6|s"},
        {"withDraw", [](B& b) { b.withDraw(12, "Ana", "acc", "pix", "{}", "cash", "s"); },
         "withDraw|12|Ana|acc|pix|{}|cash|s"},
        {"getRedeemWithCCode", [](B& b) { b.getRedeemWithCCode("CODE", "app"); }, "getRedeemWithCCode|CODE|app"},
        {"showVerify", [](B& b) { b.showVerify(); }, "showVerify"},
        {"toast", [](B& b) { b.toast("hello"); }, "toast|hello"},
        {"setRemainingTime", [](B& b) { b.setRemainingTime(5'000'000'000LL); }, "setRemainingTime|5000000000"},
        {"launchReviewFlow", [](B& b) { b.launchReviewFlow(); }, "launchReviewFlow"},
        {"quitApp", [](B& b) { b.quitApp(); }, "quitApp"},
        {"enterMainPage", [](B& b) { b.enterMainPage(); }, "enterMainPage"},
        {"resetAddition", [](B& b) { b.resetAddition(); }, "resetAddition"},
        {"loginWX", [](B& b) { b.loginWX(); }, "loginWX"},
        {"openOppoGameCenter", [](B& b) { b.openOppoGameCenter(); }, "openOppoGameCenter"},
        {"heavyVibrate", [](B& b) { b.heavyVibrate(); }, "heavyVibrate"},
        {"lightVibrate", [](B& b) { b.lightVibrate(); }, "lightVibrate"},
        {"mediumVibrate", [](B& b) { b.mediumVibrate(); }, "mediumVibrate"},
        {"showAgreementPermissionPop", [](B& b) { b.showAgreementPermissionPop(); }, "showAgreementPermissionPop"},
    };
    for (const ForwardCase& c : cases) {
        // The state is shared by the whole loop, so the previous row's call has to go first.
        // Clearing before the wrapper is built also means that a call recorded during construction
        // would be counted and fail the size check.
        m_Sdk.state->calls.clear();
        VelquinCurrentcyAdSingle bridge;
        c.call(bridge);
        // ASSERT rather than EXPECT, because indexing an empty list on the next line would be
        // undefined. The price is that a first failing row ends the loop and later rows go
        // unchecked.
        ASSERT_EQ(m_Sdk.state->calls.size(), 1U) << c.name;
        EXPECT_EQ(m_Sdk.state->calls[0], c.expected) << c.name;
    }
}

// These two operations are accepted by the wrapper even with a native object present, yet nothing
// may be recorded for them.
TEST_F(WithNativeSdk, TheAnalyticsOnlyOperationsReachNoNativeMethod) {
    VelquinCurrentcyAdSingle bridge;
    bridge.VelquinEventLog("sort", "type", "position", "extra");
    bridge.finderGlobalProfileSet("callback");
    EXPECT_TRUE(m_Sdk.state->calls.empty());
}

TEST_F(WithNativeSdk, AnUnlockRewardIsSentAsACoinRewardWithZeroExtraId) {
    VelquinCurrentcyAdSingle bridge;
    bridge.UnlockFruit("unlock_fruit", "abc", 1.25, "BRL", 64, "UnlockScene");
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    // UnlockFruit has no parameter for the number that coinReward takes before the scene, so the
    // wrapper fills in 0: 64 is the caller's amount, the 0 after it is added, and the scene stays
    // last.
    EXPECT_EQ(m_Sdk.state->calls[0], "coinReward|unlock_fruit|abc|1.250000|BRL|64|0|UnlockScene");
}

TEST_F(WithNativeSdk, DataReportSendsTheCategoryAsACompactJsonObject) {
    VelquinCurrentcyAdSingle bridge;
    bridge.dataReport("app_score", 3);
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    // The number is wrapped in an object without any spaces. The comparison is on plain text, so a
    // different JSON layout would fail even with the same content.
    EXPECT_EQ(m_Sdk.state->calls[0], "dataReport|app_score|{\"category\":3}");
    // The static helper is called directly to check that a negative number keeps its sign.
    EXPECT_EQ(VelquinCurrentcyAdSingle::DataReportJson(-12), "{\"category\":-12}");
}

TEST_F(WithNativeSdk, FinderEventsGoToRecordEventAndAreLogged) {
    LogCapture log;
    VelquinCurrentcyAdSingle bridge;
    bridge.finderGlobalonEventV3("App_Operation", "{\"a\":1}");
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    // The native method has another name than the wrapper's, recordEvent, while the key and the
    // JSON text pass through unchanged.
    EXPECT_EQ(m_Sdk.state->calls[0], "recordEvent|App_Operation|{\"a\":1}");
    EXPECT_TRUE(log.HasLine("eventKey:App_Operation eventJsonStr:{\"a\":1}"));
}

TEST_F(WithNativeSdk, ShowRewardLogsTheUnitAndSourceAndPassesEveryArgument) {
    LogCapture log;
    VelquinCurrentcyAdSingle bridge;
    bridge.showReward("RV", "", "merge", "");
    // The log shows the first and third arguments. The second is empty here and must not take the
    // place of "merge".
    EXPECT_TRUE(log.HasLine("RV  VelquinUnitName merge"));
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    // Empty arguments keep their place: the fields after the name are "RV", empty, "merge" and
    // empty. Dropping an empty one would shift the rest.
    EXPECT_EQ(m_Sdk.state->calls[0], "showReward|RV||merge|");
}

TEST_F(WithNativeSdk, AReleaseBuildSwitchesTheLogOutputOff) {
    // The test ends with logging off for the whole process. The destructor turns it on again on
    // every way out of the body, and as this object is declared first it is destroyed last, after
    // the wrapper and the log capture.
    struct RestoreLog {
        ~RestoreLog() { Log::SetEnabled(true); }
    } restore;
    VelquinCurrentcyAdSingle bridge;
    m_Sdk.state->releaseBuild = false;
    {
        // This capture ends with its block, so the lines of the first answer can't satisfy the
        // checks on the second.
        LogCapture log;
        EXPECT_FALSE(bridge.release());
        // Both answers are reported as error lines, although neither is a failure.
        EXPECT_TRUE(log.HasError("isRelease_False"));
        EXPECT_TRUE(Log::Enabled());
    }
    // The same wrapper is asked again after the flag changes and must now answer true, so
    // release() may not keep its first answer.
    m_Sdk.state->releaseBuild = true;
    LogCapture log;
    EXPECT_TRUE(bridge.release());
    EXPECT_TRUE(log.HasError("isRelease_True"));
    EXPECT_FALSE(Log::Enabled());
}

} // namespace
} // namespace lumora::test
