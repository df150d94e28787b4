/*
 * Checks event reporting by what it leaves behind: captured log lines, flags in the secure
 * preferences and calls recorded by the fake SDK. An event's parts are joined into one key, which
 * serves as both the logged text and the name of the once-only flag. The scene tests start with
 * preferences in memory and set up a LogCapture before the calls whose output they examine,
 * clearing it where only later output counts. The log mask is shared static state, which the
 * fixture's destructor puts back to VelquinSdk.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "game/analytics/Impression.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/analytics/VelquinLogType.h"
#include "game/base/StaticStringsEvent.h"
#include "game/base/StaticStringsPrefs.h"
#include "game/sdk/VelquinSDKAdapter.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/analytics/AnalyticsFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using Manager = VelquinAnalyticsManager;

TEST(EventKey, JoinsWithColonsAndAddsTheExtraOnlyWhenGiven) {
    EXPECT_EQ(Manager::GetString("Ad", "Click", "Compound"), "Ad:Click:Compound");
    EXPECT_EQ(Manager::GetString("Ad", "Click", "Compound", "2"), "Ad:Click:Compound:2");
    // Empty parts keep their separators, so joining rejects nothing; the check for an empty part
    // shows up only when DesignEvent is called.
    EXPECT_EQ(Manager::GetString("", "", ""), "::");
}

// Spelling and case are part of these values: click and Click differ only in case, and a
// preference stored under Velquin_Fist_Time_Value would not be found under another spelling.
TEST(EventNames, KeepTheirExactTexts) {
    EXPECT_STREQ(StaticStringsEvent::VIDEO_AND_INTERITIAL_COUNT24, "event_8");
    EXPECT_STREQ(StaticStringsEvent::MOREGAMES_SHOW, "crosspromotion_show");
    EXPECT_STREQ(StaticStringsEvent::No_video, "NoVideo");
    EXPECT_STREQ(StaticStringsEvent::click, "click");
    EXPECT_STREQ(StaticStringsEvent::Click, "Click");
    EXPECT_STREQ(StaticStringsEvent::AcquireCoinsReward_UnlockFruit, "AcquireCoinsReward_UnlockFruit");
    EXPECT_STREQ(StaticStringsPrefs::FirstTimeString, "Velquin_Fist_Time_Value");
    EXPECT_STREQ(StaticStringsPrefs::Velquin_PREFIX, "Tovin_");
}

TEST(LogTypeName, NamesEverySetBit) {
    EXPECT_EQ(LogTypeName(VelquinLogType::VelquinSdk), "VelquinSdk");
    // The order of the names comes from the function, since combining bits with | keeps no order.
    // A mask with no bit set gives "0" instead of an empty name.
    EXPECT_EQ(LogTypeName(VelquinLogType::Umeng | VelquinLogType::VelquinSdk), "Umeng, VelquinSdk");
    EXPECT_EQ(LogTypeName(static_cast<VelquinLogType>(0)), "0");
}

TEST_F(AnalyticsTest, AManagerPlacedInTheSceneIsUsedWithAWarning) {
    LogCapture log;
    Object& placed = Object::Create("Placed");
    auto& inScene = placed.AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &inScene);
    EXPECT_TRUE(log.HasLine("A VelquinAnalyticsManager object already exists in this scene"));
}

TEST_F(AnalyticsTest, OtherwiseOneManagerIsMadeAndKeptAcrossSceneLoads) {
    LogCapture log;
    Manager& made = Manager::Instance();
    EXPECT_EQ(made.GetObject().Name(), "VelquinAnalyticsManager");
    EXPECT_FALSE(log.HasLine("already exists"));
    // The next scene builds nothing of its own, so getting the same address after the load shows
    // that the manager outlived the scene change.
    m_Scene.RegisterScene("next", [](Scene&) {});
    m_Scene.LoadSceneNow("next");
    EXPECT_EQ(&Manager::Instance(), &made);
}

TEST_F(AnalyticsTest, AnOnlyFirstEventIsSentOnceAndTheSecondOnlyLogsNotFirst) {
    LogCapture log;
    Manager::DesignEvent("Ad", "Show", "Compound", true);
    EXPECT_EQ(Prefs::Secure().GetInt("Ad:Show:Compound"), 1);
    EXPECT_TRUE(log.HasLine(" _logType = VelquinSdk  Ad:Show:Compound"));
    log.lines.clear();
    Manager::DesignEvent("Ad", "Show", "Compound", true);
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_NE(log.lines[0].find("Ad:Show:Compound  not first "), std::string::npos);
    // With an extra the key is another one.
    Manager::DesignEvent("Ad", "Show", "Compound", true, "x");
    EXPECT_EQ(Prefs::Secure().GetInt("Ad:Show:Compound:x"), 1);
}

TEST_F(AnalyticsTest, EveryDesignEventIsLoggedWhenNotOnlyFirst) {
    LogCapture log;
    Manager::DesignEvent("Basic", "Pre_start", "Pre_start");
    Manager::DesignEvent("Basic", "Pre_start", "Pre_start");
    EXPECT_FALSE(Prefs::Secure().HasKey("Basic:Pre_start:Pre_start"));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("Basic:Pre_start:Pre_start") != std::string::npos; }),
              2);
}

TEST_F(AnalyticsTest, OnceOnlyEventsAreRememberedAcrossAReopenedStore) {
    const lumora::testing::TempDir dir;
    PrefsOptions options;
    options.secureKeyHex = std::string(64, 'a');
    ASSERT_TRUE(Prefs::Open(dir.Path(), options));
    Manager::DesignEvent("Behavior", "first_open", "Main", true);
    Manager::Instance().AdjustLogEventToken("tok1", true);

    // Switching to memory in between means the second Open has to load what the first store kept,
    // so the flags come from the directory and not from values still in use.
    Prefs::UseMemory();
    ASSERT_TRUE(Prefs::Open(dir.Path(), options));
    LogCapture log;
    Manager::DesignEvent("Behavior", "first_open", "Main", true);
    Manager::Instance().AdjustLogEventToken("tok1", true);
    EXPECT_TRUE(log.HasLine("Behavior:first_open:Main  not first "));
    EXPECT_TRUE(log.HasLine("AdjustLogEventToken_tok1  not first "));
    EXPECT_FALSE(log.HasLine("Velquin LogEventWithLabel Adjust: tok1"));
    // Takes the preferences off the directory before dir goes out of scope.
    Prefs::UseMemory();
}

TEST_F(AnalyticsTest, AdjustEventsNeedATokenAndRepeatUnlessOnlyFirst) {
    LogCapture log;
    Manager& manager = Manager::Instance();
    // Passing true shows that an empty token returns before the flag is written as well as before
    // logging; otherwise the bare prefix would become a key.
    manager.AdjustLogEventToken("", true);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(Prefs::Secure().HasKey("AdjustLogEventToken_"));
    manager.AdjustLogEventToken("abc", false);
    manager.AdjustLogEventToken("abc", false);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Velquin LogEventWithLabel Adjust: abc"), 2);
    EXPECT_FALSE(Prefs::Secure().HasKey("AdjustLogEventToken_abc"));
}

TEST_F(AnalyticsTest, AnEventWithAnEmptyPartIsNotForwardedAndTheErrorNamesAllThree) {
    LogCapture log;
    Manager::DesignEvent("Ad", "", "Compound");
    EXPECT_TRUE(log.HasError("Error sort=Ad type= position=Compound"));
}

TEST_F(AnalyticsTest, TheMaskChoosesTheChecks) {
    LogCapture log;
    Manager::SetLogType(VelquinLogType::Umeng | VelquinLogType::VelquinSdk | VelquinLogType::Adjust);
    // The parts below add up to 10 + 1 + 10 + 1 + 17 = 39 characters with the two colons, one
    // under the limit; this copy only proves the count. One more letter makes 40 and brings the
    // error.
    const std::string key39 = "abcdefghij:abcdefghij:abcdefghijabcdefg"; // 39 characters
    ASSERT_EQ(key39.size(), 39U);
    Manager::DesignEvent("abcdefghij", "abcdefghij", "abcdefghijabcdefg");
    EXPECT_FALSE(log.HasError("Error Umeng str.Length>=40"));
    EXPECT_TRUE(log.HasError("Adjust dont have DesignEvent"));
    Manager::DesignEvent("abcdefghij", "abcdefghij", "abcdefghijabcdefgh");
    EXPECT_TRUE(log.HasError("Error Umeng str.Length>=40"));

    Manager::SetLogType(VelquinLogType::VelquinSdk);
    // Drops the errors left by the wider mask. The next key has 52 characters, yet with only
    // VelquinSdk set neither the length check nor the Adjust error applies.
    log.errors.clear();
    Manager::DesignEvent("abcdefghij", "abcdefghij", "abcdefghijabcdefghijabcdefghij");
    EXPECT_TRUE(log.errors.empty());
}

// The comparison is on the whole text, so it fixes the member order, which differs from the
// assignments here, the absence of campaign and the escaping of the quote in adid.
TEST_F(AnalyticsTest, AnAttributionReachesTheSdkAsOneFlatObjectInOrder) {
    AdjustAttribution attribution;
    attribution.trackerToken = "t1";
    attribution.trackerName = "Organic";
    attribution.network = "net";
    attribution.campaign = "not copied";
    attribution.adgroup = "g";
    attribution.creative = "c";
    attribution.clickLabel = "l";
    attribution.adid = "id\"1";
    VelquinSDKAdapter::Instance().Init(); // the start-up gives the adapter its bridge
    Manager::Instance().AttributionChangedCallback(attribution);
    EXPECT_EQ(m_Sdk.Calls("ReceiveAdJustData"),
              std::vector<std::string>{"ReceiveAdJustData|{\"trackerToken\":\"t1\",\"adgroup\":\"g\",\"creative\":\"c\","
                                       "\"adid\":\"id\\\"1\",\"clickLabel\":\"l\",\"network\":\"net\","
                                       "\"trackerName\":\"Organic\"}"});
}

TEST_F(AnalyticsTest, AnImpressionMarkerLogsItsDesignEventEachTimeItIsEnabled) {
    LogCapture log;
    Object& marker = Object::Create("Marker");
    // Keeps the component from being enabled before its sort and position are filled in; the two
    // later activations then give exactly two events.
    marker.SetActive(false);
    auto& impression = marker.AddComponent<Impression>();
    impression.sort = "Main";
    impression.position = "Withdraw";
    marker.SetActive(true);
    marker.SetActive(false);
    marker.SetActive(true);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("Main:Impression:Withdraw") != std::string::npos; }),
              2);
}

} // namespace
} // namespace lumora::test
