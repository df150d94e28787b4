#include "app/bot/BotPlayer.h"

#include <array>
#include <cmath>

#include "app/bot/BotEyes.h"
#include "app/events/EventLog.h"
#include "app/scenario/PopupScenario.h"
#include "desktop_sdk/bridge/DesktopSdk.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/ui/MainUIManager.h"

namespace lumora::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A popup the bot finds no button on is written down once it has waited this long.
constexpr double kStuckSeconds = 20.0;
// Buttons that end a popup the bot has no particular plan for, most wanted first.
// The slot's invitations are taken (their one way on is the spin).
constexpr std::array<const char*, 9> kEndingButtons{"m_CliamButton", "OkButton",   "btnOK",        "m_SlotButton",
                                                    "m_OkButton",    "m_CloseButton", "m_CloseGameButton",
                                                    "m_startBtn",    "btnClose"};

const char* UnitName(const desktop::AdvertUnit unit) {
    switch (unit) {
    case desktop::AdvertUnit::Interstitial: return "interstitial";
    case desktop::AdvertUnit::Rewarded: return "rewarded";
    case desktop::AdvertUnit::Native: break;
    }
    return "native";
}

float Width() { return static_cast<float>(Screen::Width()); }
// Seconds as the events file keeps them: milliseconds, stable across runs and short.
double Millis(const double seconds) { return std::round(seconds * 1000.0) / 1000.0; }
float Height() { return static_cast<float>(Screen::Height()); }

} // namespace

BotPlayer::BotPlayer(const BotPolicy& policy, const std::uint64_t seed, std::shared_ptr<desktop::DesktopSdk> sdk,
                     EventLog* log)
    : m_Policy(policy),
      m_Random(seed * 0x9E3779B97F4A7C15ull ^ policy.seed),
      m_Sdk(std::move(sdk)),
      m_Log(log) {}

double BotPlayer::Reaction() { return m_Policy.reaction + m_Random.Uniform() * m_Policy.reactionJitter; }

void BotPlayer::Note(const char* kind, const nlohmann::ordered_json& fields) {
    if (m_Log != nullptr) m_Log->Write(kind, fields);
}

void BotPlayer::Tap(const Vec2 at, const std::string& popup, const std::string& button) {
    Input::FeedPress(at.x, at.y);
    m_Release = Release{m_Frame + 1, at};
    Note("bot_tap", {{"popup", popup}, {"button", button}});
}

bool BotPlayer::ReleasePending() {
    if (!m_Release) return false;
    if (m_Frame >= m_Release->frame) {
        Input::FeedRelease(m_Release->at.x, m_Release->at.y);
        m_Release.reset();
    }
    return true;
}

void BotPlayer::BeforeFrame(const long frame) {
    m_Frame = frame;
    m_Now = static_cast<double>(frame) * kFrameSeconds;
    if (ReleasePending()) return;
    const PopManager* manager = PopManager::Existing();
    const bool popupOpen = manager != nullptr && !manager->PopNames().empty();
    if (popupOpen || (m_Sdk && m_Sdk->Adverts().Shown())) m_BoardIdleSince = -1.0; // the board waits for them
    if (WatchAdvert()) return;

    std::string why;
    Object* view = popupOpen ? TopPopupView(why) : nullptr;
    if (view != nullptr) {
        OnPopup(*view, manager->PopNames().back());
        return;
    }
    m_Popup = {};
    m_StuckSince = -1.0;
    // A popup whose view is not on screen yet (or not any more): wait for it.
    if (popupOpen) return;
    OnBoard();
}

