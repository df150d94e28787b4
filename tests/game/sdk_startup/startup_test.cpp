/*
 * Drives the game's start-up against a recording SDK and checks the calls it makes, the objects it
 * leaves behind and the switches it sets. One test goes through the initialise hook; the others
 * add the manager component directly, which does its work without a frame being run. The SDK
 * answers must therefore be in place before the component is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "game/data/DataUser.h"
#include "game/scenes/GameComponents.h"
#include "game/scenes/VelquinInitializeSettings.h"
#include "game/scenes/VelquinManager.h"
#include "game/sdk/LogTool.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/sdk_startup/RecordingBridge.h"

namespace lumora::test {
namespace {

// The SDK is a member, so it is installed before the constructor body runs and is still there
// during the destructor body.
class StartUpTest : public SceneTest {
protected:
    StartUpTest() {
        Prefs::UseMemory();
        RegisterGameComponents();
        // Drops a reader that an earlier test's manager may have installed, since it would outlive
        // that test.
        DataUser::SetUseLocalDontShowEarnSource(nullptr);
    }
    ~StartUpTest() override {
        Log::SetEnabled(true);
        LogTool::logFlg = true;
    }
    RecordingSdk m_Sdk;
};

// Compared as a whole list, so an extra, missing or reordered recorded call fails the test. Only
// methods the recording bridge writes down can appear here.
const std::vector<std::string> kStartUpCalls{
    "getCloudParam|LOGSwitch",
    "release",
    "init||0|", // the ad manager's start-up: the adapter asks the SDK to start
    "recordEvent|App_Fun_Show|[{\"name\":\"MainPage\"}]",
    "recordEvent|App_Operation|[{\"name\":\"PlayGame\",\"from\":\"MainPage\",\"action\":\"Enter\",\"data\":\"\","
    "\"extras\":\"\"}]",
};

// The hook is once per process, so one test drives it and checks all it owes.
TEST_F(StartUpTest, TheHookRunsOnceMakesOneKeptManagerAndCallsTheSdkInOrder) {
    // Starts from a value other than 60, so that the later check proves the hook changed it.
    Time::SetTargetFrameRate(30);
    LogCapture log;
    ASSERT_TRUE(VelquinInitializeSettings::Initialize());
    EXPECT_EQ(m_Sdk.state->calls, kStartUpCalls);
    EXPECT_TRUE(log.HasLine("Velquin manager init"));
    EXPECT_EQ(Time::TargetFrameRate(), 60);

    EXPECT_FALSE(VelquinInitializeSettings::Initialize());
    // The list only grows, so an equal size means the refused second run made no recorded call.
    EXPECT_EQ(m_Sdk.state->calls.size(), kStartUpCalls.size());

    // Loading an empty scene separates objects that survive a scene change from those that would
    // go with the old scene.
    m_Scene.RegisterScene("Match", [](Scene&) {});
    m_Scene.LoadSceneNow("Match");
    Object* manager = Object::Find("VelquinManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GetComponent<VelquinManager>(), nullptr);
    EXPECT_NE(Object::Find("VelquinAnalyticsManager"), nullptr);
    EXPECT_NE(Object::Find("FinderAndReyunEvent"), nullptr);
}

TEST_F(StartUpTest, TheManagerGivesTheStoredUserValuesTheirOnlineSwitch) {
    DataUser::SetIsDontShowEarn(true);
    m_Sdk.state->cloudParams["u_l_earn"] = "1";
    // The stored value and the cloud answer are both set by now, but neither counts until the
    // manager supplies the reader.
    EXPECT_FALSE(DataUser::IsForceDontShowEarn()); // no reader yet
    Object::Create("VelquinManager").AddComponent<VelquinManager>();
    EXPECT_TRUE(DataUser::IsForceDontShowEarn());
}

TEST_F(StartUpTest, TheLogSwitchOnlyChoosesALogLineAndAReleaseBuildSilencesTheLog) {
    struct Case {
        const char* logSwitch;
        bool releaseBuild;
        bool logOnAfter;
    };
    // The first two cases differ only in the log switch and end alike; the first and third differ
    // only in the release answer and end differently.
    for (const Case& c : {Case{"on", false, true}, Case{"off", false, true}, Case{"on", true, false}}) {
        // Gives each case the same starting point, so a result can't be carried over from the case
        // before.
        Log::SetEnabled(true);
        m_Sdk.state->cloudParams["LOGSwitch"] = c.logSwitch;
        m_Sdk.state->releaseBuild = c.releaseBuild;
        Object::Create("VelquinManager").AddComponent<VelquinManager>();
        EXPECT_EQ(Log::Enabled(), c.logOnAfter) << c.logSwitch << " release " << c.releaseBuild;
        EXPECT_EQ(LogTool::logFlg, c.logOnAfter) << c.logSwitch << " release " << c.releaseBuild;
    }
}

} // namespace
} // namespace lumora::test
