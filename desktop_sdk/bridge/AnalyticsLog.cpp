/*
 * Keeps each report line in memory for Take and, when a path is set, appends it to a file.
 */
#include "desktop_sdk/bridge/AnalyticsLog.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace lumora::desktop {

AnalyticsLog::AnalyticsLog(std::string path) : m_Path(std::move(path)) {}

void AnalyticsLog::Append(const std::string& name, const nlohmann::json& args) {
    nlohmann::ordered_json line;
    line["name"] = name;
    line["args"] = args;
    m_Recent.Push(line);
    if (m_Path.empty()) return;
    // Opened per line so that a killed process keeps every line written.
    std::ofstream out(m_Path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 becomes the replacement character instead of making dump throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Only the first failed write is logged; later ones are silent.
    if (!out && !m_Warned) {
        m_Warned = true;
        Log::Error("cannot append to " + m_Path);
    }
}

nlohmann::json AnalyticsLog::Take() { return m_Recent.Take(); }

} // namespace lumora::desktop
