/*
 * Plays the part of an advert network on the desktop: requests to load, show and close adverts
 * come in, and the outcome goes out as named messages through m_Post. A load waits in m_Loads
 * until Tick has counted down its delay, then either marks its unit ready or reports no fill. Show
 * spends that readiness and puts the advert in m_Shown, which Click, PressClose and AnswerClose
 * act on until End clears it. The native card lives apart in m_NativeCard, so it can stay up
 * beside a full-screen advert.
 */
#include "desktop_sdk/bridge/AdvertDesk.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lumora::desktop {
namespace {

std::size_t Slot(const AdvertUnit unit) { return static_cast<std::size_t>(unit); }

const char* LoadedMessage(const AdvertUnit unit) {
    switch (unit) {
    case AdvertUnit::Interstitial: return "setInterstitialListener_onAdLoaded";
    case AdvertUnit::Rewarded: return "setRewardListener_onRewardedVideoAdLoaded";
    case AdvertUnit::Native: return "setNativeListener_onAdLoaded";
    }
    return "";
}

const char* FailedMessage(const AdvertUnit unit) {
    switch (unit) {
    case AdvertUnit::Interstitial: return "setInterstitialListener_onAdFailedToLoad";
    case AdvertUnit::Rewarded: return "setRewardListener_onRewardedVideoAdFailedToLoad";
    case AdvertUnit::Native: return "setNativeListener_onAdFailedToLoad";
    }
    return "";
}

} // namespace

AdvertDesk::AdvertDesk(Post post) : m_Post(std::move(post)) {}

// The delay is copied into the queue entry here, so a later change to m_Timing leaves waiting
// loads as they are. Repeated requests for one unit are not merged: each finishes with its own
// message.
void AdvertDesk::Load(const AdvertUnit unit, const bool filled) {
    m_Loads.push_back({unit, filled, m_Timing.loadDelay});
}

bool AdvertDesk::IsReady(const AdvertUnit unit) const { return m_Ready[Slot(unit)]; }

void AdvertDesk::Finish(const PendingLoad& load) {
    if (!load.filled) {
        m_Post(FailedMessage(load.unit), R"({"code":3,"msg":"no fill"})");
        return;
    }
    // Set before posting, so a Show made from within the loaded message already finds the advert
    // ready.
    m_Ready[Slot(load.unit)] = true;
    m_Post(LoadedMessage(load.unit), "");
    if (load.unit == AdvertUnit::Rewarded) m_Post("OnRewardAdLoaded", "");
}

void AdvertDesk::Show(const AdvertUnit unit, const std::string& come) {
    const bool rewarded = unit == AdvertUnit::Rewarded;
    if (m_Shown || !m_Ready[Slot(unit)]) {
        m_Post(rewarded ? "setRewardListener_onRewardedVideoAdOpenFailed" : "setInterstitialListener_onShowFailed",
               m_Shown ? "another advert is on screen" : "no advert loaded");
        return;
    }
    // One load pays for one showing; the next Show of this unit fails until another load has
    // filled.
    m_Ready[Slot(unit)] = false;
    ShownAdvert shown;
    shown.unit = unit;
    shown.come = come;
    shown.length = rewarded ? m_Timing.rewardLength : m_Timing.interstitialCloseAfter;
    shown.closeAfter = rewarded ? m_Timing.rewardCloseAfter : m_Timing.interstitialCloseAfter;
    m_Shown = shown;
    if (rewarded) {
        const nlohmann::json opened{{"price_int", m_Timing.priceInt}, {"currency", m_Timing.currency}};
        m_Post("setRewardListener_onRewardedVideoAdOpened", opened.dump());
        m_Post("setRewardListener_onRewardedVideoStarted", "");
    } else {
        m_Post("setInterstitialListener_onAdOpened", "");
    }
}

// Answers false when nothing is on screen. earned matters for a rewarded advert only.
bool AdvertDesk::End(const bool earned) {
    if (!m_Shown) return false;
    const ShownAdvert shown = *m_Shown;
    // Cleared before any message goes out, hence the copy above: a handler that calls Show at once
    // is not refused because of the advert just ending.
    m_Shown.reset();
    if (shown.unit != AdvertUnit::Rewarded) {
        m_Post("setInterstitialListener_onAdClosed", "");
        return true;
    }
    if (earned) {
        const nlohmann::json source{{"come", shown.come},
                                    {"ad_source", "desktop"},
                                    {"price_int", m_Timing.priceInt},
                                    {"currency", m_Timing.currency}};
        m_Post("setRewardListener_onRewarded", source.dump());
    }
    // Comes after the reward message, and repeats the outcome as "1" or "0".
    m_Post("setRewardListener_onRewardedVideoAdClosed", earned ? "1" : "0");
    return true;
}

