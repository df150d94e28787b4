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

class WithoutNativeSdk : public ::testing::Test {
protected:
    WithoutNativeSdk() { NativeBridgeHost::SetFactory(nullptr); }
    VelquinCurrentcyAdSingle m_Bridge;
};

TEST_F(WithoutNativeSdk, TheWrapperHoldsNoNativeObject) { EXPECT_FALSE(m_Bridge.HasNativeObject()); }

TEST_F(WithoutNativeSdk, NoAdvertIsEverReady) {
    const std::vector<std::function<bool(VelquinCurrentcyAdSingle&)>> readiness{
        [](VelquinCurrentcyAdSingle& b) { return b.isReadyBanner("BN"); },
        [](VelquinCurrentcyAdSingle& b) { return b.isReadyInterstitial("IV"); },
        [](VelquinCurrentcyAdSingle& b) { return b.isReady("RV"); },
        [](VelquinCurrentcyAdSingle& b) { return b.isReadyNative("NA"); },
    };
    for (std::size_t i = 0; i < readiness.size(); ++i) EXPECT_FALSE(readiness[i](m_Bridge)) << "readiness call " << i;
}

TEST_F(WithoutNativeSdk, EveryTextAnswerIsEmptyAndTheVersionIsZero) {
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
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i](m_Bridge), "") << "text call " << i;
    EXPECT_EQ(m_Bridge.getVersionCode(), 0);
}

TEST_F(WithoutNativeSdk, ReleaseAnswersFalseWithAnErrorLineAndLeavesLoggingOn) {
    LogCapture log;
    EXPECT_FALSE(m_Bridge.release());
    EXPECT_TRUE(log.HasError("velquinCurrentcyAdSingle→ _currentcyAdSinglePlugin==null"));
    EXPECT_TRUE(Log::Enabled());
}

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
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.HasLine("IV  VelquinUnitName come")) << "the show log line is written before the call";
}

class WithNativeSdk : public ::testing::Test {
protected:
    FakeNativeSdk m_Sdk;
};

TEST_F(WithNativeSdk, EachWrapperOwnsItsOwnNativeObjectOverOneSharedState) {
    int made = 0;
    auto state = m_Sdk.state;
    NativeBridgeHost::SetFactory([&made, state] {
        ++made;
        return std::make_unique<FakeNativeBridge>(state);
    });
    VelquinCurrentcyAdSingle first;
    VelquinCurrentcyAdSingle second;
    EXPECT_EQ(made, 2);
    state->ready = true;
    EXPECT_TRUE(first.isReady("RV"));
    EXPECT_TRUE(second.isReady("RV"));
}

TEST_F(WithNativeSdk, AnUnlockRewardIsSentAsACoinRewardWithZeroExtraId) {
    VelquinCurrentcyAdSingle bridge;
    bridge.UnlockFruit("unlock_fruit", "abc", 1.25, "BRL", 64, "UnlockScene");
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    EXPECT_EQ(m_Sdk.state->calls[0], "coinReward|unlock_fruit|abc|1.250000|BRL|64|0|UnlockScene");
}

TEST_F(WithNativeSdk, DataReportSendsTheCategoryAsACompactJsonObject) {
    VelquinCurrentcyAdSingle bridge;
    bridge.dataReport("app_score", 3);
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    EXPECT_EQ(m_Sdk.state->calls[0], "dataReport|app_score|{\"category\":3}");
    EXPECT_EQ(VelquinCurrentcyAdSingle::DataReportJson(-12), "{\"category\":-12}");
}

TEST_F(WithNativeSdk, FinderEventsGoToRecordEventAndAreLogged) {
    LogCapture log;
    VelquinCurrentcyAdSingle bridge;
    bridge.finderGlobalonEventV3("App_Operation", "{\"a\":1}");
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    EXPECT_EQ(m_Sdk.state->calls[0], "recordEvent|App_Operation|{\"a\":1}");
    EXPECT_TRUE(log.HasLine("eventKey:App_Operation eventJsonStr:{\"a\":1}"));
}

TEST_F(WithNativeSdk, ShowRewardLogsTheUnitAndSourceAndPassesEveryArgument) {
    LogCapture log;
    VelquinCurrentcyAdSingle bridge;
    bridge.showReward("RV", "", "merge", "");
    EXPECT_TRUE(log.HasLine("RV  VelquinUnitName merge"));
    ASSERT_EQ(m_Sdk.state->calls.size(), 1U);
    EXPECT_EQ(m_Sdk.state->calls[0], "showReward|RV||merge|");
}

TEST_F(WithNativeSdk, AReleaseBuildSwitchesTheLogOutputOff) {
    struct RestoreLog {
        ~RestoreLog() { Log::SetEnabled(true); }
    } restore;
    VelquinCurrentcyAdSingle bridge;
    m_Sdk.state->releaseBuild = false;
    {
        LogCapture log;
        EXPECT_FALSE(bridge.release());
        EXPECT_TRUE(log.HasError("isRelease_False"));
        EXPECT_TRUE(Log::Enabled());
    }
    m_Sdk.state->releaseBuild = true;
    LogCapture log;
    EXPECT_TRUE(bridge.release());
    EXPECT_TRUE(log.HasError("isRelease_True"));
    EXPECT_FALSE(Log::Enabled());
}

} // namespace
} // namespace lumora::test
