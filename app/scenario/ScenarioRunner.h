#pragma once
// Runs a scenario against the headless game: feeds input, writes stored
// values, calls diagnostic operations, and prints probes as JSON lines on
// stdout: {"at": F, "probe": WHAT, "value": ...}. Actions, probes and call
// operations are registered by name with the fields they take, so later pieces
// add their own and every line is checked before anything runs.
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenario/ScenarioFields.h"
#include "app/scenario/ScenarioScript.h"

namespace lumora::app {

class ScenarioRunner {
public:
    // Each returns false with an error text to stop the run. They are called
    // only with lines that passed their field tables.
    using Action = std::function<bool(const ScenarioLine& line, std::string& error)>;
    using Probe = std::function<bool(const nlohmann::json& line, nlohmann::json& value, std::string& error)>;
    using Call = std::function<bool(const nlohmann::json& args, std::string& error)>;
    // Checks a call's "args" before the run.
    using ArgsCheck = std::function<bool(const nlohmann::json& args, std::string& error)>;
    // Writes a stored value through its value wrapper; false when no wrapper owns the key.
    using WrapperWriter = std::function<bool(const std::string& key, const nlohmann::json& line)>;
    using Screenshot = std::function<bool(const std::string& file, std::string& error)>;

    explicit ScenarioRunner(std::ostream& out);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // spec: the fields the action takes besides "at" and "do".
    void AddAction(const std::string& name, LineFields spec, Action action);
    // spec: the fields the probe takes besides "at", "do" and "what".
    void AddProbe(const std::string& name, LineFields spec, Probe probe);
    void AddProbe(const std::string& name, Probe probe) { AddProbe(name, {}, std::move(probe)); }
    void AddCall(const std::string& op, Call call, ArgsCheck check = {});
    void SetWrapperWriter(WrapperWriter writer) { m_WrapperWriter = std::move(writer); }
    void SetScreenshot(Screenshot screenshot) { m_Screenshot = std::move(screenshot); }

    // Every line is checked against its tables (unknown actions, probes, call
    // operations, fields of the wrong type or range) before anything runs.
    bool Load(ScenarioScript script, std::string& error);
    // Runs the lines of this frame (and releases of taps from the frame before).
    bool RunFrame(long frame, std::string& error);
    [[nodiscard]] static constexpr std::size_t KeptLogLines() { return kKeptLogLines; }
    [[nodiscard]] long LastFrame() const;
    [[nodiscard]] long CurrentFrame() const { return m_Frame; }

private:
    struct ActionEntry {
        LineFields spec;
        Action run;
    };
    struct ProbeEntry {
        LineFields spec;
        Probe run;
    };
    struct CallEntry {
        Call run;
        ArgsCheck check;
    };

    bool Check(const ScenarioLine& line, std::string& error) const;
    void AddBuiltins();
    void AddInputActions();
    void AddStoreActions();
    void AddRunnerActions();

    std::ostream& m_Out;
    ScenarioScript m_Script;
    std::size_t m_Next = 0;
    long m_Frame = 0;
    std::map<std::string, ActionEntry> m_Actions;
    std::map<std::string, ProbeEntry> m_Probes;
    std::map<std::string, CallEntry> m_Calls;
    WrapperWriter m_WrapperWriter;
    Screenshot m_Screenshot;
    std::vector<std::pair<long, nlohmann::json>> m_PendingReleases;
    // Log lines for the "logs" probe. A run that never probes must not keep
    // every line of a long match: only the newest kKeptLogLines stay.
    static constexpr std::size_t kKeptLogLines = 10'000;
    std::deque<std::string> m_Logs;
    std::size_t m_DroppedLogs = 0;
    int m_LogSink = 0;
};

} // namespace lumora::app
