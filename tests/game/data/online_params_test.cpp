/*
 * Checks the table of online parameters and the readers built on it: first keys and defaults, then
 * how a cloud answer turns into a switch, an integer or a chest interval. Tests on the fixture put
 * text into the fake SDK's cloudParams, and the readers in VelquinUtils and StaticOnlineParams
 * fetch it again at each call. The table tests need no SDK, and the off-device test removes the
 * bridge factory so that defaults must come back. The window reader and the DataUser source are
 * static, so a test that installs one has to see it cleared afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/data/DataUser.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/sdk/NativeBridgeHost.h"
#include "game/sdk/VelquinUtils.h"
#include "tests/game/sdk/FakeNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

class OnlineParamsTest : public ::testing::Test {
protected:
    // A reader can capture a test's locals by reference, as the chest window test does. Clearing
    // it here keeps later tests from calling it once those locals are gone.
    ~OnlineParamsTest() override { StaticOnlineParams::SetBoxTimeTypeReader(nullptr); }
    // Stores the text under the parameter's Key, which can differ from the field name:
    // isShowAddition is answered under n_b_pop.
    void Answer(const VelquinOnlineParam& param, const std::string& text) { m_Sdk.state->cloudParams[param.Key] = text; }
    FakeNativeSdk m_Sdk;
};

TEST(OnlineParamTable, DeclaresFiftyThreeParametersWithDistinctKeys) {
    const auto& all = StaticOnlineParams::All();
    EXPECT_EQ(all.size(), 53U);
    // A set keeps one copy of equal keys, so a duplicate would leave it smaller than the table.
    std::set<std::string> keys;
    for (const VelquinOnlineParam* param : all) keys.insert(param->Key);
    EXPECT_EQ(keys.size(), all.size());
}

TEST(OnlineParamTable, BuildChoicesGiveTheThreeComputedDefaults) {
    EXPECT_EQ(StaticOnlineParams::Intersitial_CD.DefaultValue, "0");
    EXPECT_EQ(StaticOnlineParams::Intersitial_PatienceTime.DefaultValue, "2147483647");
    EXPECT_EQ(StaticOnlineParams::NativeAdSwitch.DefaultValue, "on");
    EXPECT_EQ(StaticOnlineParams::SwitchName(StaticOnlineParams::Switch::off), "off");
}

TEST(OnlineParamTable, FieldsWhoseKeyDiffersFromTheirName) {
    struct Case {
        const VelquinOnlineParam& param;
        const char* key;
        const char* defaultValue;
    };
    const std::vector<Case> cases{
        {StaticOnlineParams::Compound_Reward_TimeInter_surplus, "ad_c_r_t_s", "0"},
        {StaticOnlineParams::Compound_X_Reward, "ab_Compound_X_Reward", "5"},
        {StaticOnlineParams::Compound_Reward_TimeInter, "ab_Compound_Reward_TimeInter", "19"},
        {StaticOnlineParams::isShowAddition, "n_b_pop", "1"},
        {StaticOnlineParams::isOpenVideoWithDrawRebates, "w_r_v_pop", "1"},
        {StaticOnlineParams::useLocalDontShowEarn, "u_l_earn", "1"},
        {StaticOnlineParams::GET_MOREGAMES, "getmoregames", "0"},
        {StaticOnlineParams::cross_video_url, "cross_video_url", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.param.Key, c.key);
        EXPECT_EQ(c.param.DefaultValue, c.defaultValue) << c.key;
    }
}

TEST(OnlineParamsOffDevice, EveryParameterReadsItsDefaultWhenThereIsNoNativeSdk) {
    // The factory is static and may still be set from an earlier test, and no fixture clears it
    // for this one.
    NativeBridgeHost::SetFactory(nullptr);
    for (const VelquinOnlineParam* param : StaticOnlineParams::All()) {
        EXPECT_EQ(VelquinUtils::FirebaseOnlineParameters(*param), param->DefaultValue) << param->Key;
    }
    // The typed readers fall back too: InterTip's default reads as off, and the text 30000 is
    // parsed into a number.
    EXPECT_FALSE(VelquinUtils::On(StaticOnlineParams::InterTip));
    EXPECT_TRUE(VelquinUtils::On(StaticOnlineParams::cardbg));
    EXPECT_EQ(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::coins_max_reward), 30000);
}

TEST_F(OnlineParamsTest, AnEmptyAnswerIsLoggedAndGivesTheDefault) {
    LogCapture log;
    Answer(StaticOnlineParams::InterTip, "");
    EXPECT_FALSE(VelquinUtils::On(StaticOnlineParams::InterTip));
    EXPECT_TRUE(log.HasLine("Firebase 获取的在线参数 InterTip 是空，返回默认值:off"));
}

TEST_F(OnlineParamsTest, SwitchesAreOnOnlyForExactlyOnOrOne) {
    struct Case {
        const char* answer;
        bool on;
    };
    // The match is exact, with no trimming and no case folding. " 1" is therefore off, although an
    // integer read accepts " 12 ".
    const std::vector<Case> cases{
        {"on", true}, {"1", true}, {"on ", false}, {"On", false}, {"true", false},
        {"off", false}, {"0", false}, {" 1", false}, {"11", false},
    };
    for (const Case& c : cases) {
        Answer(StaticOnlineParams::Compound_Inter_Switch, c.answer);
        EXPECT_EQ(VelquinUtils::On(StaticOnlineParams::Compound_Inter_Switch), c.on) << '"' << c.answer << '"';
        // The text overload must agree with the parameter read, so code that already holds the
        // answer gets the same result.
        EXPECT_EQ(VelquinUtils::On(std::string_view(c.answer)), c.on) << '"' << c.answer << '"';
    }
}

TEST_F(OnlineParamsTest, IntegerReadsGiveZeroForTextThatIsNotAWholeNumber) {
    struct Case {
        const char* answer;
        int value;
    };
    // An empty answer gives the default 180, but text that fails to parse gives 0 and not the
    // default. 2147483647 is the last value that fits; one more overflows and counts as a failure.
    const std::vector<Case> cases{
        {"", 180},          {"abc", 0},          {"45", 45},  {"-7", -7}, {" 12 ", 12},
        {"3.5", 0},         {"2147483647", 2147483647},       {"2147483648", 0},
        {"12abc", 0},       {"+8", 8},
    };
    for (const Case& c : cases) {
        Answer(StaticOnlineParams::Compound_Inter_ByTime, c.answer);
        EXPECT_EQ(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::Compound_Inter_ByTime), c.value)
            << '"' << c.answer << '"';
    }
}

TEST_F(OnlineParamsTest, AFailedIntegerReadLogsTheKey) {
    LogCapture log;
    Answer(StaticOnlineParams::Compound_Inter_ByTime, "abc");
    EXPECT_EQ(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::Compound_Inter_ByTime), 0);
    EXPECT_TRUE(log.HasLine("Firebase: OnlineParametersInt TryParse error use default:0, key : Compound_Inter_ByTime"));
}

TEST_F(OnlineParamsTest, EveryReadAsksTheSdkAgain) {
    Answer(StaticOnlineParams::nothanks_inter_times, "4");
    EXPECT_EQ(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::nothanks_inter_times), 4);
    Answer(StaticOnlineParams::nothanks_inter_times, "9");
    EXPECT_EQ(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::nothanks_inter_times), 9);
    // Two reads must make two SDK calls. A cached value would leave this count at 1 and the second
    // read at 4.
    EXPECT_EQ(m_Sdk.state->cloudParamReads, 2);
}

TEST_F(OnlineParamsTest, TheChestIntervalFollowsTheWindowType) {
    struct Case {
        EuBoxTimeType window;
        const char* answer;
        int seconds;
    };
    // In the normal window an empty answer gives the default 19, while the negative answer -5
    // gives 21. window01 passes on the 0 of a failed parse, and window02 gives 3600 for both
    // answers tried.
    const std::vector<Case> cases{
        {EuBoxTimeType::normal, "", 19},    {EuBoxTimeType::normal, "45", 45},
        {EuBoxTimeType::normal, "-5", 21},  {EuBoxTimeType::window01, "abc", 0},
        {EuBoxTimeType::window01, "30", 30}, {EuBoxTimeType::window02, "45", 3600},
        {EuBoxTimeType::window02, "-5", 3600},
    };
    for (const Case& c : cases) {
        Answer(StaticOnlineParams::Compound_Reward_TimeInter, c.answer);
        EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(c.window), c.seconds)
            << static_cast<int>(c.window) << " \"" << c.answer << '"';
    }
}

TEST_F(OnlineParamsTest, TheChestIntervalAsksTheInstalledWindowReader) {
    Answer(StaticOnlineParams::Compound_Reward_TimeInter, "40");
    EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), 40) << "normal until a reader is installed";
    EuBoxTimeType window = EuBoxTimeType::window02;
    // The lambda reads window by reference, so the assignment below changes the next result
    // without installing another reader.
    StaticOnlineParams::SetBoxTimeTypeReader([&window] { return window; });
    EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), 3600);
    window = EuBoxTimeType::normal;
    EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(), 40);
}

// Forcing needs the stored choice and the online switch together: true with the default 1 forces,
// true with "0" does not, and false with "on" does not.
TEST_F(OnlineParamsTest, TheLocalEarningChoiceIsForcedOnlyWhileTheOnlineSwitchIsOn) {
    Prefs::UseMemory();
    StaticOnlineParams::InstallStoredValueReaders();
    DataUser::SetIsDontShowEarn(true);
    EXPECT_TRUE(DataUser::IsForceDontShowEarn()) << "the switch defaults to on";
    Answer(StaticOnlineParams::useLocalDontShowEarn, "0");
    EXPECT_FALSE(DataUser::IsForceDontShowEarn());
    Answer(StaticOnlineParams::useLocalDontShowEarn, "on");
    DataUser::SetIsDontShowEarn(false);
    EXPECT_FALSE(DataUser::IsForceDontShowEarn());
    // This source is static and would outlive the test; the fixture's destructor resets only the
    // window reader.
    DataUser::SetUseLocalDontShowEarnSource(nullptr);
}

} // namespace
} // namespace lumora::test
