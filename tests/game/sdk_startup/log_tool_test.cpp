/*
 * Checks how log lines are worded and which switches let them through. The first tests call the
 * formatting helpers directly and compare whole strings; the later ones capture real output while
 * the tool's own flag, or the release answer of a recording SDK, is changed. Both the flag and the
 * engine's log switch are process-wide, so the fixture turns them on again after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/sdk/LogTool.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/sdk_startup/RecordingBridge.h"

namespace lumora::test {
namespace {

// The reset sits in the destructor so that it also runs when a fatal assertion leaves the test
// body early; otherwise a test that turned logging off would silence the ones after it.
class LogToolTest : public ::testing::Test {
protected:
    ~LogToolTest() override {
        LogTool::logFlg = true;
        Log::SetEnabled(true);
    }
};

TEST_F(LogToolTest, EachColourWrapsThePrefixedMessage) {
    struct Case {
        LogTool::Color color;
        const char* expected;
    };
    const Case cases[]{
        {LogTool::Color::none, "[Game.cs_Run]:hi"},
        {LogTool::Color::red, "<color=#ff0000>[Game.cs_Run]:hi</color>"},
        {LogTool::Color::yellow, "<color=#ffff00ff>[Game.cs_Run]:hi</color>"},
        {LogTool::Color::green, "<color=#008000ff>[Game.cs_Run]:hi</color>"},
        {LogTool::Color::blue, "<color=#0000ffff>[Game.cs_Run]:hi</color>"},
        {LogTool::Color::lightblue, "<color=#add8e6ff>[Game.cs_Run]:hi</color>"},
        {LogTool::Color::purple, "<color=#800080ff>[Game.cs_Run]:hi</color>"},
        {LogTool::Color::silver, "<color=#c0c0c0ff>[Game.cs_Run]:hi</color>"},
    };
    for (const Case& c : cases) {
        // The colour tags enclose the prefix as well as the message, and the directory part of the
        // path is dropped.
        EXPECT_EQ(LogTool::Format("hi", c.color, "Assets/Scripts/Game.cs", "Run"), c.expected);
    }
}

TEST_F(LogToolTest, ThePrefixKeepsOnlyTheFileNameAndMessageBracesStayAsWritten) {
    EXPECT_EQ(LogTool::Prefix("Game.cs", "Run"), "[Game.cs_Run]:");
    // A path ending in a slash has an empty file name, yet the underscore before the member name
    // stays.
    EXPECT_EQ(LogTool::Prefix("/a/b/", "Run"), "[_Run]:");
    EXPECT_EQ(LogTool::Format("{0} {1}", LogTool::Color::red, "x/F.cpp", "M"), "<color=#ff0000>[F.cpp_M]:{0} {1}</color>");
}

TEST_F(LogToolTest, TheMemberNameIsTakenFromTheCompilersSignature) {
    EXPECT_EQ(LogTool::MemberName("void lumora::VelquinManager::Awake()"), "Awake");
    EXPECT_EQ(LogTool::MemberName("int Free(int, char)"), "Free");
    EXPECT_EQ(LogTool::MemberName("main"), "main");
    // As clang writes them: unnamed scopes in parentheses, a lambda's own class.
    EXPECT_EQ(LogTool::MemberName("void (anonymous namespace)::T::Body(int)"), "Body");
    EXPECT_EQ(LogTool::MemberName("auto (anonymous namespace)::T::Body(int)::(anonymous class)::operator()() const"),
              "Body");
    EXPECT_EQ(LogTool::MemberName("void {anonymous}::T::Body(int)"), "Body"); // GCC
    EXPECT_EQ(LogTool::MemberName("{anonymous}::T::Body(int)::<lambda()>"), "Body");
    // The '<' here belongs to the operator's name and must not be taken for the start of a
    // template argument list.
    EXPECT_EQ(LogTool::MemberName("bool (anonymous namespace)::T::operator<(const T &) const"), "operator<");
    LogCapture log;
    // With no file or member passed, both come from the call site. The googletest macro puts this
    // body in a method called TestBody, hence the name in the expected line.
    LogTool::DebugLog("here");
    EXPECT_TRUE(log.HasLine("[log_tool_test.cpp_TestBody]:here")) << (log.lines.empty() ? "" : log.lines.back());
}

TEST_F(LogToolTest, NothingIsPrintedWhileTheFlagIsOff) {
    LogCapture log;
    LogTool::logFlg = false;
    LogTool::DebugLog("quiet", LogTool::Color::red, "F.cpp", "M");
    LogTool::Error("quiet", "F.cpp", "M");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.errors.empty());
    // Printing the same kind of line with the flag back on shows that the silence above came from
    // the flag, not from a capture that receives nothing.
    LogTool::logFlg = true;
    LogTool::Error("loud", "F.cpp", "M");
    EXPECT_TRUE(log.HasError("[F.cpp_M]:loud"));
}

TEST_F(LogToolTest, TheReleaseAnswerSwitchesTheEngineLogAndTheFlagIsOnlyLogged) {
    RecordingSdk sdk;
    // True comes first so that the second pass has to turn both switches back on. It also leaves
    // the release answer at false, which the debug-build check after the loop relies on.
    for (const bool release : {true, false}) {
        sdk.state->releaseBuild = release;
        LogTool::Init(true);
        EXPECT_EQ(LogTool::logFlg, !release);
        EXPECT_EQ(Log::Enabled(), !release);
        EXPECT_NE(LogTool::CurrentAdSingle(), nullptr);
    }
    LogCapture log;
    LogTool::Init(false); // a debug build: logging stays on whatever the flag says
    EXPECT_TRUE(LogTool::logFlg);
    // The first line echoes the argument given to Init, the second reports the resulting state, so
    // the two differ here.
    EXPECT_TRUE(log.HasLine("Android SDK 获取的 Log 开关：False"));
    EXPECT_TRUE(log.HasLine("Log 开关：True"));
}

TEST_F(LogToolTest, WithoutTheNativeSdkLoggingStaysOn) {
    // With no factory there is nobody to give a release answer, and both switches are expected to
    // be on.
    NativeBridgeHost::SetFactory(nullptr);
    LogTool::Init(true);
    EXPECT_TRUE(LogTool::logFlg);
    EXPECT_TRUE(Log::Enabled());
}

} // namespace
} // namespace lumora::test
