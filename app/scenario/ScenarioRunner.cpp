#include "app/scenario/ScenarioRunner.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"

namespace lumora::app {
namespace {

bool ReadPoint(const nlohmann::json& line, float& x, float& y, std::string& error) {
    const auto ix = line.find("x");
    const auto iy = line.find("y");
    if (ix == line.end() || iy == line.end() || !ix->is_number() || !iy->is_number()) {
        error = "needs numbers \"x\" and \"y\" (screen pixels, origin top-left)";
        return false;
    }
    x = ix->get<float>();
    y = iy->get<float>();
    return true;
}

IKeyValueStore& StoreOf(const nlohmann::json& line) {
    return line.value("secure", false) ? Prefs::Secure() : Prefs::Plain();
}

} // namespace

ScenarioRunner::ScenarioRunner(std::ostream& out) : m_Out(out) {
    AddBuiltins();
    m_LogSink = Log::AddSink([this](LogLevel level, std::string_view text) {
        const char* prefix = level == LogLevel::Error ? "[error] " : (level == LogLevel::Warning ? "[warn] " : "");
        m_Logs.push_back(prefix + std::string(text));
    });
}

ScenarioRunner::~ScenarioRunner() { Log::RemoveSink(m_LogSink); }

void ScenarioRunner::AddAction(const std::string& name, Action action) { m_Actions[name] = std::move(action); }
void ScenarioRunner::AddProbe(const std::string& name, Probe probe) { m_Probes[name] = std::move(probe); }
void ScenarioRunner::AddCall(const std::string& op, Call call) { m_Calls[op] = std::move(call); }

long ScenarioRunner::LastFrame() const { return m_Script.LastFrame() + (m_PendingReleases.empty() ? 0 : 1); }

bool ScenarioRunner::Check(const ScenarioLine& line, std::string& error) const {
    const auto where = "line " + std::to_string(line.lineNumber) + ": ";
    if (m_Actions.find(line.action) == m_Actions.end()) {
        error = where + "unknown action \"" + line.action + "\"";
        return false;
    }
    if (line.action == "probe") {
        const std::string what = line.body.value("what", std::string());
        if (m_Probes.find(what) == m_Probes.end()) {
            error = where + "unknown probe \"" + what + "\"";
            return false;
        }
    }
    if (line.action == "call") {
        const std::string op = line.body.value("op", std::string());
        if (m_Calls.find(op) == m_Calls.end()) {
            error = where + "unknown call operation \"" + op + "\"";
            return false;
        }
        if (const auto args = line.body.find("args"); args != line.body.end() && !args->is_array()) {
            error = where + "\"args\" must be an array";
            return false;
        }
    }
    return true;
}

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
    for (auto it = m_PendingReleases.begin(); it != m_PendingReleases.end();) {
        if (it->first <= frame) {
            Input::FeedRelease(it->second.value("x", 0.0f), it->second.value("y", 0.0f));
            it = m_PendingReleases.erase(it);
        } else {
            ++it;
        }
    }
    while (m_Next < m_Script.lines.size() && m_Script.lines[m_Next].at <= frame) {
        const ScenarioLine& line = m_Script.lines[m_Next++];
        if (!Run(line, error)) {
            error = "line " + std::to_string(line.lineNumber) + ": " + line.action + ": " + error;
            return false;
        }
    }
    return true;
}

bool ScenarioRunner::Run(const ScenarioLine& line, std::string& error) { return m_Actions.at(line.action)(line, error); }

