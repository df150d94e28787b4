// The scenario runner itself: script errors, stored values, diagnostic calls.
#include <gtest/gtest.h>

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
    s.Probe(2, "pref", {{"key", "secretKey"}, {"type", "int"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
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

} // namespace
} // namespace lumora::test
