/*
 * Checks that log lines reach sinks, a file and stderr as configured, and that a failing output
 * does not stop the others. The logger is global, so the fixture silences stderr before each test
 * and restores the switches afterwards. Sinks get the bare text with its level, while the file
 * gets lines with a prefix.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderr(false); }
    // Runs even when an ASSERT has left the test early, so a logger switched off midway does not
    // stay off.
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetStderr(true);
        Log::OpenFile("");
        if (!m_FilePath.empty()) std::remove(m_FilePath.c_str());
    }
    std::string TempLogPath() {
        // The process id keeps test processes running side by side from sharing one file.
        m_FilePath = ::testing::TempDir() + "lumora-log-" + std::to_string(getpid()) + ".txt";
        // Log files are appended to, so lines left by an earlier run could satisfy the searches.
        std::remove(m_FilePath.c_str());
        return m_FilePath;
    }

    std::string m_FilePath;
};

TEST_F(LogTest, SinksReceiveTheRawTextWithItsLevel) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    const int id = Log::AddSink([&](const LogLevel level, const std::string_view text) { seen.emplace_back(level, text); });
    Log::Info("systemLanguage English");
    Log::Warning("a warning");
    // The run of spaces and the non-ASCII characters must arrive unchanged.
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
    // Only the line logged after switching back on is counted; the hidden one is dropped, not held
    // back for later.
    EXPECT_EQ(capture.Count(), 1U);
    const std::string text = testing::ReadFileText(path);
    EXPECT_EQ(text.find("hidden"), std::string::npos);
    EXPECT_NE(text.find("shown"), std::string::npos);
}

TEST_F(LogTest, TheFileIsAppendedWithLevelPrefixes) {
    const std::string path = TempLogPath();
    {
        // The inner block closes this stream, so its line is in the file before the logger opens
        // it.
        std::ofstream earlier(path);
        earlier << "earlier line\n";
    }
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("plain 中文");
    Log::Warning("careful");
    Log::Error("broken");
    Log::OpenFile("");
    const std::string text = testing::ReadFileText(path);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the old content was kept in front.
    EXPECT_EQ(text.rfind("earlier line\n", 0), 0U);
    EXPECT_NE(text.find(" plain 中文\n"), std::string::npos);
    EXPECT_NE(text.find("[warn] careful\n"), std::string::npos);
    EXPECT_NE(text.find("[error] broken\n"), std::string::npos);
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedNotFatal) {
    const testing::LogCapture capture;
    EXPECT_FALSE(Log::OpenFile("/nonexistent-folder/for/sure/log.txt"));
    EXPECT_EQ(capture.Lines(LogLevel::Warning).size(), 1U);
    Log::Info("still logging");
    EXPECT_EQ(capture.Infos().size(), 1U);
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsReportedOnceOnStderrEvenWhenQuiet) {
    // /dev/full is a Linux device that reports a full disk on writing.
    ASSERT_TRUE(Log::OpenFile("/dev/full")); // opens, but every write fails
    const testing::LogCapture capture;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) Log::Info("line " + std::to_string(i));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Comparing the whole captured output shows that five failed lines give one message, and that
    // it appears although SetUp turned stderr off.
    EXPECT_EQ(said, "[error] the log file /dev/full cannot be written (No space left on device); its lines are lost\n");
    EXPECT_EQ(capture.Infos().size(), 5U) << "the sinks still see every line";
}

TEST_F(LogTest, ASinkMayLogAndRemoveItselfWhileCalled) {
    int calls = 0;
    int id = 0;
    id = Log::AddSink([&](LogLevel, const std::string_view text) {
        ++calls;
        // The id is captured by reference, as it is known only once AddSink has returned. Removing
        // the sink before logging again keeps the inner line from calling it a second time.
        Log::RemoveSink(id);
        if (text == "first") Log::Info("from inside the sink");
    });
    // Added after the sink that removes itself, so it also shows that the removal does not make
    // the logger skip the next sink.
    const testing::LogCapture capture;
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 1);
    // The three lines are "first", the one from inside the sink, and "second".
    EXPECT_EQ(capture.Count(), 3U);
}

} // namespace
} // namespace lumora
