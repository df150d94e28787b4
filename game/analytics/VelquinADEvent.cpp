/*
 * Keeps running totals of shown ads in the secure preferences and reports a milestone once its
 * threshold is met. Each show first raises its own counter, then checks the milestones it can
 * affect. A reached milestone sends its Adjust token and stores a flag under the parameter's key,
 * which ends later checks of it.
 */
#include "game/analytics/VelquinADEvent.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/base/StaticStringsKey.h"
#include "game/base/StaticStringsPrefs.h"
#include "game/sdk/VelquinTimeManager.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

const VelquinOnlineParam VelquinADEvent::Advrecovery{"Advrecovery", "7"};
const VelquinOnlineParam VelquinADEvent::InterAndVideo24{"InterAndVideo24", "10"};
const VelquinOnlineParam VelquinADEvent::Video24{"Video24", "10"};

namespace {

// A missing key reads as 0, so the first show stores 1.
void AddOne(const char* key) { Prefs::Secure().SetInt(key, Prefs::Secure().GetInt(key, 0) + 1); }

// The once-only argument is false because the callers have already tested the flag written here.
// Skipping that test would send the token again.
void MarkReached(const VelquinOnlineParam& milestone, const char* token) {
    VelquinAnalyticsManager::Instance().AdjustLogEventToken(token, false);
    Prefs::Secure().SetInt(milestone.Key, 1);
}

} // namespace

int VelquinADEvent::VideoShowCount() { return Prefs::Secure().GetInt(StaticStringsPrefs::VIDEO_SHOW_COUNT, 0); }
int VelquinADEvent::IntersitialShowCount() {
    return Prefs::Secure().GetInt(StaticStringsPrefs::INTERSITIAL_SHOW_COUNT, 0);
}
bool VelquinADEvent::Reached(const VelquinOnlineParam& milestone) {
    return Prefs::Secure().GetInt(milestone.Key, 0) == 1;
}

void VelquinADEvent::ShowVideoEvent() {
    // The counter must rise before the checks, or a milestone would be reported one show late.
    AddOne(StaticStringsPrefs::VIDEO_SHOW_COUNT);
    IncreateVideoAndIntersitialShowCount(Advrecovery, StaticStringsKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN, false);
    IncreateVideoAndIntersitialShowCount(InterAndVideo24, StaticStringsKey::ADJUST_EVENT_RVIV24, true);
    VideoShowCountIn24();
}

void VelquinADEvent::ShowInterstitialEvent() {
    AddOne(StaticStringsPrefs::INTERSITIAL_SHOW_COUNT);
    IncreateVideoAndIntersitialShowCount(Advrecovery, StaticStringsKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN, false);
    IncreateVideoAndIntersitialShowCount(InterAndVideo24, StaticStringsKey::ADJUST_EVENT_RVIV24, true);
}

void VelquinADEvent::IncreateVideoAndIntersitialShowCount(const VelquinOnlineParam& milestone, const char* token,
                                                          const bool within24) {
    if (Reached(milestone)) return;
    // Both kinds count alike: 4 videos and 3 interstitials make 7 and meet a threshold of 7.
    const int shows = VideoShowCount() + IntersitialShowCount();
    const int needed = VelquinUtils::OnlineParametersIntByFirebase(milestone);
    Log::Info(std::string("[") + kObjectName + "]激励视频+插屏次数：" + std::to_string(shows) +
              ", onlineCount : " + std::to_string(needed));
    // Totals above the threshold pass too, so a milestone is still reached if the online value
    // drops below the current count.
    if (shows < needed) return;
    // The window is asked only once the count is there.
    if (within24 && !VelquinTimeManager::Instance().Time24()) return;
    if (within24) Log::Info("24小时内 激励视频+插屏播放次数十次，上报adjust event ADJUST_EVENT_RVIV24");
    MarkReached(milestone, token);
}

// Interstitials do not count here. The total compared is the lifetime one; the window only decides
// whether it may still trigger the event.
void VelquinADEvent::VideoShowCountIn24() {
    if (Reached(Video24)) return;
    if (!VelquinTimeManager::Instance().Time24()) return;
    if (VideoShowCount() < VelquinUtils::OnlineParametersIntByFirebase(Video24)) return;
    Log::Info("24小时内 激励视频播放次数十次，上报adjust event ADJUST_EVENT_RV24");
    MarkReached(Video24, StaticStringsKey::ADJUST_EVENT_RV24);
}

} // namespace lumora
