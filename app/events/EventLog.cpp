/*
 * Creates or empties the events file and writes each event as one flushed JSON line, stamped with
 * the time of the frame last given to SetFrame.
 */
#include "app/events/EventLog.h"

#include <cmath>

namespace lumora::app {

std::unique_ptr<EventLog> EventLog::Open(const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "cannot write the events file " + path;
        return nullptr;
    }
    return std::unique_ptr<EventLog>(new EventLog(std::move(out)));
}

void EventLog::Write(const char* kind, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    // Milliseconds are enough and keep the lines short and stable.
    line["t"] = std::round(Seconds() * 1000.0) / 1000.0;
    line["ev"] = kind;
    // A field named t or ev would replace the value set above, so writers must not use those
    // names.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    // A plain dump throws on text that is not valid UTF-8; with this handler the bad bytes become
    // replacement characters and the line is still written.
    m_Out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    m_Out.flush();
}

} // namespace lumora::app
