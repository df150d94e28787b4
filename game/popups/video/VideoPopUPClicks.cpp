// The reward dialog's buttons and the continuations of its rewarded videos.
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "game/ad/AdMgr.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/video/RewardTexts.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/RewardEventIds.h"
#include "game/sdk/VelquinUtils.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

using Params = StaticOnlineParams;
using Scenes = GameInterfaceSceneConst;

FinderAndReyunEvent& Finder() { return FinderAndReyunEvent::Instance(); }

// The refusal count is raised by one in OnClick_NoThanks and set back to zero here, so it holds
// the refusals since a reward was last taken or claimed.
void ResetNoThanks() { GameDataManager::Instance().clickNoThanksTime.SetValue(0); }

} // namespace

// Static, so a resend needs no open dialog. Before the first SendCoinReward the saved function is
// empty, and the call then only logs an error.
void VideoPopUP::RunSavedCoinReward() {
    if (!actionSavedCoinReward) {
        Log::Error("VideoPopUP: no saved reward request to send again");
        return;
    }
    // Runs from a local copy: if the request stores a new action while it runs, the function being
    // executed is not destroyed under it.
    const std::function<void()> saved = actionSavedCoinReward;
    saved();
}

// Each reward button and video continuation in this dialog sends through here. The first send and
// a later resend take the same path through RunSavedCoinReward, and a new request replaces the one
// saved before.
void VideoPopUP::SendCoinReward(std::string eventId, std::string random, const double value, std::string currency,
                                const int extraId, std::string scene) {
    // Saved whole, so a resend after a human check repeats the same call.
    actionSavedCoinReward = [eventId = std::move(eventId), random = std::move(random), value,
                             currency = std::move(currency), extraId, scene = std::move(scene)] {
        // The saved function captures values only, not the dialog, so it can still be called after
        // the popup is gone.
        VelquinCurrentcyAdSingle().coinReward(eventId, random, value, currency, 0, extraId, scene);
    };
    RunSavedCoinReward();
}

void VideoPopUP::CloseWithReward() {
    OnClose();
    Log::Info("不需要激励视频，点击直接关闭 onclick");
}

// Reports the click under the event that fits the offer, then plays a video or waits for one. The
// rebate offer with its video switch off is the exception: it sends the request without an advert
// and closes at once.
void VideoPopUP::OnClick_AdOpen() {
    Log::Info(" 看广告打开      ");
    if (s_video_position == kNewFlag) {
        Finder().FinderVideoDEvent("reward_dialog_click", style, "newerAd", m_maxCoin, 0);
    } else if (isWithdrawRebates()) {
        if (!VelquinUtils::On(Params::isOpenVideoWithDrawRebates)) {
            ResetNoThanks();
            Finder().FinderWithdrawRebateEvent("rebate_dialog_click", "open");
            SendCoinReward(RewardEventId::withdraw_return_coin, "", 0.0, "", RebateGoodsId(),
                           Scenes::interfaceSceneCoinRewardNoNeedSeeAdWithdrawReturnCoin);
            CloseWithReward();
            return;
        }
        Finder().FinderWithdrawRebateEvent("rebate_dialog_click", "openAd");
    } else {
        Finder().FinderVideoDEvent("reward_dialog_click", style, "open", maxcoin, 0);
    }
    // A loaded advert plays at once. The empty text passes as success, because ShowAd_Ok treats
    // only "0" as a failed load.
    if (AdMgr::Instance().IsReadyAd()) {
        ShowAd_Ok("");
        return;
    }
    StartLoadWait([this](const std::string& text) { ShowAD_Ok_AfterLoad(text); }, "ok noreadyad     当前没有加载好！");
}

// The reward event reports a multiplier of 0 when no server answer is stored.
void VideoPopUP::OnClick_AdDouble() {
    Finder().FinderVideoDEvent("double_dialog_click", style, "double", m_maxCoin,
                               m_jsonData ? m_jsonData->double_times : 0);
    if (AdMgr::Instance().IsReadyAd()) {
        ShowAd_Double("");
        return;
    }
    StartLoadWait([this](const std::string& text) { ShowAd_Double_AfterLoad(text); },
                  "double noreadyad        广告没有加载好 加事件");
}

