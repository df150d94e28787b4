/*
 * Turns the lines a test collects into a script file, runs the game on it in a child process and
 * reads the probes back from its standard output. A Scenario owns one temporary folder for the
 * script, the captured output and the game's data, so repeated runs share stored data until the
 * destructor removes it. Run adds the frame offset when writing the script and subtracts it from
 * the reported frames, so a test sees a single numbering. The lookups in ScenarioResult scan the
 * probes in output order.
 */
#include "tests/scenario/ScenarioHarness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumora::test {
namespace {

// A file that cannot be opened gives an empty string, so lost output shows up as missing probes or
// text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::vector<nlohmann::json> ScenarioResult::Of(const std::string& what) const {
    std::vector<nlohmann::json> out;
    for (const auto& p : probes) {
        if (p.value("probe", "") == what) out.push_back(p);
    }
    return out;
}

nlohmann::json ScenarioResult::At(const std::string& what, const long frame) const {
    for (const auto& p : probes) {
        // The first match wins, so use Of when several probes of one kind share a frame.
        if (p.value("probe", "") == what && p.value("at", -1L) == frame) return p["value"];
    }
    return nullptr;
}

long ScenarioResult::FirstFrame(const std::string& what, const std::function<bool(const nlohmann::json&)>& test,
                                const long from) const {
    for (const auto& p : probes) {
        const long at = p.value("at", -1L);
        if (at >= from && p.value("probe", "") == what && test(p["value"])) return at;
    }
    return -1;
}

std::vector<std::string> ScenarioResult::LogLines() const {
    std::vector<std::string> out;
    for (const auto& p : Of("logs")) {
        for (const auto& line : p["value"]) out.push_back(line.get<std::string>());
    }
    return out;
}

Scenario::Scenario() {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/lumora-scenario-XXXXXX";
    m_Dir = mkdtemp(pattern);
}

Scenario::~Scenario() {
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_Dir, ec);
}

Scenario& Scenario::Line(const nlohmann::json& line) {
    m_Lines.push_back(line);
    return *this;
}

Scenario& Scenario::Tap(const long at, const float x, const float y) {
    return Line({{"at", at}, {"do", "tap"}, {"x", x}, {"y", y}});
}

Scenario& Scenario::Probe(const long at, const std::string& what, nlohmann::json extra) {
    // These keys are set last, so they replace any of the same name in extra.
    extra["at"] = at;
    extra["do"] = "probe";
    extra["what"] = what;
    return Line(extra);
}

Scenario& Scenario::ProbeEach(const long from, const long to, const std::string& what, const long step,
                              const nlohmann::json& extra) {
    // The step must be positive or the loop does not end. From 1 to 10 with step 4 gives frames 1,
    // 5 and 9.
    for (long at = from; at <= to; at += step) Probe(at, what, extra);
    return *this;
}

Scenario& Scenario::Call(const long at, const std::string& op, nlohmann::json args) {
    return Line({{"at", at}, {"do", "call"}, {"op", op}, {"args", std::move(args)}});
}

Scenario& Scenario::SetPref(const long at, const std::string& key, const int value) {
    return Line({{"at", at}, {"do", "set_pref"}, {"key", key}, {"int", value}});
}

Scenario& Scenario::SkipGuide() {
    return Line({{"at", 0}, {"do", "set_pref"}, {"key", "lumorafirstPrefabricatedFruitGuide"}, {"int", 0}});
}

ScenarioResult Scenario::Run(const std::vector<std::string>& extraArgs) const {
    const std::string script = m_Dir + "/script.jsonl";
    {
        // The inner scope closes the stream, which flushes the script to disk before the child
        // starts.
        std::ofstream out(script);
        // Each line is copied, so m_Lines keeps its own frames and a second Run does not shift
        // them twice.
        for (nlohmann::json line : m_Lines) {
            // Frame 1 becomes 134 by default, while 0 stays 0. A missing or non-integer "at"
            // passes through unchanged, which lets tests send faulty lines.
            if (line.contains("at") && line["at"].is_number_integer() && line["at"].get<long>() > 0) {
                line["at"] = line["at"].get<long>() + m_Offset;
            }
            out << line.dump() << '\n';
        }
    }
    const std::string outPath = m_Dir + "/stdout.txt";
    const std::string errPath = m_Dir + "/stderr.txt";
    std::vector<std::string> args{LUMORA_BINARY, "--headless", "--script", script, "--data-dir", m_Dir + "/data",
                                  "--screenshot-dir", m_Dir};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    ScenarioResult result;
    const pid_t child = fork();
    if (child == 0) {
        // Output goes to files rather than pipes, so the child cannot block on a full pipe while
        // the parent waits for it to end.
        std::FILE* o = std::freopen(outPath.c_str(), "w", stdout);
        std::FILE* e = std::freopen(errPath.c_str(), "w", stderr);
        // _exit skips the exit handlers and stdio flushing inherited from the test process.
        if (o == nullptr || e == nullptr) _exit(127);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives 128 plus its number, so signal 11 gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream lines(ReadAll(outPath));
    std::string line;
    while (std::getline(lines, line)) {
        // Passing false makes a parse error return a discarded value instead of throwing, so
        // ordinary output lines are skipped.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("probe")) continue;
        if (json.contains("at") && json["at"].is_number_integer() && json["at"].get<long>() > 0) {
            json["at"] = json["at"].get<long>() - m_Offset;
        }
        result.probes.push_back(json);
    }
    result.stderrText = ReadAll(errPath);
    return result;
}

} // namespace lumora::test
