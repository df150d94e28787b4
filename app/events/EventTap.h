#pragma once
// What the events file hears without changing the game: the stand-in's
// advert, reward and user-record traffic (bridge calls and messages to the
// receiver) and the popups opening and closing, seen after each frame.
#include <memory>
#include <string>
#include <vector>

namespace lumora::desktop {
class DesktopSdk;
}

namespace lumora::app {

class EventLog;

class EventTap {
public:
    EventTap(EventLog& log, std::shared_ptr<desktop::DesktopSdk> sdk);
    ~EventTap();
    EventTap(const EventTap&) = delete;
    EventTap& operator=(const EventTap&) = delete;

    // After each frame: the popups opened and closed in it.
    void AfterFrame();

    // Whether a stand-in call or message goes to the events file: adverts,
    // rewards, user records and the earning switch; not the reports.
    [[nodiscard]] static bool Kept(const std::string& method);

private:
    EventLog& m_Log;
    std::shared_ptr<desktop::DesktopSdk> m_Sdk;
    std::vector<std::string> m_Popups;
};

} // namespace lumora::app
