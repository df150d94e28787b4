/*
 * Checks the lookup of translated texts in per-language JSON tables and the filling of numbered
 * placeholders. Most tests load two small tables from a temporary folder; Load must come before
 * any lookup, and the chosen language and tables are static, so they are put back afterwards. A
 * lookup tries the current language, then English, then returns the key itself. The last test goes
 * through the tables in the resources folder and compares them with the English one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/json/Json.h"
#include "engine/locale/Localization.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

using ::testing::HasSubstr;

void WriteTable(const testing::TempDir& dir, const std::string& language, const std::string& text) {
    std::filesystem::create_directories(dir.File("Localization"));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(dir.File("Localization/" + language + ".json"), std::ios::binary) << text;
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables differ on purpose-built points: one key exists only in English, and the
        // Russian table holds a number where a text belongs.
        WriteTable(m_Dir, "English",
                   R"({"NetError": "Network error, please try again", "SlotsSliderText": "{0} more merges",
                       "Only English": "only here", "Pair": "{1} before {0}", "Braces": "{{{0}}}"})");
        WriteTable(m_Dir, "Russian", R"({"NetError": "Ошибка сети", "SlotsSliderText": "Ещё {0}", "Number": 5})");
        ASSERT_TRUE(Localization::Load(m_Dir.Path()));
        Localization::SetLanguage("English");
    }
    // Language and tables outlive the fixture, so a later test would otherwise see this one's.
    void TearDown() override {
        Localization::SetLanguage("English");
        Localization::Clear();
    }

    testing::TempDir m_Dir;
};

TEST_F(LocalizationTest, TextsComeFromTheCurrentLanguage) {
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Language(), "Russian");
    EXPECT_EQ(Localization::Get("NetError"), "Ошибка сети");
}

TEST_F(LocalizationTest, AMissingTextFallsBackToEnglishThenToTheKey) {
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Get("Only English"), "only here");
    EXPECT_TRUE(Localization::Has("Only English"));
    // Neither table has this key, so it comes back unchanged and Has reports false.
    EXPECT_EQ(Localization::Get("withdrawal/optimization_1"), "withdrawal/optimization_1");
    EXPECT_FALSE(Localization::Has("withdrawal/optimization_1"));
    EXPECT_EQ(Localization::Get("Number"), "Number"); // not a text in the table
}

TEST_F(LocalizationTest, ALanguageWithoutATableShowsEnglish) {
    // The capture has to exist before the language changes, or a warning logged by SetLanguage
    // would be missed. The switch and the lookup together may log only one.
    const testing::LogCapture capture;
    Localization::SetLanguage("Malay");
    EXPECT_EQ(Localization::Get("NetError"), "Network error, please try again");
    EXPECT_EQ(capture.Lines(LogLevel::Warning).size(), 1U);
}

TEST_F(LocalizationTest, FormatFillsNumberedPlaceholders) {
    EXPECT_EQ(Localization::Format("SlotsSliderText", 7), "7 more merges");
    // Placeholders go by number, not by position: {1} takes the second argument although it comes
    // first in the pattern.
    EXPECT_EQ(Localization::Format("Pair", "a", std::string("b")), "b before a");
    // The pattern is {{{0}}}: the doubled braces become single ones and the inner {0} becomes 1.
    EXPECT_EQ(Localization::Format("Braces", 1), "{1}");
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Format("SlotsSliderText", 3), "Ещё 3");
}

// The arguments are already text here, so these cases test the filling apart from number
// formatting.
struct FormatCase {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

TEST_F(LocalizationTest, FormatTextKeepsWhatItCannotFill) {
    // A placeholder stays as written when its number has no argument, when it is empty or not a
    // number, or when its brace is never closed. A doubled brace gives a literal one, so {{0}}
    // yields {0} and uses no argument.
    const FormatCase cases[] = {
        {"{0}h{1}m", {"2", "5"}, "2h5m"},
        {"{0}{0}", {"x"}, "xx"},
        {"{2} missing", {"a"}, "{2} missing"},
        {"{} empty, {x} word, {0", {"a"}, "{} empty, {x} word, {0"},
        {"{{0}} literal", {"a"}, "{0} literal"},
        {"Extra bonus{0}", {" 5%"}, "Extra bonus 5%"},
        {"", {"a"}, ""},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Localization::FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

TEST_F(LocalizationTest, ArgumentsAreWrittenPlainly) {
    EXPECT_EQ(Localization::ToText(12.5F), "12.5");
    EXPECT_EQ(Localization::ToText(0.1), "0.1");
    EXPECT_EQ(Localization::ToText(-3), "-3");
    // Booleans are capitalised, unlike in JSON or C++ streams.
    EXPECT_EQ(Localization::ToText(true), "True");
    EXPECT_EQ(Localization::ToText("text"), "text");
}

TEST(LocalizationLoadTest, ABrokenTableIsLeftOutWithOneErrorLine) {
    const testing::TempDir dir;
    WriteTable(dir, "English", R"({"NetError": "Network error"})");
    // The text stops after the colon, so it is not valid JSON.
    WriteTable(dir, "Indon", R"({"NetError": )");
    const testing::LogCapture capture;
    // Load still succeeds, because one broken table does not discard the readable one.
    EXPECT_TRUE(Localization::Load(dir.Path()));
    EXPECT_EQ(capture.Errors().size(), 1U);
    EXPECT_THAT(capture.Errors()[0], HasSubstr("Indon.json"));
    EXPECT_FALSE(Localization::HasLanguage("Indon"));
    // These tests do not use the fixture, so they drop the loaded tables themselves.
    Localization::Clear();
}

TEST(LocalizationLoadTest, AMissingFolderGivesKeysAsThemselves) {
    const testing::LogCapture capture;
    EXPECT_FALSE(Localization::Load("/nonexistent/root"));
    EXPECT_EQ(capture.Errors().size(), 1U);
    EXPECT_EQ(Localization::Get("NetError"), "NetError");
}

// The shipped tables: every language has every English key, with the same placeholders.
TEST(ShippedTablesTest, EveryLanguageTranslatesEveryKeyWithItsPlaceholders) {
    const std::string root = std::string(LUMORA_SOURCE_DIR) + "/resources";
    const testing::LogCapture capture;
    ASSERT_TRUE(Localization::Load(root));
    EXPECT_TRUE(capture.Errors().empty());
    const auto placeholders = [](const std::string& text) {
        // A set ignores order and repetition, so a translation may move or repeat a placeholder
        // but not lose or invent one. For example, "{1} of {0}" matches "{0} of {1}".
        std::set<std::string> found;
        const std::regex placeholder(R"(\{\d+\})");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
            found.insert(it->str());
        }
        return found;
    };
    const char* const languages[] = {"English", "Indon", "Brazilian Portuguese", "Russian", "Thai language",
                                     "Vietnamese", "Malay"};
    // The tables are parsed directly, because Localization would fall back to English and hide a
    // missing translation.
    const auto english = Json::Parse(testing::ReadFileText(root + "/Localization/English.json"));
    ASSERT_TRUE(english.has_value());
    EXPECT_TRUE(english->contains("NetError"));
    for (const char* const language : languages) {
        ASSERT_TRUE(Localization::HasLanguage(language)) << language;
        const auto table = Json::Parse(testing::ReadFileText(root + "/Localization/" + language + ".json"));
        ASSERT_TRUE(table.has_value()) << language;
        // Only English keys are looped over, so an extra key in another table goes unnoticed.
        for (const auto& [key, text] : english->items()) {
            // A missing key ends the test at once, as the next line reads its value; differing
            // placeholders are reported and the loop goes on.
            ASSERT_TRUE(table->contains(key)) << language << " lacks " << key;
            EXPECT_EQ(placeholders((*table)[key].get<std::string>()), placeholders(text.get<std::string>()))
                << language << " " << key;
        }
    }
    Localization::Clear();
}

} // namespace
} // namespace lumora