void AdvertDesk::ShowNative(const RectF& rect) {
    // A card already up may be shown again without a new load, which just moves it to the new
    // rect.
    if (!m_Ready[Slot(AdvertUnit::Native)] && !m_NativeCard) {
        m_Post("setNativeListener_onShowFailed", "no advert loaded");
        return;
    }
    m_Ready[Slot(AdvertUnit::Native)] = false;
    m_NativeCard = rect;
    m_Post("setNativeListener_onShowSuccess", "");
}

void AdvertDesk::HideNative() { m_NativeCard.reset(); }

RectF AdvertDesk::CloseButton(const float frameWidth, const float frameHeight) {
    // A tenth of the shorter side, but at least 48. A 1080 x 1920 frame gives side 108 at x 918, y
    // 54, leaving half a side free to the right and above.
    const float side = std::max(48.0f, std::min(frameWidth, frameHeight) * 0.1f);
    return {frameWidth - side * 1.5f, side * 0.5f, side, side};
}

RectF AdvertDesk::LeaveButton(const float frameWidth, const float frameHeight) {
    return {frameWidth * 0.14f, frameHeight * 0.52f, frameWidth * 0.34f, frameHeight * 0.06f};
}

RectF AdvertDesk::StayButton(const float frameWidth, const float frameHeight) {
    return {frameWidth * 0.52f, frameHeight * 0.52f, frameWidth * 0.34f, frameHeight * 0.06f};
}

bool AdvertDesk::PressClose() {
    if (!m_Shown || !m_Shown->Closable() || m_Shown->askingToClose) return false;
    // Leaving a rewarded advert early costs the reward, so the first press only raises the
    // question; AnswerClose then ends the advert unrewarded or lets it run on.
    if (m_Shown->unit == AdvertUnit::Rewarded && !m_Shown->Watched()) {
        m_Shown->askingToClose = true;
        Log::Info(std::string("desktop SDK: ") + kCloseQuestion);
        return true;
    }
    return End(m_Shown->Watched());
}

bool AdvertDesk::AnswerClose(const bool leave) {
    if (!m_Shown || !m_Shown->askingToClose) return false;
    if (leave) return End(false);
    m_Shown->askingToClose = false;
    return true;
}

// True means the click was used up here and should not reach the game.
bool AdvertDesk::Click(const float x, const float y, const float frameWidth, const float frameHeight) {
    if (m_Shown) {
        // The advert covers the game: every click is the advert's.
        if (m_Shown->askingToClose) {
            if (LeaveButton(frameWidth, frameHeight).Contains(x, y)) AnswerClose(true);
            else if (StayButton(frameWidth, frameHeight).Contains(x, y)) AnswerClose(false);
        } else if (CloseButton(frameWidth, frameHeight).Contains(x, y)) {
            PressClose();
        }
        return true;
    }
    if (m_NativeCard && m_NativeCard->Contains(x, y)) {
        m_Post("setNativeListener_onClick", "");
        return true;
    }
    return false;
}

void AdvertDesk::Tick(const double dt) {
    // Viewing time stands still while the close question is up; loads keep counting down.
    if (m_Shown && !m_Shown->askingToClose) m_Shown->elapsed += dt;
    // Loads finish in the order they were asked for.
    std::vector<PendingLoad> due;
    for (auto it = m_Loads.begin(); it != m_Loads.end();) {
        it->remaining -= dt;
        // The tolerance absorbs rounding: 1.0 less ten steps of 0.1 leaves about 1.4e-16, which
        // would otherwise cost another tick.
        if (it->remaining <= 1e-9) {
            due.push_back(*it);
            it = m_Loads.erase(it);
        } else {
            ++it;
        }
    }
    // Posted only after the walk over m_Loads, since a handler that calls Load would grow the
    // vector and invalidate the iterator.
    for (const PendingLoad& load : due) Finish(load);
}

} // namespace lumora::desktop
