#pragma once
// The reports the game sends through the SDK (recordEvent, ReceiveAdJustData,
// dataReport), appended as JSON Lines to analytics.jsonl in the data folder:
// one {"name", "args"} object a call. Lines written since the last Take are
// also kept for the scenario probe.
#include <string>

#include <nlohmann/json.hpp>

#include "desktop_sdk/bridge/RecentLines.h"

namespace lumora::desktop {

class AnalyticsLog {
public:
    // An empty path keeps the lines in memory only.
    explicit AnalyticsLog(std::string path);

    void Append(const std::string& name, const nlohmann::json& args);
    // The lines appended since the previous call.
    [[nodiscard]] nlohmann::json Take();
    [[nodiscard]] const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    RecentLines m_Recent{"report lines"};
    bool m_Warned = false;
};

} // namespace lumora::desktop
