#pragma once
// A bot that plays the headless match as a player would: it looks at the
// screen before each frame and acts only through input (presses, moves and
// releases on the board, taps on the buttons it sees) and through taps on the
// stand-in's advert close button. Its choices follow its policy and its own
// seeded random source, so the same seed plays the same session.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/bot/BotPolicy.h"
#include "app/bot/BotRandom.h"
#include "engine/core/Math.h"

namespace lumora {
class Object;
}
namespace lumora::desktop {
class DesktopSdk;
}

namespace lumora::app {

class EventLog;

class BotPlayer {
public:
    // log may be null (then the bot's choices are not written); sdk is null
    // with --sdk none (then no advert is ever on screen).
    BotPlayer(const BotPolicy& policy, std::uint64_t seed, std::shared_ptr<desktop::DesktopSdk> sdk, EventLog* log);

    // Before each frame of the scene (frames count from 1).
    void BeforeFrame(long frame);

private:
    struct PopupSeen {
        const Object* view = nullptr;
        std::string name;
        double actAt = 0.0;
        std::optional<bool> choice; // the choice made on the page shown now
        bool reviveAsked = false;
        std::string page; // the reward dialog's page as last read
    };

    [[nodiscard]] double Reaction();
    void Note(const char* kind, const nlohmann::ordered_json& fields);
    void Tap(Vec2 at, const std::string& popup, const std::string& button);
    bool ReleasePending();

    bool WatchAdvert();
    void OnPopup(Object& view, const std::string& name);
    void OnRewardDialog(Object& view);
    void OnGameOver(Object& view);
    void OnOtherPopup(Object& view, const std::string& name);
    void OnBoard();

    BotPolicy m_Policy;
    BotRandom m_Random;
    std::shared_ptr<desktop::DesktopSdk> m_Sdk;
    EventLog* m_Log;
    long m_Frame = 0;
    double m_Now = 0.0;

    struct Release {
        long frame;
        Vec2 at;
    };
    std::optional<Release> m_Release;
    double m_NextDrop = 0.0;
    PopupSeen m_Popup;
    double m_StuckSince = -1.0;
    double m_BoardIdleSince = -1.0;
    bool m_BoardStuckNoted = false;
    // The advert on screen: whether this one is watched to its end, when its close button was seen.
    bool m_AdvertSeen = false;
    bool m_WatchAdvert = false;
    bool m_AdvertEndSeen = false;
    double m_AdvertCloseAt = -1.0;
    double m_LeaveAt = -1.0; // when it answers the question an early close asks
    std::optional<bool> m_ChestChoice; // for the chest while it stays full
};

} // namespace lumora::app