// Swaps the button for the loading toast and lets two things race: the load callback, which
// continues with afterLoad, and LoadWait, which gives the button back after about ten seconds.
void VideoPopUP::StartLoadWait(std::function<void(const std::string&)> afterLoad, const char* logLine) {
    AdMgr::Instance().LoadAd();
    view::SetActive(m_loadToast, true);
    view::SetActive(btnOK, false);
    m_currAdSingle.toast(Localization::Get("Native/LoadingText"));
    // An earlier wait has to stop before the count restarts; two loops raising the same timecount
    // would end the wait early.
    EndLoadWait();
    timecount = 0;
    loadWait = StartRoutine(LoadWait());
    const Ref<VideoPopUP> self(this);
    AdMgr::Instance().AddEventOnLoadAdSuccess([self, afterLoad = std::move(afterLoad)](const std::string& text) {
        // afterLoad holds a raw pointer to the dialog, so it may run only while the dialog still
        // exists.
        if (VideoPopUP* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) afterLoad(text);
    });
    Log::Info(logLine);
}

// Ticks once a second on the shared timecount. From 0 the tenth tick reaches kLoadWaitSeconds and
// ends the wait; other methods end it early by raising the count.
Routine VideoPopUP::LoadWait() {
    while (true) {
        co_await WaitSeconds{1.0f};
        ++timecount;
        // The comparison must be "at least": a failed load sets timecount to 10, the next tick
        // makes it 11, and a test for equality would never end the loop.
        if (timecount >= kLoadWaitSeconds) break;
    }
    OnTimerOut_LoadAd();
}

void VideoPopUP::EndLoadWait() {
    loadWait.Stop();
}

void VideoPopUP::OnTimerOut_LoadAd() {
    EndLoadWait();
    // Drops the load callback along with the wait, so an advert that arrives late does not start a
    // video after the button has come back.
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    view::SetActive(m_loadToast, false);
    view::SetActive(btnOK, true);
    timecount = 0;
}

// Reached both directly and after a load wait, so it first puts the view back and ends any wait;
// otherwise the timeout could still fire during the video.
void VideoPopUP::PlayRewardVideo(std::function<void()> reward) {
    view::SetActive(m_loadToast, false);
    view::SetActive(btnOK, true);
    EndLoadWait();
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    const Ref<VideoPopUP> self(this);
    AdMgr::Instance().ShowRV(
        s_video_position,
        [self, reward = std::move(reward)] {
            // The video may outlast the dialog. The reward functions capture the dialog itself, so
            // they are skipped once it is destroyed.
            if (VideoPopUP* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) reward();
        },
        {}, {});
}

void VideoPopUP::ShowAd_Ok(const std::string& text) {
    if (text == "0") {
        timecount = kLoadWaitSeconds; // the load failed: the wait ends at its next tick
        return;
    }
    PlayRewardVideo([this] { AdSuccess_Ok(); });
}

void VideoPopUP::ShowAD_Ok_AfterLoad(const std::string& text) {
    Log::Info("新load出来的ad  ShowAD_Ok_AfterLoad()");
    ShowAd_Ok(text);
}

void VideoPopUP::ShowAd_Double(const std::string& text) {
    if (text == "0") {
        // Same early end as in ShowAd_Ok: the count jumps to the limit and the next tick restores
        // the button.
        timecount = kLoadWaitSeconds;
        return;
    }
    PlayRewardVideo([this] { AdSuccess_Double(); });
}

void VideoPopUP::ShowAd_Double_AfterLoad(const std::string& text) {
    Log::Info("新load出来的ad  ShowAd_Double_AfterLoad()");
    ShowAd_Double(text);
}

// The dialog stays open under the waiting cover, since the server's answer refills it. The advert
// value and currency are read from the class-wide fields at this moment.
void VideoPopUP::AdSuccess_Ok() {
    Finder().AdEvent("AcquireCoinsRewardButton", "", "AcquireCoinsReward", "Reward");
    ResetNoThanks();
    SetActiveServerRebackLoading(true);
    // Event id, scene, extra id and whether to preload another video all follow from the dialog's
    // position and the rebate goods id.
    const RewardRequest request = RewardRequestFor(s_video_position, RebateGoodsId());
    SendCoinReward(request.eventId, m_random, ad_value, ad_currency, request.extraId, request.scene);
    if (request.loadNextVideo) AdMgr::Instance().LoadAd();
}

