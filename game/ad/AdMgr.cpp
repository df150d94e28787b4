/*
 * Passes advert requests from popups on to the reward advert, the advert manager, the receiver's
 * loaded event or the current native placeholder. Its own state is just the last placement
 * requested.
 */
#include "game/ad/AdMgr.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ad/NativeAd.h"
#include "game/ad/VelquinAdManager.h"
#include "game/ad/VelquinRewardAd.h"
#include "game/sdk/VelquinAdverManager.h"

namespace lumora {

AdMgr& AdMgr::Instance() {
    static AdMgr instance;
    return instance;
}

void AdMgr::ShowRV(const std::string& placement, Action onGive, Action /*onClose*/, Action onError) {
    Log::Info("广告SetAd()-" + placement);
    // Recorded before the show starts, so it names the latest request even when that show fails.
    curAdPostion = placement;
    VelquinRewardAd::Instance().ShowRV(placement, std::move(onGive), std::move(onError), false);
}

void AdMgr::LoadAd() {
    if (IsReadyAd()) {
        Log::Info("已经缓存好了ad");
        return;
    }
    Log::Info("mainui LoadRewardAD 222");
    VelquinAdManager::Instance().LoadVideo();
}

bool AdMgr::IsReadyAd() const {
    // Existing() is used so that asking about readiness does not create the manager; without one
    // the answer is no.
    const VelquinAdManager* manager = VelquinAdManager::Existing();
    return manager != nullptr && manager->IsReadyVideo();
}

void AdMgr::AddEventOnLoadAdSuccess(LoadedAction action) {
    SdkMessageEvent& loaded = VelquinAdverManager::OnRewardAdLoadedAction();
    // Clear drops every earlier subscriber, so an empty action leaves the event with no handler.
    loaded.Clear();
    if (action) loaded.Subscribe(std::move(action));
}

void AdMgr::ClearEventOnLoadAdSuccess() { VelquinAdverManager::OnRewardAdLoadedAction().Clear(); }

void AdMgr::ShowNativeAd() {
    if (NativeAd* const placeholder = NativeAd::Instance()) placeholder->ShowNativeAd();
    else Log::Warning("AdMgr: no native placeholder on this screen");
}

void AdMgr::HideNativeAd() {
    if (NativeAd* const placeholder = NativeAd::Instance()) placeholder->HideNativeAd();
}

} // namespace lumora
