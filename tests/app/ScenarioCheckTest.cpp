// Every line of a script is checked before anything runs: types, ranges,
// required and unknown fields, and a printable excerpt in the error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/GameProbes.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace lumora::app {
namespace {

using ::testing::HasSubstr;

// Gives each test its own runner with the game's probes registered and its output caught in a
// string.
class ScenarioCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::UseMemory();
        RegisterGameProbes(m_Runner);
    }
    void TearDown() override { Prefs::UseMemory(); }

    // Parses and loads the text; the error, or empty when the script is sound.
    std::string LoadError(const std::string& text) {
        std::istringstream in(text);
        std::string error;
        auto script = ScenarioScript::Parse(in, error);
        // A script can fail in two stages, while its lines are parsed or while the runner loads
        // it. Both report through the same string, so the tests need not know which stage refused
        // a line.
        if (!script) return error;
        if (!m_Runner.Load(std::move(*script), error)) return error;
        return {};
    }

    std::ostringstream m_Out;
    // Declared after m_Out because it is built on that stream; members are destroyed in reverse
    // order, so the stream also outlives the runner.
    ScenarioRunner m_Runner{m_Out};
};

TEST_F(ScenarioCheckTest, LinesOfTheWrongTypeOrRangeAreRefusedNamingTheField) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The numbers sit just past what the fields hold. -2147483649 is one below the smallest 32-bit
    // int, and 18446744073709551615 would turn into -1 if it were cast to a signed type. -3.5e38
    // and 1e39 are finite as doubles but too large for a float, whose limit is about 3.4e38.
    const Case cases[] = {
        {R"({"at":1,"do":"probe","what":5})", "\"what\" must name a probe"},
        {R"({"at":1,"do":"set_pref","key":"a","int":1,"secure":"yes"})", "\"secure\" must be true or false"},
        {R"({"at":1,"do":"set_pref","key":7,"int":1})", "\"key\" must be a string"},
        {R"({"at":1,"do":"set_pref","key":"","int":1})", "\"key\" must not be empty"},
        {R"({"at":1,"do":"set_pref","key":"a","int":99999999999})", "\"int\" must be a whole number"},
        {R"({"at":1,"do":"set_pref","key":"a","int":-2147483649})", "\"int\" must be a whole number"},
        {R"({"at":1,"do":"set_pref","key":"a","int":18446744073709551615})", "\"int\" must be a whole number"},
        {R"({"at":1,"do":"set_pref","key":"a","int":1.5})", "\"int\" must be a whole number"},
        {R"({"at":1,"do":"set_pref","key":"a","float":1e300})", "\"float\" must be a finite number"},
        {R"({"at":1,"do":"set_pref","key":"a","float":-3.5e38})", "\"float\" must be a finite number"},
        {R"({"at":1,"do":"set_pref","key":"a","string":3})", "\"string\" must be a string"},
        {R"({"at":1,"do":"set_pref","key":"a"})", "needs exactly one of"},
        {R"({"at":1,"do":"set_pref","key":"a","int":1,"string":"b"})", "needs exactly one of"},
        {R"({"at":1,"do":"set_pref","key":"a","int":1,"secur":true})", "unknown field \"secur\""},
        {R"({"at":1,"do":"call","op":5})", "\"op\" must be a string"},
        {R"({"at":1,"do":"call","op":"CreateNextFruit","args":{}})", "\"args\" must be an array"},
        {R"({"at":1,"do":"call","op":"ReCreateFruit","args":["Huge"]})", "unknown size Huge"},
        {R"({"at":1,"do":"call","op":"ReCreateFruit"})", "needs one argument"},
        {R"({"at":1,"do":"screenshot","file":["a.png"]})", "\"file\" must be a string"},
        {R"({"at":1,"do":"screenshot"})", "needs \"file\""},
        {R"({"at":1,"do":"probe","what":"logs","contains":1})", "\"contains\" must be a string"},
        {R"({"at":1,"do":"probe","what":"pref","key":"a","type":5})", "\"type\" must be a string"},
        {R"({"at":1,"do":"probe","what":"pref","key":"a","type":"double"})", "\"type\" must be one of int, float"},
        {R"({"at":1,"do":"probe","what":"pref"})", "needs \"key\""},
        {R"({"at":1,"do":"probe","what":"score","key":"a"})", "unknown field \"key\""},
        {R"({"at":1,"do":"key","key":"home"})", "\"key\" must be one of back"},
        {R"({"at":1,"do":"key","key":false})", "\"key\" must be a string"},
        {R"({"at":1,"do":"tap","x":"a","y":1})", "\"x\" must be a finite number"},
        {R"({"at":1,"do":"press","x":1})", "needs \"y\""},
        {R"({"at":1,"do":"move","x":1,"y":1e39})", "\"y\" must be a finite number"},
        {R"({"at":-1,"do":"tap","x":1,"y":1})", "\"at\" must be a frame number"},
        {R"({"at":10000001,"do":"tap","x":1,"y":1})", "\"at\" must be a frame number (0 to 10000000)"},
        {R"({"at":18446744073709551615,"do":"tap","x":1,"y":1})", "\"at\" must be a frame number"},
        {R"({"at":1.5,"do":"tap","x":1,"y":1})", "\"at\" must be a frame number"},
        {R"({"at":1,"do":3})", "\"do\" must name an action"},
        {R"([1,2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(std::string(R"({"at":0,"do":"probe","what":"logs"})") + "\n" + c.line);
        EXPECT_THAT(error, HasSubstr("line 2: ")) << c.line;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.line;
    }
}

