/*
 * Drives the game's data manager through start-up, match start, play, game over and destruction,
 * and checks its values, events and log lines. It picks one row of the weight and scale tables
 * from the stored durian count and announces this through ScaleChanged. Tables come from built-in
 * resources and may be replaced by texts from the native bridge, which a fake supplies here.
 * Stores, clock and language are global, so the fixture sets them before a test first asks for the
 * manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/data/DataUser.h"
#include "game/data/GameDataMgr.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// A whole number of seconds, so the chest test can expect it as text without a fraction.
constexpr double kNow = 1'767'225'600.0;

class GameDataTest : public SceneTest {
protected:
    // Store, clock and language are replaced before the test body can create the manager, so what
    // it reads at creation is already under control.
    GameDataTest() {
        Prefs::UseMemory();
        Services::SetClock(std::make_shared<ManualClock>(kNow));
        Services::SetDeviceLanguage("English");
    }
    ~GameDataTest() override {
        // Services outlives the fixture, so the real clock goes back for tests that run later in
        // this process.
        Services::SetClock(std::make_shared<SystemClock>());
        DataUser::SetUseLocalDontShowEarnSource(nullptr);
    }
    GameDataManager& Manager() { return GameDataManager::Instance(); }
    // A manager whose weight table has these keys (every row with one entry).
    GameDataManager& ManagerWithRows(const std::vector<int>& keys) {
        GameDataManager& m = Manager();
        // Filling the table directly bypasses the loading in GameDataStart. The row list is still
        // stale at this point; callers run ResetFruitWeightAndScale to rebuild it.
        m.fruitWeightDic.clear();
        for (const int key : keys) m.fruitWeightDic[key][One_1] = {1};
        return m;
    }

    FakeNativeSdk m_Sdk;
};

TEST_F(GameDataTest, TheManagerIsOneObjectKeptAcrossSceneLoads) {
    GameDataManager& first = Manager();
    EXPECT_EQ(&Manager(), &first);
    EXPECT_EQ(first.GetObject().Name(), "GameDataManager");
    // A scene with nothing in it is enough: if the load destroyed the manager, the later access
    // would have to build another.
    m_Scene.RegisterScene("match", [](Scene&) {});
    m_Scene.LoadSceneNow("match");
    EXPECT_EQ(&Manager(), &first);
}

TEST_F(GameDataTest, PhysicsTablesAndOpeningSequence) {
    const GameDataManager& m = Manager();
    // Gravity falls as the fruit grows, from 4.5 for the smallest to 1.0 for the largest.
    EXPECT_FLOAT_EQ(m.fruitGravity[One_1], 4.5F);
    EXPECT_FLOAT_EQ(m.fruitGravity[Seven_7], 1.5F);
    EXPECT_FLOAT_EQ(m.fruitGravity[Eleven_11], 1.0F);
    EXPECT_FLOAT_EQ(m.fruitBounciness[Four_4], 0.33F);
    EXPECT_FLOAT_EQ(m.fruitBounciness[Five_5], 0.35F);
    EXPECT_FLOAT_EQ(m.fruitfriction[Ten_10], 0.15F);
    // The opening spawns are scripted for indexes 0 to 4. From index 5 on, and for a negative
    // index, there is no fixed fruit and the caller has to choose one itself.
    const std::vector<std::optional<FruitSeriesType>> expected{One_1, Two_2, One_1, One_1, Two_2, std::nullopt};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) EXPECT_EQ(m.FirstFruitFor(i), expected[i]) << i;
    EXPECT_EQ(m.FirstFruitFor(-1), std::nullopt);
}

TEST_F(GameDataTest, TheFirstMatchStartLoadsTheBuiltInTablesAndSelectsTheFirstRow) {
    GameDataManager& m = Manager();
    int scaleChanges = 0;
    m.ScaleChanged.Subscribe([&scaleChanges] { ++scaleChanges; });
    // The counters are moved off their start values first, otherwise the checks for 0 and One_1
    // would pass without a reset.
    m.score.SetValue(70);
    m.spawnFruitTime = 9;
    m.maxFruitType = Six_6;
    m.GameDataStart();
    EXPECT_EQ(m.score.Value(), 0);
    EXPECT_EQ(m.spawnFruitTime, 0);
    EXPECT_EQ(m.maxFruitType, One_1);
    ASSERT_FALSE(m.fruitWeightDic.empty());
    ASSERT_FALSE(m.fruitScaleDic.empty());
    // No durian count has been stored, so it reads 0 and the first row is the one selected.
    EXPECT_EQ(m.weightDurianNum, m.weightDurianNumList.front());
    // Loading two tables still gives a single event, so listeners rescale once and see both tables
    // in place.
    EXPECT_EQ(scaleChanges, 1);
    EXPECT_NE(m.GetWeightDic(), nullptr);
    EXPECT_FLOAT_EQ(m.GetFruitScale(), m.fruitScaleDic.at(m.weightDurianNum));
}

TEST_F(GameDataTest, TheMatchStartRunsOncePerProcess) {
    GameDataManager& m = Manager();
    m.GameDataStart();
    m.score.SetValue(40);
    // The second call returns without resetting, so a score already earned is not lost when the
    // start is requested again.
    m.GameDataStart();
    EXPECT_EQ(m.score.Value(), 40);
}

TEST_F(GameDataTest, AMoreDurianCountReselectsTheRowAndRaisesScaleChanged) {
    GameDataManager& m = Manager();
    m.GameDataStart();
    int scaleChanges = 0;
    // Subscribed after the match start, so the selection made there is not counted.
    m.ScaleChanged.Subscribe([&scaleChanges] { ++scaleChanges; });
    // Storing the count is enough, since the manager listens to its own value. One above the last
    // key has no row of its own and falls back to the last one.
    m.maxFruitNumber.SetValue(m.weightDurianNumList.back() + 1);
    EXPECT_EQ(m.weightDurianNum, m.weightDurianNumList.back());
    EXPECT_EQ(scaleChanges, 1);
}

// Points Resources at a temporary folder, where a test writes the table files it wants or leaves
// them out. The root must be changed before GameDataStart, which is when the tables are loaded.
class BrokenBuiltInTables : public GameDataTest {
protected:
    // The process id keeps test programs that run at the same time from sharing a folder.
    BrokenBuiltInTables() : m_Root(std::filesystem::temp_directory_path() / ("lumora_tables_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_Root / "Text");
        m_OldRoot = Resources::Root();
        Resources::SetRoot(m_Root.string());
    }
    ~BrokenBuiltInTables() override {
        // The old root is restored before the folder is deleted, so Resources never points at a
        // path that is gone.
        Resources::SetRoot(m_OldRoot);
        std::filesystem::remove_all(m_Root);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the manager reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_Root / "Text" / (name + ".json")) << text; }

    std::filesystem::path m_Root;
    std::string m_OldRoot;
};

TEST_F(BrokenBuiltInTables, UnreadableTablesLeaveEmptyTablesWithErrorLinesAndScaleOne) {
    // The first text is cut off in the middle, while the second is valid JSON with a string where
    // a number belongs. Both must end in an empty table.
    Write("FruitWeight", "{\"1\": {\"One_1\": [1,");
    Write("FruitJson", "{\"1\": \"big\"}");
    LogCapture log;
    GameDataManager& m = Manager();
    m.GameDataStart();
    EXPECT_TRUE(m.fruitWeightDic.empty());
    EXPECT_TRUE(m.fruitScaleDic.empty());
    EXPECT_TRUE(log.HasError("FruitWeight is not a weight table"));
    EXPECT_TRUE(log.HasError("FruitJson is not a scale table"));
    // With no rows there is nothing to select, so the row number stays 0 and both lines are
    // logged.
    EXPECT_TRUE(log.HasError("durianNumList.Count < 1"));
    EXPECT_TRUE(log.HasError("weightDurianNum == 0"));
    // The lookup itself logs the missing key, so it has to run before the check for that line. The
    // scale below works the same way but returns 1, which leaves sizes unchanged where a 0 would
    // make them vanish.
    EXPECT_EQ(m.GetWeightDic(), nullptr);
    EXPECT_TRUE(log.HasError("! fruitWeightDic.ContainsKey(durianNum)"));
    EXPECT_FLOAT_EQ(m.GetFruitScale(), 1.0F);
    EXPECT_TRUE(log.HasError("! fruitScaleDic.ContainsKey(durianNum)"));
}

TEST_F(BrokenBuiltInTables, MissingTablesAreReportedByName) {
    LogCapture log;
    Manager().GameDataStart();
    EXPECT_TRUE(log.HasError("missing text resource FruitWeight"));
    EXPECT_TRUE(log.HasError("missing text resource FruitJson"));
}

TEST_F(GameDataTest, TheActiveRowIsTheSmallestKeyNotBelowTheDurianCount) {
    struct Case {
        int durians;
        int row;
        bool zeroError;
    };
    // With rows 0, 5 and 20, a count of 3 takes 5 and a count of 6 takes 20. Counts above 20 stay
    // on 20, and a negative count takes the first row. Row 0 logs the zero error although it
    // exists in the table.
    const std::vector<Case> cases{
        {0, 0, true}, {-1, 0, true}, {1, 5, false}, {3, 5, false}, {5, 5, false},
        {6, 20, false}, {20, 20, false}, {21, 20, false}, {1000, 20, false},
    };
    // The keys are given out of order to show that the list is sorted; a search for the first key
    // not below the count depends on that.
    GameDataManager& m = ManagerWithRows({20, 0, 5});
    m.ResetFruitWeightAndScale();
    EXPECT_EQ(m.weightDurianNumList, (std::vector<int>{0, 5, 20}));
    for (const Case& c : cases) {
        LogCapture log;
        int scaleChanges = 0;
        // The manager is the same for all rows of the table, so the subscription is removed again.
        // Left in place, it would go on counting into a variable whose scope has ended.
        const auto token = m.ScaleChanged.Subscribe([&scaleChanges] { ++scaleChanges; });
        m.MaxFruitNumberOnChanged(c.durians);
        m.ScaleChanged.Unsubscribe(token);
        EXPECT_EQ(m.weightDurianNum, c.row) << c.durians;
        // The event is raised even when the same row is chosen again, as for counts 3 and 5, so
        // listeners must accept a rescale without a change.
        EXPECT_EQ(scaleChanges, 1) << c.durians;
        EXPECT_EQ(log.HasError("weightDurianNum == 0"), c.zeroError) << c.durians;
        EXPECT_TRUE(log.HasLine("weightDurianNum set:" + std::to_string(c.row))) << c.durians;
    }
}

// An empty table reports the problem and stops before the event, because listeners would otherwise
// ask for a scale that no row supplies.
TEST_F(GameDataTest, WithoutRowsNothingIsSelectedAndNoRescaleIsAsked) {
    GameDataManager& m = ManagerWithRows({});
    int scaleChanges = 0;
    m.ScaleChanged.Subscribe([&scaleChanges] { ++scaleChanges; });
    LogCapture log;
    m.ResetFruitWeightAndScale();
    EXPECT_EQ(m.weightDurianNum, 0);
    EXPECT_EQ(scaleChanges, 0);
    EXPECT_TRUE(log.HasError("durianNumList.Count < 1"));
    EXPECT_TRUE(log.HasError("weightDurianNum == 0"));
}

TEST_F(GameDataTest, GameOverKeepsTheBestScoreAndResetsTheMatchCounters) {
    GameDataManager& m = Manager();
    m.highestScore.SetValue(100);
    m.score.SetValue(80);
    m.spawnFruitTime = 12;
    m.maxFruitType = Eight_8;
    // The score of 80 is compared with the best of 100 and dropped, while the counters are reset
    // whatever the outcome.
    m.GameOver();
    EXPECT_EQ(m.highestScore.Value(), 100) << "a lower score leaves the best";
    EXPECT_EQ(m.spawnFruitTime, 0);
    EXPECT_EQ(m.maxFruitType, One_1);
    // The manager goes on working after a game over, and 130 now replaces 100.
    m.score.SetValue(130);
    m.GameOver();
    EXPECT_EQ(m.highestScore.Value(), 130);
}

TEST_F(GameDataTest, DestroyingTheManagerEndsTheMatch) {
    GameDataManager& m = Manager();
    m.GameDataStart();
    m.score.SetValue(55);
    // Destroy is followed by a flush so that the object is really gone before the checks. From
    // here on m dangles, which is why the score is read from the store by its key.
    Object::Destroy(&m.GetObject());
    m_Scene.FlushDestroyed();
    EXPECT_EQ(Prefs::Plain().GetInt("lumorahighestScore"), 55);
    // The access point does not keep returning the destroyed object.
    EXPECT_NE(&Manager(), nullptr) << "a later access builds a new manager";
}

TEST_F(GameDataTest, UpdatePRStoresTheBalanceAndWhatIsStillMissing) {
    struct Case {
        const char* balance;
        const char* price;
        float prNumber;
        float missing;
        int errors;
    };
    // The missing amount is the price minus the balance: 30 - 12.5 = 17.5. A text that does not
    // parse counts as 0 and logs one error, so "abc" against 30 leaves 30 missing, and two bad
    // texts give two errors. A comma is not a decimal point, which makes "1,5" a bad text. The
    // result can go below zero and is not clamped.
    const std::vector<Case> cases{
        {"12.5", "30", 12.5F, 17.5F, 0},
        {"abc", "30", 0.0F, 30.0F, 1},
        {"12.5", "", 12.5F, -12.5F, 1},
        {"", "x", 0.0F, 0.0F, 2},
        {"1,5", "3", 0.0F, 3.0F, 1},
        {" 7 ", "10.25", 7.0F, 3.25F, 0},
    };
    GameDataManager& m = Manager();
    // One manager serves all rows, so each call must overwrite what the previous one stored,
    // including after a failed parse.
    for (const Case& c : cases) {
        LogCapture log;
        m.UpdatePR(c.balance, c.price);
        // The text keeps its spaces, as in " 7 ", while the number beside it is parsed from it.
        EXPECT_EQ(m.PRNumberStr.Value(), c.balance) << "kept as the server wrote it";
        EXPECT_FLOAT_EQ(m.PRNumber.Value(), c.prNumber) << c.balance;
        EXPECT_FLOAT_EQ(m.GetAnotherPR.Value(), c.missing) << c.balance << " / " << c.price;
        EXPECT_EQ(static_cast<int>(log.errors.size()), c.errors) << c.balance << " / " << c.price;
        EXPECT_TRUE(log.HasLine(std::string("UpdatePR: PRNumber =") + c.balance + " goodsCash =" + c.price));
    }
}

TEST_F(GameDataTest, UpdatePRNamesWhichTextFailed) {
    LogCapture log;
    Manager().UpdatePR("abc", "def");
    // The first message speaks of the current balance, the second of the amount needed to cash
    // out, so a log shows which side was unreadable.
    EXPECT_TRUE(log.HasError("cash  当前货币金额 转换失败！"));
    EXPECT_TRUE(log.HasError("M_UseInfoData.goods.cash 提现所需货币金额 转换失败！"));
}

// Starts a match on the built-in tables and keeps copies of them, so that a test can tell whether
// UpdateJson replaced them or left them alone.
class ServerTables : public GameDataTest {
protected:
    ServerTables() {
        GameDataManager& m = Manager();
        m.GameDataStart();
        // These are copies by value; references would change together with the manager's tables
        // and compare equal in any case.
        m_BuiltInWeights = m.fruitWeightDic;
        m_BuiltInScales = m.fruitScaleDic;
        // Subscribed after GameDataStart, so the counter covers just what UpdateJson causes.
        m.ScaleChanged.Subscribe([this] { ++m_ScaleChanges; });
    }
    [[nodiscard]] bool TablesAreTheBuiltInOnes() {
        return Manager().fruitWeightDic == m_BuiltInWeights && Manager().fruitScaleDic == m_BuiltInScales;
    }
    FruitWeightTable m_BuiltInWeights;
    FruitScaleTable m_BuiltInScales;
    int m_ScaleChanges = 0;
};

TEST_F(ServerTables, UsableServerTablesReplaceTheBuiltInOnesAndTheBoardRescales) {
    // The bridge delivers both tables as JSON text, in the same form as the resource files.
    m_Sdk.state->fruitWeightDic = R"({"2": {"One_1": [1]}, "8": {"Two_2": [0, 1]}})";
    m_Sdk.state->fruitScaleDic = R"({"2": 0.5, "8": 0.8})";
    LogCapture log;
    GameDataManager& m = Manager();
    m.UpdateJson();
    EXPECT_EQ(m.fruitWeightDic.size(), 2U);
    EXPECT_EQ(m.weightDurianNumList, (std::vector<int>{2, 8}));
    // The durian count is still 0, so the smallest new key, 2, is chosen, and its factor 0.5
    // becomes the scale.
    EXPECT_EQ(m.weightDurianNum, 2);
    EXPECT_FLOAT_EQ(m.GetFruitScale(), 0.5F);
    EXPECT_EQ(m_ScaleChanges, 1);
    // This line, written at error level, marks the clearing of the old weights. The tests with
    // unusable server texts check that it is absent.
    EXPECT_TRUE(log.HasError("清空水果重量"));
    EXPECT_TRUE(log.HasLine("重新获取的 fruitWeightDic.Count:2"));
    EXPECT_TRUE(log.HasLine("重新获取的 ScaleDic.Count:2"));
}

TEST_F(ServerTables, BrokenServerTextsLeaveTheTablesInUse) {
    // The weights are unfinished JSON; the scales are valid JSON but an array instead of an
    // object. Both are parsed before the tables in use are touched.
    m_Sdk.state->fruitWeightDic = "{\"2\": {";
    m_Sdk.state->fruitScaleDic = "[0.5]";
    LogCapture log;
    Manager().UpdateJson();
    EXPECT_TRUE(TablesAreTheBuiltInOnes());
    EXPECT_TRUE(log.HasError("水果重量！！！         解析出错！json:{\"2\": {"));
    EXPECT_TRUE(log.HasError("解析出错！json:[0.5]"));
    EXPECT_FALSE(log.HasError("清空水果重量"));
    EXPECT_EQ(m_ScaleChanges, 1) << "the rows are selected again from the tables in use";
}

TEST_F(ServerTables, ServerTablesWithoutRowsChangeNothing) {
    // An empty object parses without an error, so the manager must also look at the row count.
    // Accepting it would wipe working tables and leave nothing to select.
    m_Sdk.state->fruitWeightDic = "{}";
    m_Sdk.state->fruitScaleDic = "{}";
    LogCapture log;
    Manager().UpdateJson();
    EXPECT_TRUE(TablesAreTheBuiltInOnes());
    EXPECT_FALSE(log.HasError("清空水果重量"));
}

TEST_F(ServerTables, WithoutTheNativeSdkTheBuiltInTablesStay) {
    NativeBridgeHost::SetFactory(nullptr);
    // Assigned after the factory is removed, so that the object in use was not created while the
    // fake was in place.
    Manager().currAdSingleTemp = VelquinCurrentcyAdSingle();
    Manager().UpdateJson();
    EXPECT_TRUE(TablesAreTheBuiltInOnes());
}

// The first log line says that earning is on by default, the second that it was forced off. Just
// the first may appear here, as no local choice is stored.
TEST_F(GameDataTest, DataStartUpSetsTheChestAndTheEarningSwitch) {
    // Cloud parameters arrive as text, and start-up turns this one into the integer 45.
    m_Sdk.state->cloudParams["ab_Compound_Reward_TimeInter"] = "45";
    LogCapture log;
    GameDataManager& m = Manager();
    m.GameDataAwake();
    EXPECT_EQ(m.Compound_Reward_TimeInter.Value(), 45);
    EXPECT_EQ(m.mainUIChestLastTriggerTime.Value(), "1767225600");
    EXPECT_TRUE(m.OnlineEarningSwitch.Value());
    EXPECT_TRUE(log.HasError("网赚      默认开"));
    EXPECT_FALSE(log.HasError("网赚     强行关"));
}

TEST_F(GameDataTest, DataStartUpKeepsAnEarlierChestStart) {
    GameDataManager& m = Manager();
    // Start-up fills in the current time only when no start is stored. Overwriting it on each
    // launch would restart the chest's waiting time.
    m.mainUIChestLastTriggerTime.SetValue("1700000000");
    m.GameDataAwake();
    EXPECT_EQ(m.mainUIChestLastTriggerTime.Value(), "1700000000");
}

// The stored choice alone is not enough: the online switch must allow it as well. No u_l_earn
// parameter is set here and the choice takes effect, while the next test turns it off.
TEST_F(GameDataTest, ALocalChoiceToHideEarningsForcesTheSwitchOff) {
    DataUser::SetIsDontShowEarn(true);
    LogCapture log;
    GameDataManager& m = Manager();
    m.GameDataAwake();
    EXPECT_FALSE(m.OnlineEarningSwitch.Value());
    EXPECT_TRUE(log.HasError("网赚     强行关"));
}

TEST_F(GameDataTest, TheLocalChoiceIsIgnoredWhileTheOnlineSwitchIsOff) {
    DataUser::SetIsDontShowEarn(true);
    m_Sdk.state->cloudParams["u_l_earn"] = "off";
    GameDataManager& m = Manager();
    m.GameDataAwake();
    // The stored choice remains but has no effect, so the default of on wins.
    EXPECT_TRUE(m.OnlineEarningSwitch.Value());
}

TEST_F(GameDataTest, DataStartUpRunsOncePerProcess) {
    GameDataManager& m = Manager();
    m.GameDataAwake();
    // Start-up would set this back to true, so the surviving false shows that the second call did
    // nothing.
    m.OnlineEarningSwitch.SetValue(false);
    m.GameDataAwake();
    EXPECT_FALSE(m.OnlineEarningSwitch.Value());
}

TEST_F(GameDataTest, TheLanguageFollowsTheDevice) {
    struct Case {
        const char* device;
        const char* language;
    };
    // Device names are mapped to the names the game uses, such as Indonesian to Indon. A device
    // that reports Unknown gets Malay, whereas a known language without an entry, such as German,
    // gets English.
    const std::vector<Case> cases{
        {"Indonesian", "Indon"}, {"Portuguese", "Brazilian Portuguese"}, {"Russian", "Russian"},
        {"Thai", "Thai language"}, {"Vietnamese", "Vietnamese"}, {"Unknown", "Malay"}, {"", "Malay"},
        {"English", "English"}, {"German", "English"}, {"Chinese", "English"},
    };
    GameDataManager& m = Manager();
    for (const Case& c : cases) {
        // The device language is read again on each SetLanguage call, so one manager can go
        // through all cases.
        Services::SetDeviceLanguage(c.device);
        LogCapture log;
        m.SetLanguage();
        EXPECT_EQ(Localization::Language(), c.language) << c.device;
        EXPECT_TRUE(log.HasLine(std::string("systemLanguage") + c.device));
    }
    Services::SetDeviceLanguage("English");
    // The chosen language is global, and the last case's result should not depend on the order of
    // the table for tests that follow.
    Localization::SetLanguage("English");
}

} // namespace
} // namespace lumora::test
