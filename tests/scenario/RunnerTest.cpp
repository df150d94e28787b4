// The scenario runner itself: script errors, stored values, diagnostic calls.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

TEST(ScenarioRunnerTest, BadScriptsStopWithStatusTwoNamingTheLine) {
    struct Case {
        const char* name;
        nlohmann::json line;
        const char* message;
    };
    const Case cases[] = {
        {"unknown action", {{"at", 1}, {"do", "dance"}}, "line 2: unknown action \"dance\""},
        {"unknown probe", {{"at", 1}, {"do", "probe"}, {"what", "weather"}}, "line 2: unknown probe \"weather\""},
        {"unknown call", {{"at", 1}, {"do", "call"}, {"op", "Explode"}}, "line 2: unknown call operation"},
        {"no frame", {{"do", "probe"}, {"what", "score"}}, "line 2: \"at\" must be a frame number"},
    };
    for (const Case& c : cases) {
        Scenario s;
        // With the default offset, frame 1 would be written as 134, far beyond the 5 passed to
        // --frames.
        s.FromProcessStart();
        s.Probe(1, "logs");
        s.Line(c.line);
        const ScenarioResult r = s.Run({"--frames", "5"});
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << c.name << ": " << r.stderrText;
        EXPECT_TRUE(r.probes.empty()) << c.name << ": nothing runs before the script is checked";
    }
}

TEST(ScenarioRunnerTest, StoredValuesSetBeforeTheMatchReadBackThroughProbes) {
    Scenario s;
    s.Line({{"at", 0}, {"do", "set_pref"}, {"key", "plainKey"}, {"string", "hello"}});
    s.Line({{"at", 0}, {"do", "set_pref"}, {"key", "secretKey"}, {"int", 42}, {"secure", true}});
    s.Probe(2, "pref", {{"key", "plainKey"}, {"type", "string"}});
    s.Probe(2, "pref", {{"key", "secretKey"}, {"type", "int"}, {"secure", true}});
    // This asks for the same key as the probe before it but leaves out "secure", so it looks in
    // the plain store and must find null.
    s.Probe(2, "pref", {{"key", "secretKey"}, {"type", "int"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The three probes share frame 2, where At would return just the first of them. Of keeps them
    // in output order, so the indexes follow the order of the script lines.
    const auto prefs = r.Of("pref");
    ASSERT_EQ(prefs.size(), 3u);
    EXPECT_EQ(prefs[0]["value"], "hello");
    EXPECT_EQ(prefs[1]["value"], 42);
    EXPECT_TRUE(prefs[2]["value"].is_null()) << "the encrypted value is not in the plain store";
}

TEST(ScenarioRunnerTest, DiagnosticCallsRefuseUnknownSizes) {
    Scenario s;
    s.Line({{"at", 1}, {"do", "call"}, {"op", "ReCreateFruit"}, {"args", {"NotASize"}}});
    const ScenarioResult r = s.Run();
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.stderrText.find("unknown size NotASize"), std::string::npos) << r.stderrText;
}


TEST(ScenarioRunnerTest, FieldsOfTheWrongTypeStopWithStatusTwoBeforeAnythingRuns) {
    const nlohmann::json lines[] = {
        {{"at", 1}, {"do", "probe"}, {"what", 5}},
        {{"at", 1}, {"do", "set_pref"}, {"key", "a"}, {"int", 1}, {"secure", "yes"}},
        {{"at", 100}, {"do", "tap"}, {"x", "a"}, {"y", 1}},
    };
    for (const auto& line : lines) {
        Scenario s;
        s.Line({{"at", 1}, {"do", "set_pref"}, {"key", "early"}, {"int", 1}});
        s.Line(line);
        const ScenarioResult r = s.Run();
        EXPECT_EQ(r.exitCode, 2) << line.dump() << ": " << r.stderrText;
        EXPECT_NE(r.stderrText.find("line 2: "), std::string::npos) << r.stderrText;
        // This has to be checked while the scenario is alive, because its destructor removes the
        // whole folder.
        EXPECT_FALSE(std::filesystem::exists(s.Dir() + "/data/prefs.db")) << "the store is not even opened";
    }
}

TEST(ScenarioRunnerTest, AScriptThatIsNotARegularFileIsAnError) {
    for (const char* script : {"/tmp", "/dev/zero"}) {
        Scenario s;
        // Run has already passed its own --script, so this one comes later in the argument list
        // and must win over it.
        const ScenarioResult r = s.Run({"--script", script});
        EXPECT_EQ(r.exitCode, 2) << script;
        EXPECT_NE(r.stderrText.find("not a readable file"), std::string::npos) << r.stderrText;
    }
}

TEST(ScenarioRunnerTest, ValuesThatDoNotFitAndClockStartsOutOfRangeAreRefused) {
    Scenario big;
    // 99999999999 is larger than 2147483647, the top of a 32-bit signed int.
    big.Line({{"at", 1}, {"do", "set_pref"}, {"key", "a"}, {"int", 99999999999LL}});
    EXPECT_EQ(big.Run().exitCode, 2);
    Scenario now;
    now.Probe(1, "score");
    // 9.3e18 lies just above the largest signed 64-bit integer, about 9.22e18, and -1e300 lies far
    // below the smallest.
    for (const char* value : {"nan", "9.3e18", "-1e300"}) {
        const ScenarioResult r = now.Run({"--now", value});
        EXPECT_EQ(r.exitCode, 2) << value;
        EXPECT_TRUE(r.probes.empty()) << value;
    }
}

} // namespace
} // namespace lumora::test