TEST_F(ScenarioCheckTest, SoundLinesAtTheLimitsLoad) {
    // The accepted side of the same limits: both ends of the 32-bit int, a float just under its
    // maximum, and the first and last frame. A whole number also passes as a float, and a tap may
    // have a negative coordinate.
    const char* const lines[] = {
        R"({"at":0,"do":"set_pref","key":"a","int":2147483647})",
        R"({"at":0,"do":"set_pref","key":"a","int":-2147483648,"secure":false})",
        R"({"at":0,"do":"set_pref","key":"a","float":3.4e38})",
        R"({"at":0,"do":"set_pref","key":"a","float":2})",
        R"({"at":10000000,"do":"tap","x":-5,"y":1e3})",
        R"({"at":1,"do":"probe","what":"pref","key":"k","type":"string","secure":true})",
        R"({"at":1,"do":"call","op":"ReCreateFruit","args":["Seven_7"]})",
        R"({"at":1,"do":"key","key":"back"})",
    };
    for (const char* line : lines) EXPECT_EQ(LoadError(line), "") << line;
}

TEST_F(ScenarioCheckTest, ABadLateLineStopsTheScriptBeforeEarlierLinesRun) {
    // The first line is sound and due on frame 1, so it would set the key "early" if it were kept.
    // The second is due much later and has text where a number belongs.
    std::istringstream in(R"({"at":1,"do":"set_pref","key":"early","int":1})"
                          "\n"
                          R"({"at":100,"do":"tap","x":"a","y":1})");
    std::string error;
    auto script = ScenarioScript::Parse(in, error);
    // Parsing succeeds, since both lines are JSON objects with a frame and an action; the bad
    // coordinate is found by Load.
    ASSERT_TRUE(script) << error;
    EXPECT_FALSE(m_Runner.Load(std::move(*script), error));
    // Running the frame of the first line must succeed and do nothing, which shows that Load kept
    // no part of the refused script.
    EXPECT_TRUE(m_Runner.RunFrame(1, error));
    EXPECT_FALSE(Prefs::Plain().HasKey("early")) << "a refused script has no lines left to run";
}

TEST_F(ScenarioCheckTest, ALongRunKeepsOnlyTheNewestLogLinesAndSaysHowManyWent) {
    // The script holds a single probe, so the output is one JSON document that can be parsed
    // whole.
    ASSERT_EQ(LoadError(R"({"at":1,"do":"probe","what":"logs"})"), "");
    // Keeps the flood of lines off the console. It is switched back on before the next assertion,
    // because a failed ASSERT leaves the test at once and would leave logging silent for later
    // tests.
    Log::SetStderr(false);
    const std::size_t kept = ScenarioRunner::KeptLogLines();
    for (std::size_t i = 0; i < kept + 5; ++i) Log::Info("line " + std::to_string(i));
    Log::SetStderr(true);
    std::string error;
    ASSERT_TRUE(m_Runner.RunFrame(1, error)) << error;
    const auto probe = nlohmann::json::parse(m_Out.str());
    const auto& lines = probe.at("value");
    ASSERT_EQ(lines.size(), kept + 1);
    EXPECT_EQ(lines[0], "[warn] scenario: 5 older log lines were dropped before this probe");
    EXPECT_EQ(lines[1], "line 5");
    EXPECT_EQ(lines.back(), "line " + std::to_string(kept + 4));
}

TEST(ScenarioExcerptTest, BadLinesAreQuotedShortAndPrintable) {
    std::string binary = R"({"at":1,"do":"dance","x":")";
    // The explicit length takes exactly these four bytes. 0xFF never occurs in UTF-8, and 0xC3
    // needs a continuation byte where a "z" follows. The line therefore fails as JSON before its
    // unknown action "dance" matters. The 500 letters make it far too long to quote whole.
    binary += std::string("\x01\x7F\xFF\xC3", 4) + std::string(500, 'z') + "\"}";
    std::istringstream in(binary);
    std::string error;
    auto script = ScenarioScript::Parse(in, error);
    EXPECT_FALSE(script);
    EXPECT_THAT(error, HasSubstr("not a JSON object")) << "invalid UTF-8 is not JSON";
    EXPECT_THAT(error, HasSubstr("\\x01\\x7F\\xFF\\xC3"));
    EXPECT_THAT(error, HasSubstr("..."));
    // Leaves room for the message and a short excerpt, but not for the line of more than 500
    // bytes.
    EXPECT_LT(error.size(), 160u);
    // Holds for signed and unsigned char alike: a raw byte above 0x7F is either negative and fails
    // the first comparison, or large and fails the second.
    for (const char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
}

} // namespace
} // namespace lumora::app
