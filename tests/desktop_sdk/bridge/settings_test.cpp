// The settings file: the commented default written on first run and read
// back, a designer's file over the defaults, a broken file never replaced,
// values as the bridge answers them.
#include <gtest/gtest.h>

#include <fstream>

#include "desktop_sdk/bridge/DesktopSettings.h"
#include "tests/engine/store/TempDir.h"

namespace lumora::desktop {
namespace {

using lumora::testing::ReadFileText;
using lumora::testing::TempDir;

// The stream is a temporary and closes at the end of the statement, so the text is on disk before
// a following Load. Binary mode keeps line ends as given.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(DesktopSettingsTest, FirstRunWritesTheCommentedDefaultAndReadsItBack) {
    const TempDir dir;
    const std::string path = dir.File("desktop_sdk.json");
    std::string error;
    // The flag true lets Load write the default file when none is there.
    const DesktopSettings first = DesktopSettings::Load(path, true, error);
    EXPECT_TRUE(error.empty()) << error;
    const std::string written = ReadFileText(path);
    EXPECT_NE(written.find("//"), std::string::npos) << "the default file explains its keys";
    // This load reads the written file with its comments, so the reader must accept them. Equal
    // values show that the file and the built-in defaults agree.
    const DesktopSettings again = DesktopSettings::Load(path, true, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(again.Values(), first.Values());
    // The fallback of -1 differs from the default, so 1.0 can come only from the settings. The
    // other Number checks use the same idea.
    EXPECT_EQ(again.Number("adverts", "fillRate", -1), 1.0);
    EXPECT_EQ(ReadFileText(path), written) << "an existing file is never rewritten";
}

TEST(DesktopSettingsTest, ADesignersFileKeepsTheDefaultsItLeavesOut) {
    const TempDir dir;
    const std::string path = dir.File("mine.json");
    // Gives each setting in another JSON type, because the game gets cloud values as text whatever
    // the designer wrote.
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
    EXPECT_EQ(s.Number(nullptr, "latency", 0), 1.5);
    EXPECT_EQ(s.Number("adverts", "rewardLength", 0), 15.0) << "defaults stay for what the file leaves out";
    // Text is answered without quotes, and numbers and booleans as they are written in JSON. Null
    // and unknown names both answer empty, so the game cannot tell them apart.
    EXPECT_EQ(s.CloudParam("LOGSwitch"), "0");
    EXPECT_EQ(s.CloudParam("intCompound_Reward_TimeInter"), "30");
    EXPECT_EQ(s.CloudParam("isOn"), "true");
    EXPECT_EQ(s.CloudParam("gone"), "");
    EXPECT_EQ(s.CloudParam("never"), "");
    EXPECT_EQ(s.GameConfigParam("maxFruit"), "Eight_8");
    // A table may be an object or text. The object is answered as compact JSON, the text is passed
    // on unchanged.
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
    // The text breaks off after the colon, so it cannot be parsed. Load is allowed to write here,
    // but that applies to a missing file alone: a broken one still holds the designer's work.
    Write(broken, "{ \"latency\": ");
    std::string error;
    const DesktopSettings s = DesktopSettings::Load(broken, true, error);
    EXPECT_NE(error.find("not a JSON object"), std::string::npos) << error;
    EXPECT_EQ(s.Number(nullptr, "latency", -1), 0.25);
    EXPECT_EQ(ReadFileText(broken), "{ \"latency\": ");

    // The variable still holds the reason from the broken file, which would let the next check
    // pass without a new one.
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
    // Groups that do not exist yet are made on the way down.
    ASSERT_TRUE(s.Set("new.group.key", 3, error)) << error;
    EXPECT_EQ(s.Values()["new"]["group"]["key"], 3);
    // An empty name and an empty part between two dots are both refused.
    EXPECT_FALSE(s.Set("", 1, error));
    EXPECT_FALSE(s.Set("cloud..x", 1, error));
    EXPECT_FALSE(s.Set("latency.inner", 1, error)) << "latency is a number, not an object";
    // The refused call must leave the number as it was and not turn it into an object.
    EXPECT_EQ(s.Number(nullptr, "latency", -1), 0.25);
}

} // namespace
} // namespace lumora::desktop
