/*
 * Buffers JSON lines between probes; Push makes room by dropping from the front, and Take empties
 * the buffer.
 */
#include "desktop_sdk/bridge/RecentLines.h"

#include <utility>

#include "engine/core/Log.h"

namespace lumora::desktop {

void RecentLines::Push(nlohmann::json line) {
    if (m_Lines.size() >= kLimit) {
        m_Lines.pop_front();
        if (!m_Warned) {
            m_Warned = true;
            Log::Warning("desktop SDK: more than " + std::to_string(kLimit) + " " + m_What +
                         " without a probe; the oldest are dropped");
        }
    }
    m_Lines.push_back(std::move(line));
}

nlohmann::json RecentLines::Take() {
    nlohmann::json taken = nlohmann::json::array();
    for (auto& line : m_Lines) taken.push_back(std::move(line));
    m_Lines.clear();
    // Re-arms the warning, so it can be logged once more after each take.
    m_Warned = false;
    return taken;
}

} // namespace lumora::desktop