void ScenarioRunner::AddBuiltins() {
    AddAction("press", [](const ScenarioLine& line, std::string& error) {
        float x = 0, y = 0;
        if (!ReadPoint(line.body, x, y, error)) return false;
        Input::FeedPress(x, y);
        return true;
    });
    AddAction("move", [](const ScenarioLine& line, std::string& error) {
        float x = 0, y = 0;
        if (!ReadPoint(line.body, x, y, error)) return false;
        Input::FeedMove(x, y);
        return true;
    });
    AddAction("release", [](const ScenarioLine& line, std::string& error) {
        float x = 0, y = 0;
        if (!ReadPoint(line.body, x, y, error)) return false;
        Input::FeedRelease(x, y);
        return true;
    });
    AddAction("tap", [this](const ScenarioLine& line, std::string& error) {
        float x = 0, y = 0;
        if (!ReadPoint(line.body, x, y, error)) return false;
        Input::FeedPress(x, y);
        m_PendingReleases.emplace_back(line.at + 1, nlohmann::json{{"x", x}, {"y", y}});
        return true;
    });
    AddAction("key", [](const ScenarioLine& line, std::string& error) {
        const std::string key = line.body.value("key", std::string());
        if (key != "back") {
            error = "unknown key \"" + key + "\" (known: back)";
            return false;
        }
        Input::FeedKey(KeyCode::Escape, true);
        Input::FeedKey(KeyCode::Escape, false);
        return true;
    });
    AddAction("set_pref", [this](const ScenarioLine& line, std::string& error) {
        const auto& b = line.body;
        const std::string key = b.value("key", std::string());
        if (key.empty()) {
            error = "needs \"key\"";
            return false;
        }
        const int kinds = static_cast<int>(b.contains("int")) + static_cast<int>(b.contains("float")) +
                          static_cast<int>(b.contains("string"));
        if (kinds != 1) {
            error = "needs exactly one of \"int\", \"float\", \"string\"";
            return false;
        }
        if ((b.contains("int") && !b["int"].is_number_integer()) || (b.contains("float") && !b["float"].is_number()) ||
            (b.contains("string") && !b["string"].is_string())) {
            error = "the value does not match its type";
            return false;
        }
        if (!b.value("secure", false) && m_WrapperWriter && m_WrapperWriter(key, b)) return true;
        IKeyValueStore& store = StoreOf(b);
        if (b.contains("int")) store.SetInt(key, b["int"].get<int>());
        if (b.contains("float")) store.SetFloat(key, b["float"].get<float>());
        if (b.contains("string")) store.SetString(key, b["string"].get<std::string>());
        return true;
    });
    AddAction("call", [this](const ScenarioLine& line, std::string& error) {
        const auto args = line.body.value("args", nlohmann::json::array());
        return m_Calls.at(line.body.value("op", std::string()))(args, error);
    });
    AddAction("probe", [this](const ScenarioLine& line, std::string& error) {
        const std::string what = line.body.value("what", std::string());
        nlohmann::json value;
        if (!m_Probes.at(what)(line.body, value, error)) return false;
        nlohmann::ordered_json out;
        out["at"] = line.at;
        out["probe"] = what;
        out["value"] = value;
        m_Out << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        m_Out.flush();
        return true;
    });
    AddAction("screenshot", [this](const ScenarioLine& line, std::string& error) {
        const std::string file = line.body.value("file", std::string());
        if (file.empty()) {
            error = "needs \"file\"";
            return false;
        }
        if (!m_Screenshot) {
            error = "this host cannot draw";
            return false;
        }
        return m_Screenshot(file, error);
    });

    AddProbe("pref", [](const nlohmann::json& line, nlohmann::json& value, std::string& error) {
        const std::string key = line.value("key", std::string());
        const std::string type = line.value("type", std::string("int"));
        IKeyValueStore& store = StoreOf(line);
        if (!store.HasKey(key)) {
            value = nullptr;
        } else if (type == "int") {
            value = store.GetInt(key);
        } else if (type == "float") {
            value = store.GetFloat(key);
        } else if (type == "string") {
            value = store.GetString(key);
        } else {
            error = "\"type\" must be int, float or string";
            return false;
        }
        return true;
    });
    AddProbe("logs", [this](const nlohmann::json& line, nlohmann::json& value, std::string&) {
        const std::string contains = line.value("contains", std::string());
        value = nlohmann::json::array();
        for (const auto& text : m_Logs) {
            if (contains.empty() || text.find(contains) != std::string::npos) value.push_back(text);
        }
        m_Logs.clear();
        return true;
    });
}

} // namespace lumora::app
