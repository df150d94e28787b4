/*
 * Wires events and one interface to the singletons and popups that respond to them, so the raising
 * side needs no knowledge of the responder. The handlers capture nothing and look up their target
 * when they run, which lets them outlive any single popup or ad. State that must survive while no
 * popup exists is kept in static members of the popup classes.
 */
#include "game/scenes/GameLinks.h"

#include "game/ad/NativeAd.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/base/StaticStringsKey.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/VelquinUtils.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

namespace {

// The reward dialog's class-wide half, as the user-info answers use it.
class VideoPopUPDialog final : public IRewardDialog {
public:
    [[nodiscard]] bool IsShown() const override { return VideoPopUP::Instance() != nullptr; }
    void Close() override {
        // Without a live popup there is nothing to close, and the call does nothing.
        if (VideoPopUP* popup = VideoPopUP::Instance()) popup->OnClose();
    }
    void HideServerWaiting() override {
        if (VideoPopUP* popup = VideoPopUP::Instance()) popup->SetActiveServerRebackLoading(false);
    }
    [[nodiscard]] bool CollectsCoins() const override {
        // Reads only static members, so it can answer even while no dialog exists.
        return VideoPopUP::m_maxCoin != 0 || VideoPopUP::m_openvideopop;
    }
    void RunSavedCoinReward() override { VideoPopUP::RunSavedCoinReward(); }
};

void LinkReceiver() {
    VelquinAdverManager::RewardedAdSourceAction().Subscribe(
        [](const Json::Value& adSource) { FinderAndReyunEvent::Instance().AppAdsReward(adSource); });
    VelquinAdverManager::RewardedVideoPriceAction().Subscribe([](const RewardedVideoPrice& price) {
        // Each half is optional and is stored on its own: a message with value 0.02 and no
        // currency updates ad_value and keeps the earlier ad_currency.
        if (price.value) VideoPopUP::ad_value = *price.value;
        if (price.currency) VideoPopUP::ad_currency = *price.currency;
    });
}

void LinkStartUp() {
    VelquinUtils::FirstReviewAsked().Subscribe([] {
        VelquinAnalyticsManager::Instance().AdjustLogEventToken(StaticStringsKey::FIRST_RATE_TOKEN, false);
    });
    GameDataManager::GameDataStartAction().Subscribe([] { PopManager::Instance().DataStart(); });
}

void LinkScreens() {
    PopManager::NativeCoveredAction().Subscribe([] {
        if (NativeAd* const native = NativeAd::Instance(); native != nullptr && native->NativeShowing()) {
            native->HideNativeAd();
        }
    });
    UserInfoManager::UserRecordAppliedAction().Subscribe([] {
        // Set before the check and kept statically, so the fact that the record was applied is not
        // lost when no loading popup exists yet.
        LoadingPopUp::loadinfofinsh = true;
        if (LoadingPopUp* loading = LoadingPopUp::Instance()) loading->CheckOnLoadCompleted();
    });
    // Static because its address is handed over and must stay valid after this function returns.
    static VideoPopUPDialog s_dialog;
    UserInfoManager::SetRewardDialog(&s_dialog);
}

} // namespace

void InstallGameLinks() {
    static bool s_installed = false;
    // A second pass would subscribe every handler again, and one reward would then be reported
    // twice.
    if (s_installed) return;
    s_installed = true;
    LinkReceiver();
    LinkStartUp();
    LinkScreens();
}

} // namespace lumora