// Unlike AdSuccess_Ok, the event and scene are fixed here whatever the position, the extra id is
// 0, and no further video is loaded.
void VideoPopUP::AdSuccess_Double() {
    Finder().FinderDesignEvent(s_video_position);
    ResetNoThanks();
    SetActiveServerRebackLoading(true);
    SendCoinReward(RewardEventId::incentive_ad, m_random, ad_value, ad_currency, 0, Scenes::interfaceSceneCoinRewardDoubleIncentiveAd);
}

void VideoPopUP::OnClick_NoThanks() {
    Log::Error("clockNoThanks");
    GameDataManager& data = GameDataManager::Instance();
    data.clickNoThanksTime.SetValue(data.clickNoThanksTime.Value() + 1);
    // The event is chosen before the rebate goods id is cleared, while the rebate state is still
    // as the user saw it.
    if (isWithdrawRebates()) Finder().FinderWithdrawRebateEvent("rebate_dialog_click", "nothanks");
    else Finder().FinderVideoDEvent("reward_dialog_click", style, "nothanks", maxcoin, 0);
    ClearRebateGoodsId();
    data.Compound_Reward_TimeInter.SetValue(StaticOnlineParams::intCompound_Reward_TimeInter());
    m_openvideopop = false;
    OnClose();
}

// Hands the stored answer to the success popup, then clears the shared figures. The answer is read
// after OnClose, so OnClose must leave m_jsonData in place; without it the popup would get a
// default PremData.
void VideoPopUP::OnClick_Collect() {
    Finder().FinderDesignEvent(s_video_position);
    ResetNoThanks();
    OnClose();
    const int rebateGoodsId = RebateGoodsId();
    // The popup gets its own copy, so resetting m_jsonData below does not touch what it shows.
    auto answer = std::make_shared<PremData>(m_jsonData.value_or(PremData{}));
    answer->isWithdrawRebate = rebateGoodsId > 0;
    if (rebateGoodsId > 0) {
        m_currAdSingle.queryGoods(Scenes::interfaceSceneQueryGoodsWithDrawRebatesSuccess);
        UserInfoManager::Instance().isCoinOrWithdrawQueryGoods = true;
    }
    PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(answer)});
    // These are the start figures of the next count, so zeroing them makes the next dialog count
    // up from nothing.
    m_RP_maxCoin = DecimalText();
    m_maxCoin = 0;
    m_jsonData.reset();
    ClearRebateGoodsId();
}

// Takes the undoubled reward: same hand-over as OnClick_Collect, but without the rebate mark,
// goods query or clearing of the goods id.
void VideoPopUP::OnClick_NoThankOnDouble() {
    Finder().FinderVideoDEvent("double_dialog_click", style, "click", m_maxCoin,
                               m_jsonData ? m_jsonData->double_times : 0);
    ResetNoThanks();
    Log::Info("点了double里边的nothanks     给奖励，并且关闭");
    OnClose();
    const auto answer = std::make_shared<PremData>(m_jsonData.value_or(PremData{}));
    PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(answer)});
    m_RP_maxCoin = DecimalText();
    m_maxCoin = 0;
    m_openvideopop = false;
    m_jsonData.reset();
}

// Claims without a video, so the random text, advert value and currency go out empty.
void VideoPopUP::OnClick_NewPlayer_FirstFree_Claim() {
    Log::Error("这个地方要好好看一看！！！");
    ResetNoThanks();
    Finder().AdEvent("AcquireCoinsRewardButtonno", "", "AcquireCoinsReward", "Reward");
    m_currAdSingle = VelquinCurrentcyAdSingle();
    SendCoinReward(RewardEventId::newer_gift, "", 0.0, "", 0, Scenes::interfaceSceneCoinRewardNoNeedSeeAdNewerGift);
    const bool newPlayer = s_video_position == kNewFlag;
    // Coins and style are read before closing, because the click event is sent only afterwards and
    // should describe the dialog as it was clicked.
    const int coin = newPlayer ? m_maxCoin : maxcoin;
    const std::string style_ = style;
    CloseWithReward();
    Finder().FinderVideoDEvent("reward_dialog_click", style_, newPlayer ? "newerFree" : "openAd", coin, 0);
}

} // namespace lumora