// The advert covers the game: the bot waits for its close button, then for
// the end of a video it chose to watch, and taps the close button.
bool BotPlayer::WatchAdvert() {
    const auto* shown = m_Sdk ? &m_Sdk->Adverts().Shown() : nullptr;
    if (shown == nullptr || !shown->has_value()) {
        if (m_AdvertSeen) {
            // Back from an advert: what is on screen now is looked at afresh.
            m_Popup.actAt = m_Now + Reaction();
            m_Popup.choice.reset();
        }
        m_AdvertSeen = false;
        m_AdvertEndSeen = false;
        m_AdvertCloseAt = -1.0;
        m_LeaveAt = -1.0;
        return false;
    }
    const desktop::ShownAdvert& advert = **shown;
    if (m_StuckSince >= 0.0) m_StuckSince = m_Now; // a popup waiting under an advert is not stuck
    if (advert.askingToClose) {
        // "Close the video? The reward will be lost": the bot chose to leave, and says so once it has read it.
        if (m_LeaveAt < 0.0) m_LeaveAt = m_Now + Reaction();
        if (m_Now < m_LeaveAt) return true;
        m_LeaveAt = m_Now + Reaction(); // should the tap miss, it tries again
        const RectF leave = desktop::AdvertDesk::LeaveButton(Width(), Height());
        Note("bot_advert_leave", {{"unit", UnitName(advert.unit)}, {"after", Millis(advert.elapsed)}});
        m_Sdk->Click(leave.x + leave.w * 0.5f, leave.y + leave.h * 0.5f, Width(), Height());
        return true;
    }
    m_LeaveAt = -1.0;
    if (!m_AdvertSeen) {
        m_AdvertSeen = true;
        m_WatchAdvert = advert.unit == desktop::AdvertUnit::Rewarded && m_Random.Chance(m_Policy.watchToEnd);
        Note("bot_advert", {{"unit", UnitName(advert.unit)}, {"come", advert.come}, {"watch", m_WatchAdvert}});
    }
    if (!advert.Closable()) return true;
    if (m_AdvertCloseAt < 0.0) {
        Note("advert_closable", {{"unit", UnitName(advert.unit)}, {"after", Millis(advert.elapsed)}});
        m_AdvertCloseAt = m_Now + Reaction();
    }
    if (m_WatchAdvert && !advert.Watched()) return true;
    if (m_WatchAdvert && !m_AdvertEndSeen) {
        m_AdvertEndSeen = true;
        m_AdvertCloseAt = m_Now + Reaction(); // the video's end seen: react to it
    }
    if (m_Now < m_AdvertCloseAt) return true;
    const RectF close = desktop::AdvertDesk::CloseButton(Width(), Height());
    // Only a video is watched to an end; an interstitial is only closed.
    const bool watched = advert.unit == desktop::AdvertUnit::Rewarded && advert.Watched();
    Note("bot_advert_close", {{"unit", UnitName(advert.unit)}, {"after", Millis(advert.elapsed)}, {"watched", watched}});
    m_Sdk->Click(close.x + close.w * 0.5f, close.y + close.h * 0.5f, Width(), Height());
    m_AdvertCloseAt = m_Now + Reaction(); // should the advert stay, it taps again later
    return true;
}

void BotPlayer::OnPopup(Object& view, const std::string& name) {
    if (m_Popup.view != &view || m_Popup.name != name) {
        m_Popup = {&view, name, m_Now + Reaction(), std::nullopt, false, {}};
        m_StuckSince = m_Now;
    }
    if (m_Now < m_Popup.actAt) return;
    if (name == "LoadingPopUp") return; // it closes by itself once the game has started
    if (name == VideoPopUP::kClassName) OnRewardDialog(view);
    else if (name == "GameOverPopUp") OnGameOver(view);
    else OnOtherPopup(view, name);
    if (m_Release) {
        // A tap was made: what it opens or changes is looked at afresh.
        m_Popup.actAt = m_Now + Reaction();
        m_Popup.choice.reset();
        m_StuckSince = m_Now;
    } else if (m_StuckSince >= 0.0 && m_Now - m_StuckSince > kStuckSeconds) {
        Note("bot_stuck", {{"popup", name}, {"since", Millis(m_StuckSince)}});
        m_StuckSince = -1.0;
    }
}

// The reward dialog: a page with the video mark on its OK button is an offer
// (take it by watching, or decline it once the close button shows); a page
// without it only collects.
void BotPlayer::OnRewardDialog(Object& view) {
    if (Shown(view, "waitServerReback") || Shown(view, "m_loadToast")) return;
    const auto ok = TapPoint(view, "btnOK");
    if (!ok) return;
    // A refilled or still counting page is read once it has settled, as a player would.
    const std::string page = ShownLabel(view, "cptTextOfOkBtn") + '|' + (Shown(view, "videoIcon") ? "video" : "") + '|' +
                             ShownLabel(view, "cptTextCoin") + '|' + ShownLabel(view, "cptTextMoney");
    if (page != m_Popup.page) {
        m_Popup.page = page;
        m_Popup.actAt = m_Now + Reaction();
        m_Popup.choice.reset();
        return;
    }
    if (m_Now < m_Popup.actAt) return;
    const nlohmann::ordered_json shown{{"position", VideoPopUP::s_video_position},
                                       {"coins", ShownLabel(view, "cptTextCoin")},
                                       {"cash", ShownLabel(view, "cptTextMoney")},
                                       {"approx", ShownLabel(view, "textCoinToMoney")},
                                       {"ok", ShownLabel(view, "cptTextOfOkBtn")}};
    if (!Shown(view, "videoIcon")) {
        Note("bot_collect", shown);
        Tap(*ok, VideoPopUP::kClassName, "btnOK");
        return;
    }
    if (!m_Popup.choice) {
        m_Popup.choice = m_Random.Chance(m_Policy.acceptOffer);
        nlohmann::ordered_json offer = shown;
        offer["accept"] = *m_Popup.choice;
        Note("bot_offer", offer);
    }
    if (*m_Popup.choice) {
        Tap(*ok, VideoPopUP::kClassName, "btnOK");
    } else if (const auto close = TapPoint(view, "btnClose")) {
        Tap(*close, VideoPopUP::kClassName, "btnClose");
    }
}

