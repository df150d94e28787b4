/*
 * Drives the logger through its outputs (sinks, file and stderr) and checks the colour tag
 * functions on their own. One line takes a different form in each output: sinks get the text as
 * written, the file gets level prefixes and no tags, and stderr gets terminal colours or plain
 * text. The logger's switches, sinks and file are shared by the whole process, so the LogTest
 * fixture silences stderr before each test and restores the settings afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/LogColours.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    // Runs even when an ASSERT ended the test early, which is why the settings are restored here
    // and not at the end of each test.
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetStderr(true);
        Log::SetStderrColours(false);
        Log::SetFileRotation(0, 0);
        Log::OpenFile("");
        if (!m_FilePath.empty()) {
            std::remove(m_FilePath.c_str());
            // Covers more suffixes than the rotation test should leave; removing a file that does
            // not exist merely fails, and the result is ignored.
            for (int i = 1; i <= 4; ++i) std::remove((m_FilePath + "." + std::to_string(i)).c_str());
        }
    }
    // The process id keeps test programs running side by side out of each other's file. The path
    // is remembered so that TearDown can delete it.
    std::string TempLogPath() {
        m_FilePath = ::testing::TempDir() + "lumora-log-" + std::to_string(getpid()) + ".txt";
        std::remove(m_FilePath.c_str());
        return m_FilePath;
    }

    std::string m_FilePath;
};

TEST_F(LogTest, SinksReceiveTheRawTextWithItsLevel) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    // The sink holds seen by reference, so it must be removed before seen goes out of scope. The
    // view is copied into a string because it need not outlive the call.
    const int id = Log::AddSink([&](const LogLevel level, const std::string_view text) { seen.emplace_back(level, text); });
    Log::Info("systemLanguage English");
    Log::Warning("a warning");
    Log::Error("网赚     强行关");
    Log::RemoveSink(id);
    Log::Info("after removal");
    EXPECT_THAT(seen, ElementsAre(Pair(LogLevel::Log, "systemLanguage English"), Pair(LogLevel::Warning, "a warning"),
                                  Pair(LogLevel::Error, "网赚     强行关")));
}

TEST_F(LogTest, TheSwitchTurnsEveryOutputOff) {
    const std::string path = TempLogPath();
    ASSERT_TRUE(Log::OpenFile(path));
    const testing::LogCapture capture;
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::Enabled());
    Log::Error("hidden");
    Log::SetEnabled(true);
    Log::Info("shown");
    // One and not two: a line logged while the switch is off is dropped, not held back until it is
    // on again.
    EXPECT_EQ(capture.Count(), 1U);
    // The file is read while the logger still has it open, so a line must have reached it by the
    // time the log call returns.
    const std::string text = testing::ReadFileText(path);
    EXPECT_EQ(text.find("hidden"), std::string::npos);
    EXPECT_NE(text.find("shown"), std::string::npos);
}

TEST_F(LogTest, TheFileIsAppendedWithLevelPrefixes) {
    const std::string path = TempLogPath();
    {
        // The inner scope closes this stream, and so writes its line out, before the logger opens
        // the same file.
        std::ofstream earlier(path);
        earlier << "earlier line\n";
    }
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("plain 中文");
    Log::Warning("careful");
    Log::Error("broken");
    Log::OpenFile("");
    const std::string text = testing::ReadFileText(path);
    // Searching backwards from position 0 can only match at the very start, so the old content
    // must survive and still come first.
    EXPECT_EQ(text.rfind("earlier line\n", 0), 0U);
    EXPECT_NE(text.find(" plain 中文\n"), std::string::npos);
    EXPECT_NE(text.find("[warn] careful\n"), std::string::npos);
    EXPECT_NE(text.find("[error] broken\n"), std::string::npos);
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedNotFatal) {
    // Made before the open, because the warning is logged from inside OpenFile.
    const testing::LogCapture capture;
    EXPECT_FALSE(Log::OpenFile("/nonexistent-folder/for/sure/log.txt"));
    EXPECT_EQ(capture.Lines(LogLevel::Warning).size(), 1U);
    Log::Info("still logging");
    EXPECT_EQ(capture.Infos().size(), 1U);
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsReportedOnceOnStderrEvenWhenQuiet) {
    ASSERT_TRUE(Log::OpenFile("/dev/full")); // opens, but every write fails
    const testing::LogCapture capture;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) Log::Info("line " + std::to_string(i));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Comparing the whole output proves a single report for five lost lines, and that the lines
    // themselves stayed off stderr. The report appears although SetUp turned stderr off.
    EXPECT_EQ(said, "[error] the log file /dev/full cannot be written (No space left on device); its lines are lost\n");
    EXPECT_EQ(capture.Infos().size(), 5U) << "the sinks still see every line";
}

TEST_F(LogTest, ASinkMayLogAndRemoveItselfWhileCalled) {
    int calls = 0;
    // Declared before the sink is added, because the sink names it. It is captured by reference,
    // so the sink sees the id that AddSink returned.
    int id = 0;
    id = Log::AddSink([&](LogLevel, const std::string_view text) {
        ++calls;
        // Must take effect at once, or the line logged just below would call this sink a second
        // time.
        Log::RemoveSink(id);
        if (text == "first") Log::Info("from inside the sink");
    });
    const testing::LogCapture capture;
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 1);
    // "first", the line from inside the sink and "second": the nested line still reaches the other
    // sinks.
    EXPECT_EQ(capture.Count(), 3U);
}

TEST_F(LogTest, ColourTagsAreTerminalColoursOnAColourTerminalAndPlainTextInTheFile) {
    const std::string path = TempLogPath();
    ASSERT_TRUE(Log::OpenFile(path));
    Log::SetStderr(true);
    const testing::LogCapture capture;
    for (const bool colours : {true, false}) {
        Log::SetStderrColours(colours);
        ::testing::internal::CaptureStderr();
        Log::Info("<color=#ff0000>[F.cpp_M]:hi</color>");
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The red ff0000 becomes 255;0;0, and the closing tag becomes 39, the terminal's default
        // text colour.
        EXPECT_EQ(said, colours ? "\x1b[38;2;255;0;0m[F.cpp_M]:hi\x1b[39m\n" : "[F.cpp_M]:hi\n");
    }
    const std::string file = testing::ReadFileText(path);
    EXPECT_EQ(file.find("<color"), std::string::npos) << file;
    EXPECT_EQ(file.find('\x1b'), std::string::npos) << file;
    EXPECT_NE(file.find("Z [F.cpp_M]:hi\n"), std::string::npos) << file;
    ASSERT_EQ(capture.Infos().size(), 2U);
    EXPECT_EQ(capture.Infos()[0], "<color=#ff0000>[F.cpp_M]:hi</color>") << "sinks get the text as written";
}

TEST(LogColoursTest, TagsBecomeColoursOrNothingAndWhatIsNoTagStaysText) {
    struct Case {
        const char* text;
        const char* plain;
        const char* terminal;
    };
    // Tags nest: after the inner one closes, red is sent again before d, and 39 follows only the
    // outermost close. A colour left open is ended with the text. In #008000ff the last two digits
    // are dropped, giving 0;128;0. Unknown names, a wrong number of digits and unfinished tags
    // stay as text.
    const Case cases[]{
        {"<color=#008000ff>ok</color>", "ok", "\x1b[38;2;0;128;0mok\x1b[39m"},
        {"a<color=red>b<color=#0000FF>c</color>d</color>e", "abcde",
         "a\x1b[38;2;255;0;0mb\x1b[38;2;0;0;255mc\x1b[38;2;255;0;0md\x1b[39me"},
        {"<color=#ff0000>never closed", "never closed", "\x1b[38;2;255;0;0mnever closed\x1b[39m"},
        {"</color> closes nothing", "</color> closes nothing", "</color> closes nothing"},
        {"<color=#ff00>short</color>", "<color=#ff00>short</color>", "<color=#ff00>short</color>"},
        {"<color=nocolour>x", "<color=nocolour>x", "<color=nocolour>x"},
        {"<color=#ff0000", "<color=#ff0000", "<color=#ff0000"},
        {"a < b > c 网赚", "a < b > c 网赚", "a < b > c 网赚"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripColourTags(c.text), c.plain) << c.text;
        EXPECT_EQ(ColourTagsForTerminal(c.text), c.terminal) << c.text;
    }
    EXPECT_TRUE(TerminalWantsColours(true, nullptr));
    EXPECT_TRUE(TerminalWantsColours(true, ""));
    EXPECT_FALSE(TerminalWantsColours(true, "1"));
    EXPECT_FALSE(TerminalWantsColours(false, nullptr));
}

TEST_F(LogTest, TheFileRotatesAtItsSizeAndKeepsAFewOlderFiles) {
    const std::string path = TempLogPath();
    Log::SetFileRotation(400, 2);
    ASSERT_TRUE(Log::OpenFile(path));
    // Each message has at least 47 characters, about 1900 in all, so the limit of 400 is passed
    // several times and the oldest lines fall away.
    for (int i = 0; i < 40; ++i) Log::Info("line " + std::to_string(i) + " " + std::string(40, 'x'));
    Log::OpenFile("");
    for (const std::string& name : {path, path + ".1", path + ".2"}) {
        // The extra 80 bytes let a file run past its size by about one line.
        EXPECT_LE(testing::ReadFileText(name).size(), 400U + 80U) << name;
    }
    EXPECT_NE(testing::ReadFileText(path + ".1").find("line"), std::string::npos);
    EXPECT_FALSE(std::ifstream(path + ".3").good()) << "only two older files are kept";
    // The last line may itself have set off a rotation, leaving the current file empty and that
    // line in the newest older file.
    const std::string newest = testing::ReadFileText(path).empty() ? testing::ReadFileText(path + ".1")
                                                                    : testing::ReadFileText(path);
    EXPECT_NE(newest.find("line 39 "), std::string::npos);

    // A later run on a file already past the size starts a fresh one.
    { std::ofstream(path, std::ios::app) << std::string(500, 'y') << '\n'; }
    // The 500 characters just appended already exceed the limit of 400, so they must move whole to
    // ".1" before the next line is written.
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("next run");
    Log::OpenFile("");
    EXPECT_EQ(testing::ReadFileText(path).find('y'), std::string::npos);
    EXPECT_NE(testing::ReadFileText(path + ".1").find(std::string(500, 'y')), std::string::npos);
}

} // namespace
} // namespace lumora
