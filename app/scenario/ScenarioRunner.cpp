/*
 * Keeps tables of actions, probes and call operations by name, and runs a loaded script against
 * them frame by frame. The constructor registers the built-in entries; further ones must be added
 * before Load, which refuses lines that name anything unknown. RunFrame then feeds the releases
 * that are due and runs the lines up to the given frame, looking up entries without testing again
 * because Load has done so. Log lines are gathered through a sink from construction on and handed
 * out by the "logs" probe.
 */
#include "app/scenario/ScenarioRunner.h"

#include "app/scenario/PrintableExcerpt.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"

namespace lumora::app {
namespace {

const std::vector<std::string> kCommonFields{"at", "do"};

// Screen pixels, origin top-left.
LineFields PointFields() { return {{NumberField("x", true), NumberField("y", true)}, {}}; }

// Both fields are required by PointFields, so at() finds them, and NumberField has already limited
// them to the range of a float.
void ReadPoint(const nlohmann::json& line, float& x, float& y) {
    x = line.at("x").get<float>();
    y = line.at("y").get<float>();
}

// A line without "secure" goes to the plain store.
IKeyValueStore& StoreOf(const nlohmann::json& line) {
    return line.value("secure", false) ? Prefs::Secure() : Prefs::Plain();
}

bool ExactlyOneValue(const nlohmann::json& line, std::string& error) {
    const int kinds = static_cast<int>(line.contains("int")) + static_cast<int>(line.contains("float")) +
                      static_cast<int>(line.contains("string"));
    if (kinds == 1) return true;
    error = "needs exactly one of \"int\", \"float\", \"string\"";
    return false;
}

} // namespace

ScenarioRunner::ScenarioRunner(std::ostream& out) : m_Out(out) {
    AddBuiltins();
    // The sink captures this, so it must be removed before the runner is gone; the destructor does
    // that.
    m_LogSink = Log::AddSink([this](LogLevel level, std::string_view text) {
        const char* prefix = level == LogLevel::Error ? "[error] " : (level == LogLevel::Warning ? "[warn] " : "");
        // At the cap the oldest line makes room for the new one and is counted, so the next "logs"
        // probe can tell how many are gone.
        if (m_Logs.size() == kKeptLogLines) {
            m_Logs.pop_front();
            ++m_DroppedLogs;
        }
        m_Logs.push_back(prefix + std::string(text));
    });
}

ScenarioRunner::~ScenarioRunner() { Log::RemoveSink(m_LogSink); }

// Adding a name again replaces the earlier entry, built-in ones included.
void ScenarioRunner::AddAction(const std::string& name, LineFields spec, Action action) {
    m_Actions[name] = {std::move(spec), std::move(action)};
}
void ScenarioRunner::AddProbe(const std::string& name, LineFields spec, Probe probe) {
    m_Probes[name] = {std::move(spec), std::move(probe)};
}
void ScenarioRunner::AddCall(const std::string& op, Call call, ArgsCheck check) {
    m_Calls[op] = {std::move(call), std::move(check)};
}

// A tap still waiting for its release needs one more frame. With a tap on the last line at frame
// 10, this gives 10 before the tap runs, 11 after it, and 10 again once the release is fed, so a
// loop bound by it must ask again after each frame.
long ScenarioRunner::LastFrame() const { return m_Script.LastFrame() + (m_PendingReleases.empty() ? 0 : 1); }

bool ScenarioRunner::Check(const ScenarioLine& line, std::string& error) const {
    const auto action = m_Actions.find(line.action);
    if (action == m_Actions.end()) {
        error = LineError(line, "unknown action \"" + PrintableExcerpt(line.action, 40) + "\"");
        return false;
    }
    // A probe line is checked against two tables, the one of the "probe" action with "what" and
    // the one of the probe it names.
    std::vector<const LineFields*> specs{&action->second.spec};
    std::string why;
    if (line.action == "probe") {
        // The probe's table is needed before CheckLine can run, so "what" is looked up and its
        // type tested by hand here.
        const auto what = line.body.find("what");
        if (what == line.body.end() || !what->is_string()) {
            error = LineError(line, "probe: \"what\" must name a probe");
            return false;
        }
        const auto probe = m_Probes.find(what->get<std::string>());
        if (probe == m_Probes.end()) {
            error = LineError(line, "unknown probe \"" + PrintableExcerpt(what->get<std::string>(), 40) + "\"");
            return false;
        }
        specs.push_back(&probe->second.spec);
    }
    if (!CheckLine(line.body, specs, kCommonFields, why)) {
        error = LineError(line, line.action + ": " + why);
        return false;
    }
    if (line.action == "call") {
        // CheckLine has confirmed that "op" is present and a string, so it can be read directly.
        const std::string op = line.body.at("op").get<std::string>();
        const auto call = m_Calls.find(op);
        if (call == m_Calls.end()) {
            error = LineError(line, "unknown call operation \"" + PrintableExcerpt(op, 40) + "\"");
            return false;
        }
        // Missing "args" become an empty array, the same default the "call" action uses, so the
        // check sees what the run will see.
        const nlohmann::json args = line.body.value("args", nlohmann::json::array());
        if (call->second.check && !call->second.check(args, why)) {
            error = LineError(line, "call " + op + ": " + why);
            return false;
        }
    }
    return true;
}

// The new script replaces the old one only after every line has passed; on failure the old script
// and its position stay as they were.
bool ScenarioRunner::Load(ScenarioScript script, std::string& error) {
    for (const auto& line : script.lines) {
        if (!Check(line, error)) return false;
    }
    m_Script = std::move(script);
    m_Next = 0;
    return true;
}

bool ScenarioRunner::RunFrame(const long frame, std::string& error) {
    m_Frame = frame;
    // Due releases go first, so a tap at frame 10 is released in frame 11 before the lines of 11
    // run, and a second tap there starts from a released pointer.
    for (auto it = m_PendingReleases.begin(); it != m_PendingReleases.end();) {
        if (it->first <= frame) {
            Input::FeedRelease(it->second.value("x", 0.0f), it->second.value("y", 0.0f));
            it = m_PendingReleases.erase(it);
        } else {
            ++it;
        }
    }
    // Relies on the lines being sorted by frame. Lines of frames that were skipped are still due
    // and run now, in order.
    while (m_Next < m_Script.lines.size() && m_Script.lines[m_Next].at <= frame) {
        // The position moves on before the line runs, so a line that fails is not repeated by a
        // later call.
        const ScenarioLine& line = m_Script.lines[m_Next++];
        if (std::string why; !m_Actions.at(line.action).run(line, why)) {
            error = LineError(line, line.action + ": " + why);
            return false;
        }
    }
    return true;
}

void ScenarioRunner::AddBuiltins() {
    AddInputActions();
    AddStoreActions();
    AddRunnerActions();
}

void ScenarioRunner::AddInputActions() {
    AddAction("press", PointFields(), [](const ScenarioLine& line, std::string&) {
        float x = 0, y = 0;
        ReadPoint(line.body, x, y);
        Input::FeedPress(x, y);
        return true;
    });
    AddAction("move", PointFields(), [](const ScenarioLine& line, std::string&) {
        float x = 0, y = 0;
        ReadPoint(line.body, x, y);
        Input::FeedMove(x, y);
        return true;
    });
    AddAction("release", PointFields(), [](const ScenarioLine& line, std::string&) {
        float x = 0, y = 0;
        ReadPoint(line.body, x, y);
        Input::FeedRelease(x, y);
        return true;
    });
    AddAction("tap", PointFields(), [this](const ScenarioLine& line, std::string&) {
        float x = 0, y = 0;
        ReadPoint(line.body, x, y);
        Input::FeedPress(x, y);
        // Only the press is fed now; RunFrame feeds the release at the same point one frame later.
        m_PendingReleases.emplace_back(line.at + 1, nlohmann::json{{"x", x}, {"y", y}});
        return true;
    });
    // "back" is the only key accepted, and it is sent as Escape pressed and released within the
    // same frame.
    AddAction("key", {{StringField("key", true, {"back"})}, {}}, [](const ScenarioLine&, std::string&) {
        Input::FeedKey(KeyCode::Escape, true);
        Input::FeedKey(KeyCode::Escape, false);
        return true;
    });
}

void ScenarioRunner::AddStoreActions() {
    const LineFields setPref{{StringField("key", true), IntegerField("int", false), NumberField("float", false),
                            StringField("string", false), BooleanField("secure", false)},
                           ExactlyOneValue};
    AddAction("set_pref", setPref, [this](const ScenarioLine& line, std::string&) {
        const auto& b = line.body;
        const std::string key = b.at("key").get<std::string>();
        // The wrapper gets the first chance at plain values; if it takes the key, the store is not
        // written here. Secure values bypass it.
        if (!b.value("secure", false) && m_WrapperWriter && m_WrapperWriter(key, b)) return true;
        IKeyValueStore& store = StoreOf(b);
        // ExactlyOneValue has passed, so exactly one of these three writes happens. The default
        // range of IntegerField keeps the number within a 32-bit int.
        if (b.contains("int")) store.SetInt(key, b["int"].get<int>());
        if (b.contains("float")) store.SetFloat(key, b["float"].get<float>());
        if (b.contains("string")) store.SetString(key, b["string"].get<std::string>());
        return true;
    });

    const LineFields pref{{StringField("key", true), StringField("type", false, {"int", "float", "string"}),
                         BooleanField("secure", false)},
                        {}};
    AddProbe("pref", pref, [](const nlohmann::json& line, nlohmann::json& value, std::string&) {
        const std::string key = line.at("key").get<std::string>();
        const std::string type = line.value("type", std::string("int"));
        IKeyValueStore& store = StoreOf(line);
        // A missing key gives null, which keeps it apart from a stored 0 or empty string.
        if (!store.HasKey(key)) {
            value = nullptr;
        } else if (type == "int") {
            value = store.GetInt(key);
        } else if (type == "float") {
            value = store.GetFloat(key);
        } else {
            value = store.GetString(key);
        }
        return true;
    });
}

void ScenarioRunner::AddRunnerActions() {
    AddAction("call", {{StringField("op", true), ArrayField("args", false)}, {}},
              [this](const ScenarioLine& line, std::string& error) {
                  // The operation is known to exist, since Check looked it up when the script was
                  // loaded.
                  const auto args = line.body.value("args", nlohmann::json::array());
                  return m_Calls.at(line.body.at("op").get<std::string>()).run(args, error);
              });
    AddAction("probe", {{StringField("what", true)}, {}}, [this](const ScenarioLine& line, std::string& error) {
        const std::string what = line.body.at("what").get<std::string>();
        nlohmann::json value;
        if (!m_Probes.at(what).run(line.body, value, error)) return false;
        // An ordered object keeps the fields in the order they are set here; the plain json type
        // would sort them by name.
        nlohmann::ordered_json out;
        out["at"] = line.at;
        out["probe"] = what;
        out["value"] = value;
        // Invalid UTF-8 in a value, for example from a log line, is replaced; the default handler
        // would throw and end the run.
        m_Out << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed after each probe so that its line is passed on at once, even if a later step
        // ends the program.
        m_Out.flush();
        return true;
    });
    AddAction("screenshot", {{StringField("file", true)}, {}}, [this](const ScenarioLine& line, std::string& error) {
        // Tested when the line runs, not in Load, so on a host without a screenshot function the
        // lines before it still take effect.
        if (!m_Screenshot) {
            error = "this host cannot draw";
            return false;
        }
        return m_Screenshot(line.body.at("file").get<std::string>(), error);
    });

    AddProbe("logs", {{StringField("contains", false)}, {}},
             [this](const nlohmann::json& line, nlohmann::json& value, std::string&) {
                 const std::string contains = line.value("contains", std::string());
                 value = nlohmann::json::array();
                 // The note is added whatever "contains" asks for. After 10,005 lines without a
                 // probe it reports 5 dropped, and the newest 10,000 are searched.
                 if (m_DroppedLogs > 0) {
                     value.push_back("[warn] scenario: " + std::to_string(m_DroppedLogs) +
                                     " older log lines were dropped before this probe");
                 }
                 for (const auto& text : m_Logs) {
                     // The level prefix is part of the stored text, so "contains": "[error]" picks
                     // out the errors.
                     if (contains.empty() || text.find(contains) != std::string::npos) value.push_back(text);
                 }
                 // Lines that did not match are cleared too, so each probe covers only what was
                 // logged since the one before.
                 m_Logs.clear();
                 m_DroppedLogs = 0;
                 return true;
             });
}

} // namespace lumora::app
