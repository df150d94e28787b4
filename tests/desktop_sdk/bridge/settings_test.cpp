// The settings file: the commented default written on first run and read
// back, a designer's file over the defaults, a broken file never replaced,
// values as the bridge answers them.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "desktop_sdk/bridge/DesktopSettings.h"
#include "tests/engine/store/TempDir.h"

namespace lumora::desktop {
namespace {

using lumora::testing::ReadFileText;
using lumora::testing::TempDir;

// Loads settings from files in a temporary folder and reads them back through the typed getters,
// with no bridge involved. Load reports trouble in two ways: error is filled when the whole file
// is refused and the defaults apply, while Problems gets a line for each bad key and the rest of
// the file still counts. Its second argument says whether a missing file may be created. Set
// checks a single value by the same kind of rules and keeps the old one when it refuses. Write
// works in binary mode, so that even bytes that are not valid text reach the file unchanged, and
// it replaces what was there.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(DesktopSettingsTest, FirstRunWritesTheCommentedDefaultAndReadsItBack) {
    const TempDir dir;
    const std::string path = dir.File("desktop_sdk.json");
    std::string error;
    const DesktopSettings first = DesktopSettings::Load(path, true, error);
    EXPECT_TRUE(error.empty()) << error;
    const std::string written = ReadFileText(path);
    EXPECT_NE(written.find("//"), std::string::npos) << "the default file explains its keys";
    // The second load reads the file the first one wrote, which proves that the default file
    // parses with its comments in it.
    const DesktopSettings again = DesktopSettings::Load(path, true, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(again.Values(), first.Values());
    // The fallback of -1 lies outside the allowed 0 to 1, so a missing key cannot pass for a real
    // value.
    EXPECT_EQ(again.Number("adverts", "fillRate", -1), 1.0);
    EXPECT_EQ(ReadFileText(path), written) << "an existing file is never rewritten";
}

TEST(DesktopSettingsTest, ADesignersFileKeepsTheDefaultsItLeavesOut) {
    const TempDir dir;
    const std::string path = dir.File("mine.json");
    // The online values come in different JSON types on purpose, since a designer may write 30 or
    // true without quotes while the bridge answers only text.
    Write(path, R"({
      // a comment
      "latency": 1.5,
      "cloud": {"LOGSwitch": "0", "intCompound_Reward_TimeInter": 30, "isOn": true, "gone": null},
      "gameConfig": {"maxFruit": "Eight_8"},
      "fruitWeight": {"One_1": 40},
      "fruitScale": "[1,2]"
    })");
    std::string error;
    const DesktopSettings s = DesktopSettings::Load(path, false, error);
    ASSERT_TRUE(error.empty()) << error;
    // A null group reads from the top level of the settings.
    EXPECT_EQ(s.Number(nullptr, "latency", 0), 1.5);
    EXPECT_EQ(s.Number("adverts", "rewardLength", 0), 15.0) << "defaults stay for what the file leaves out";
    EXPECT_EQ(s.CloudParam("LOGSwitch"), "0");
    EXPECT_EQ(s.CloudParam("intCompound_Reward_TimeInter"), "30");
    EXPECT_EQ(s.CloudParam("isOn"), "true");
    // A null value and a key that was never given both answer with an empty text.
    EXPECT_EQ(s.CloudParam("gone"), "");
    EXPECT_EQ(s.CloudParam("never"), "");
    EXPECT_EQ(s.GameConfigParam("maxFruit"), "Eight_8");
    // A table written as an object comes back as compact JSON text, while one already written as
    // text, as below, passes through unchanged.
    EXPECT_EQ(s.FruitWeightTable(), R"({"One_1":40})");
    EXPECT_EQ(s.FruitScaleTable(), "[1,2]");
}

TEST(DesktopSettingsTest, UnsetTablesAnswerEmptySoTheBuiltInOnesApply) {
    const DesktopSettings s;
    EXPECT_EQ(s.FruitWeightTable(), "");
    EXPECT_EQ(s.FruitScaleTable(), "");
    EXPECT_EQ(s.GameConfigParam("anything"), "");
}

TEST(DesktopSettingsTest, ABrokenOrMissingFileGivesTheDefaultsAndAReasonAndStaysAsItWas) {
    const TempDir dir;
    const std::string broken = dir.File("broken.json");
    // The file breaks off in the middle of a value. Load is allowed to create files here, yet it
    // must leave these bytes alone so that the designer can mend them.
    Write(broken, "{ \"latency\": ");
    std::string error;
    const DesktopSettings s = DesktopSettings::Load(broken, true, error);
    EXPECT_NE(error.find("not a JSON object"), std::string::npos) << error;
    EXPECT_EQ(s.Number(nullptr, "latency", -1), 0.25);
    EXPECT_EQ(ReadFileText(broken), "{ \"latency\": ");

    // Cleared so that the reason found below can only come from the second load.
    error.clear();
    const std::string missing = dir.File("missing.json");
    (void)DesktopSettings::Load(missing, false, error);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(ReadFileText(missing).empty()) << "a named file that is missing is not made";
}

TEST(DesktopSettingsTest, SetWalksADottedNameAndRefusesBadOnes) {
    DesktopSettings s;
    std::string error;
    ASSERT_TRUE(s.Set("cloud.LOGSwitch", "0", error)) << error;
    EXPECT_EQ(s.CloudParam("LOGSwitch"), "0");
    // The last part of the name is new under faults.calls, and the value may be a whole object. At
    // the top level an unknown name is refused, as "new" is below.
    ASSERT_TRUE(s.Set("faults.calls.coinReward", {{"kind", "error"}}, error)) << error;
    EXPECT_EQ(s.Values()["faults"]["calls"]["coinReward"]["kind"], "error");
    ASSERT_TRUE(s.Set("server.decimals", 3, error)) << error << ": the reward server checks its own keys";
    EXPECT_FALSE(s.Set("new.group.key", 3, error)) << "not a setting";
    EXPECT_NE(error.find("\"new\" is not a setting"), std::string::npos) << error;
    EXPECT_FALSE(s.Set("adverts.fillRate", 7, error));
    EXPECT_NE(error.find("a number from 0 to 1"), std::string::npos) << error;
    EXPECT_FALSE(s.Set("onlineEarning", "no", error));
    EXPECT_FALSE(s.Set("cloud.LOGSwitch", nlohmann::json::object(), error));
    // Setting a whole group checks the values inside it, so a range cannot be avoided by going one
    // level up.
    EXPECT_FALSE(s.Set("adverts", {{"fillRate", -1}}, error));
    // After all the refusals the earlier values still stand: a failed Set changes nothing.
    EXPECT_TRUE(s.Flag("onlineEarning", false));
    EXPECT_EQ(s.Number("adverts", "fillRate", -1), 1.0);
    // An empty name, an empty part between two dots, and a step into something that is not an
    // object are all refused.
    EXPECT_FALSE(s.Set("", 1, error));
    EXPECT_FALSE(s.Set("cloud..x", 1, error));
    EXPECT_FALSE(s.Set("latency.inner", 1, error)) << "latency is a number, not an object";
    EXPECT_EQ(s.Number(nullptr, "latency", -1), 0.25);
}

TEST(DesktopSettingsTest, EveryKeyOutsideItsTypeOrRangeKeepsItsDefaultWithOneLineNamingIt) {
    struct Case {
        const char* file;           // the designer's file
        const char* line;           // a part of the one line it gives
        const char* group;          // where the value is read (nullptr: the top)
        const char* key;
        // Flags are compared as 1 and 0, so one field serves both kinds.
        double expected;            // what is used (as a number; true/false as 1/0)
    };
    // Where the bad key has no number or flag to read, the case reads latency instead and expects
    // its default of 0.25, which shows that the rest is undisturbed. A misspelt key is reported,
    // and the correctly spelt one keeps its default.
    const Case cases[]{
        {R"({"onlineEarning": "no"})", R"("onlineEarning" is "no", should be true or false; true is used)", nullptr,
         "onlineEarning", 1},
        {R"({"release": 1})", R"("release" is 1, should be true or false; false is used)", nullptr, "release", 0},
        {R"({"latency": 1e9})", R"("latency" is 1000000000.0, should be a number from 0 to 30; 0.25 is used)", nullptr,
         "latency", 0.25},
        {R"({"latency": -1})", R"("latency" is -1, should be a number from 0 to 30)", nullptr, "latency", 0.25},
        {R"({"adverts": {"fillRate": 7}})", R"("adverts.fillRate" is 7, should be a number from 0 to 1; 1.0 is used)",
         "adverts", "fillRate", 1.0},
        {R"({"adverts": {"rewardLength": -15}})", R"("adverts.rewardLength" is -15)", "adverts", "rewardLength", 15.0},
        {R"({"versionCode": 2.5})", R"("versionCode" is 2.5, should be a whole number from 0 to 2147483647)", nullptr,
         "versionCode", 1},
        {R"({"pushAtStart": "slot"})", R"("pushAtStart" is "slot", should be one of "", "slots", "pushslots")", nullptr,
         "latency", 0.25},
        {R"({"onlneEarning": false})", R"("onlneEarning" is not a setting of the stand-in; it is left out)", nullptr,
         "onlineEarning", 1},
        {R"({"adverts": {"filRate": 0}})", R"("adverts.filRate" is not a setting)", "adverts", "fillRate", 1.0},
        {R"({"faults": {"noFill": "yes"}})", R"("faults.noFill" is "yes", should be true or false; false is used)",
         nullptr, "latency", 0.25},
        {R"({"cloud": {"LOGSwitch": [1]}})", R"("cloud.LOGSwitch" is [1], should be a text, a number or true/false)",
         nullptr, "latency", 0.25},
        {R"({"adverts": 3})", R"("adverts" is 3, should be an object)", "adverts", "loadDelay", 1.0},
    };
    const TempDir dir;
    const std::string path = dir.File("mine.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(path, c.file);
        std::string error;
        const DesktopSettings s = DesktopSettings::Load(path, false, error);
        EXPECT_TRUE(error.empty()) << error << ": the rest of the file still counts";
        // Stops the test on any other count, because the lines below read the first entry.
        ASSERT_EQ(s.Problems().size(), 1U);
        EXPECT_NE(s.Problems()[0].find("SDK settings " + path + ": "), std::string::npos) << s.Problems()[0];
        EXPECT_NE(s.Problems()[0].find(c.line), std::string::npos) << s.Problems()[0];
        // The fallbacks are chosen to fail: a flag falls back to the opposite of what is expected
        // and a number to -99, so a key missing from the settings cannot match by chance.
        const double read = std::string(c.key) == "onlineEarning" || std::string(c.key) == "release"
                                ? (s.Flag(c.key, !c.expected) ? 1.0 : 0.0)
                                : s.Number(c.group, c.key, -99);
        EXPECT_EQ(read, c.expected);
    }
    std::string error;
    EXPECT_EQ(DesktopSettings::Load(path, false, error).CloudParam("LOGSwitch"), "") << "a bad online parameter is left unset";

    // Good and bad keys share the same groups. The object in cloud.b and the text in
    // adverts.loadDelay give the two problems, while their neighbours a and fillRate keep the
    // file's values.
    Write(path, R"({"latency": 2, "cloud": {"a": "1", "b": {}}, "adverts": {"fillRate": 0.5, "loadDelay": "x"}})");
    const DesktopSettings mixed = DesktopSettings::Load(path, false, error);
    EXPECT_EQ(mixed.Problems().size(), 2U) << "one line per bad key, the good ones kept";
    EXPECT_EQ(mixed.Number(nullptr, "latency", -1), 2);
    EXPECT_EQ(mixed.CloudParam("a"), "1");
    EXPECT_EQ(mixed.Number("adverts", "fillRate", -1), 0.5);
    EXPECT_EQ(mixed.Number("adverts", "loadDelay", -1), 1.0);
}

TEST(DesktopSettingsTest, AFileThatIsNoRegularFileTooLargeTooDeepOrNotUtf8IsRefusedWithTheDefaults) {
    const TempDir dir;
    const std::string fifo = dir.File("fifo.json");
    // Opening a fifo for reading normally waits until somebody writes to it, so a Load that did
    // not check the kind of file first could hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = dir.File("large.json");
    // The padding alone has as many bytes as the limit, so the text around it takes the file over.
    Write(large, "{\"cloud\": {\"pad\": \"" + std::string(kMaxSettingsBytes, 'x') + "\"}}");
    const std::string deep = dir.File("deep.json");
    // 400000 bytes is still below the size limit of 1048576, so it is the depth that refuses this
    // file. A parser that calls itself for each level could run out of stack on it.
    Write(deep, std::string(200000, '[') + std::string(200000, ']'));
    const std::string nested = dir.File("nested.json");
    // 100 arrays inside two objects make 102 levels, with a proper settings object at the top.
    Write(nested, "{\"cloud\": {\"x\": " + std::string(100, '[') + std::string(100, ']') + "}}");
    const std::string latin1 = dir.File("latin1.json");
    // The byte E3 would begin a three-byte character in UTF-8, but a plain "o" follows, so the
    // sequence is invalid.
    Write(latin1, "{\"cloud\": {\"name\": \"Jo\xE3o\"}}");
    const std::string latin1Comment = dir.File("comment.json");
    // The settings proper are only {}, so this case shows that comments have to be UTF-8 as well.
    Write(latin1Comment, "// S\xE3o Paulo\n{}");
    struct Case {
        std::string path;
        const char* reason;
    };
    // /dev/zero never ends, so it has to be refused by its kind and not by counting bytes. A
    // folder is refused for the same reason.
    const Case cases[]{
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {dir.Path(), "is not a regular file"},
        {large, "more than the 1048576"},
        {deep, "nests deeper than 64 levels"},
        {nested, "nests deeper than 64 levels"},
        {latin1, "is not UTF-8 text (invalid UTF-8 byte at index"},
        {latin1Comment, "is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        const DesktopSettings s = DesktopSettings::Load(c.path, true, error);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("the defaults apply"), std::string::npos) << error;
        // Compares the whole tree with a fresh default, so not even a part of a refused file may
        // have been taken over.
        EXPECT_EQ(s.Values(), DesktopSettings().Values());
    }
}

} // namespace
} // namespace lumora::desktop