// Game over: during the revive countdown the restart button revives through
// a video; the bot either takes it or lets the countdown run out, then
// starts a new match when its policy plays again.
void BotPlayer::OnGameOver(Object& view) {
    const bool countdown = Shown(view, "m_CloseGameButton");
    if (countdown && !m_Popup.reviveAsked) {
        m_Popup.reviveAsked = true;
        m_Popup.choice = m_Random.Chance(m_Policy.revive);
        Note("bot_revive", {{"revive", *m_Popup.choice}});
    }
    const auto restart = TapPoint(view, "m_RestartGameButton");
    if (!restart) return;
    if (countdown) {
        if (m_Popup.choice.value_or(false)) Tap(*restart, "GameOverPopUp", "m_RestartGameButton");
        return;
    }
    if (!m_Policy.playAgain) return;
    Note("bot_play_again", {});
    Tap(*restart, "GameOverPopUp", "m_RestartGameButton");
}

void BotPlayer::OnOtherPopup(Object& view, const std::string& name) {
    for (const char* button : kEndingButtons) {
        if (const auto at = TapPoint(view, button)) {
            Tap(*at, name, button);
            return;
        }
    }
}

// The board: the full chest is tapped with the policy's odds; otherwise the
// held fruit is dropped at the policy's aim once the think time is over.
void BotPlayer::OnBoard() {
    if (MainUIManager* hud = MainUIManager::Current()) {
        Button* chest = hud->m_chestButton.Get();
        const bool full = hud->GetChestState() == ChestState::Full;
        if (!full) m_ChestChoice.reset();
        if (full && chest != nullptr) {
            if (!m_ChestChoice) m_ChestChoice = m_Random.Chance(m_Policy.tapFullChest);
            if (*m_ChestChoice) {
                if (const auto at = TapPoint(&chest->GetObject())) {
                    m_ChestChoice = false; // once per filling
                    Tap(*at, "HUD", "chest");
                    return;
                }
            }
        }
    }
    if (m_Now < m_NextDrop) return;
    const FruitManager* fruits = GameManager::Instance().M_FruitManager();
    const std::optional<SeenBoard> board =
        fruits != nullptr && !fruits->stop && !GameManager::Instance().GameOver() ? SeeBoard() : std::nullopt;
    if (!board) {
        // Nothing on screen to tap and no fruit to drop: written down once per stall.
        if (m_BoardIdleSince < 0.0) m_BoardIdleSince = m_Now;
        if (m_Now - m_BoardIdleSince > kStuckSeconds && !m_BoardStuckNoted) {
            m_BoardStuckNoted = true;
            Note("bot_stuck", {{"popup", ""}, {"since", Millis(m_BoardIdleSince)}});
        }
        return;
    }
    m_BoardIdleSince = -1.0;
    m_BoardStuckNoted = false;
    const float worldX = ChooseDropX(*board, m_Policy, m_Random);
    const float x = FrameXOf(worldX);
    Note("bot_drop", {{"x", std::round(static_cast<double>(worldX) * 100.0) / 100.0}, {"size", board->heldType}});
    // The middle of the screen's height lies over the box, below the HUD's top bar.
    const Vec2 at{x, Height() * 0.5f};
    Input::FeedPress(at.x, at.y);
    m_Release = Release{m_Frame + 2, at}; // held one frame: the fruit follows the pointer, then drops
    m_NextDrop = m_Now + m_Policy.dropEvery + m_Random.Uniform() * m_Policy.dropJitter;
}

} // namespace lumora::app
