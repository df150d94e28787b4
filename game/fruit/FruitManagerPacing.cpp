// Merge rewards and interstitial pacing: after every merge, whether the merge
// chest's reward popup is due and whether an interstitial is; the interstitial
// after a number of declined rewards; the preloading of the adverts they need.
// Every threshold is an online parameter, read afresh at each decision.
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/ad/AdMgr.h"
#include "game/ad/VelquinAdManager.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/fruit/PacingMarks.h"
#include "game/popups/core/PopFlags.h"
#include "game/popups/core/PopManager.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/sdk/VelquinUtils.h"
#include "game/popups/core/PopupRecords.h"
#include "game/ui/MainUIManager.h"

namespace lumora {
namespace {

const char* TrueFalse(const bool value) { return value ? "True" : "False"; }

int OnlineInt(const VelquinOnlineParam& param) { return VelquinUtils::OnlineParametersIntByFirebase(param); }

// The stored chest time as whole Unix seconds; 0 (long ago) when it is not a number.
std::int64_t ParseUnixSeconds(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end ? value : 0;
}

// How full the merge chest is: seconds since it was last triggered over its interval.
float ChestFill(const std::int64_t now, const std::int64_t last, const int interval) {
    const float elapsed = last < now ? static_cast<float>(now - last) : 0.0f;
    // An interval of 0 fills the chest at once (as a float division would), never by 0/0.
    if (interval == 0) return elapsed > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return elapsed / static_cast<float>(interval);
}

// Clears the reward delay's flag however the routine ends (its host may go with a scene reload).
struct DelayFlagGuard {
    DelayFlagGuard() = default;
    DelayFlagGuard(const DelayFlagGuard&) = delete;
    DelayFlagGuard& operator=(const DelayFlagGuard&) = delete;
    ~DelayFlagGuard() { FruitManager::inDelayTime = false; }
};

bool UnlockPopupOpen() { return UnlockFruitMgr::Instance().isOpendUi; }

} // namespace

// ---- the merge reward ---------------------------------------------------------------

bool FruitManager::Reward() {
    if (UnlockPopupOpen()) {
        Log::Error("已经进入了解锁，就不进行XReward奖励核查了");
        return false;
    }
    loadAD();
    const int c = compoundTimes;
    const int x = OnlineInt(StaticOnlineParams::Compound_X_Reward);
    const bool due = c != 0 && PacingRemainder(c, x) == 0;
    const bool firstVideo = m_firstVideo.Value();
    if (due && firstVideo && !VelquinUtils::On(StaticOnlineParams::first_reward_bool_video)) {
        Log::Info("FruitManager:1reward");
        StartRewardDelay();
        return true;
    }
    Log::Info(std::string("FruitManager:compscount：") + TrueFalse(due) + " firstvideo：" + TrueFalse(firstVideo));
    Log::Info("FruitManager CompoundXReward: compoundTimes" + std::to_string(c));
    if (c >= 1) {
        compoundTimes = 0;
        Log::Info("FruitManager CompoundXReward:2reward");
        StartRewardDelay();
        return true;
    }
    return false;
}

void FruitManager::StartRewardDelay() {
    if (!m_Host) {
        Log::Error("FruitManager:host==null, the merge reward delay cannot run");
        return;
    }
    m_Host->StartRoutine(CompoundXRewardDelayTime());
}

void FruitManager::loadAD() {
    const int c = compoundTimes;
    const int x = OnlineInt(StaticOnlineParams::Compound_X_Reward);
    const std::int64_t m = PacingRemainder(c, x);
    const bool nextIsDue = static_cast<std::int64_t>(x) - m == 1;
    if (nextIsDue && !AdMgr::Instance().IsReadyAd()) {
        AdMgr::Instance().LoadAd();
        return;
    }
    Log::Info("FruitManager:adloadCount：" + std::to_string(m) + " adLoad：" + TrueFalse(nextIsDue) +
              " compoundTimes：" + std::to_string(c) + " Compound_X_Reward:" + std::to_string(x));
}

Routine FruitManager::CompoundXRewardDelayTime() {
    Log::Error(std::string("CompoundXRewardDelayTime():     ") + TrueFalse(inDelayTime));
    if (inDelayTime) {
        Log::Info("FruitManager:已开启携程：CompoundXRewardDelayTime");
        co_return;
    }
    Log::Error("FruitManager:CompoundXRewardDelayTime");
    inDelayTime = true;
    const DelayFlagGuard guard;
    const int delayMs = OnlineInt(StaticOnlineParams::Compound_X_Reward_Delay_Time);
    co_await WaitSeconds{static_cast<float>(delayMs) / 1000.0f};
    // The offer never opens under an interstitial; on the phone the game stands still meanwhile.
    if (s_interstitialOnScreen) co_await WaitUntil{[] { return !s_interstitialOnScreen; }};
    Log::Info(std::string("FruitManager: UnlockFruitMgr.Instance.isOpendUi: ") + TrueFalse(UnlockPopupOpen()));
    inDelayTime = false;
    if (UnlockPopupOpen()) co_return;
    GameDataManager& data = GameDataManager::Instance();
    const std::int64_t now = Clock::UnixSeconds();
    const std::int64_t last = ParseUnixSeconds(data.mainUIChestLastTriggerTime.Value());
    const float fill = ChestFill(now, last, data.Compound_Reward_TimeInter.Value());
    Log::Error("FruitManager percent: " + std::to_string(fill) + "        PopUpUI.VideoPopUP.firstVideo: " +
               TrueFalse(m_firstVideo.Value()));
    if (fill >= 1.0f && data.isShowReward) {
        if (MainUIManager* hud = MainUIManager::Current()) hud->StopTimer_CompoundSlider();
        Log::Info("FruitManager: show video pop up");
        ShowVideoPopUp("Compound");
    }
}

void FruitManager::ShowVideoPopUp(const std::string& position) {
    auto record = std::make_shared<VideoPopUpShowData>();
    record->video_position = position;
    PopManager::Instance().Show(PopType::VideoPopUP, {record});
}

// ---- the merge interstitial -------------------------------------------------------------

bool FruitManager::InterstitialBlocked() const {
    if (s_interstitialOnScreen) {
        Log::Info("FruitManager:插屏正在播放，不再弹出插屏");
        return true;
    }
    if (PopUp() || PopFlags::WithdrawalMainPop().Value()) {
        Log::Info("FruitManager:有弹窗打开，不弹出插屏");
        return true;
    }
    return false;
}

void FruitManager::Inter(const int n, const FruitSeriesType compoundFruitType) {
    if (!VelquinUtils::On(StaticOnlineParams::Compound_Inter_Switch)) {
        Log::Info("FruitManager:关闭主动弹出的插屏");
        return;
    }
    if (n < 2) return;
    if (!compoundInterTimerStarted) GameDataManager::Instance().StartRoutine(CompoundInterByTime());
    // A merge made while a popup or an advert is up waits for the next merge:
    // no counter or mark is spent on it.
    if (InterstitialBlocked()) return;
    const int size = static_cast<int>(compoundFruitType);
    const std::string sizeText = std::to_string(size);
    const bool firstInter = PacingMarks::FirstCompoundInter();
    if (firstInter && size >= OnlineInt(StaticOnlineParams::Compound_X_FirstInter)) {
        PacingMarks::SetFirstCompoundInter(false);
        ShowPacedInterstitial("Compound" + sizeText);
        PacingMarks::SetCurrentCompoundInterMax(size);
        return;
    }
    if (!firstInter) {
        if (PacingMarks::CurrentCompoundInterMax() < static_cast<int>(GameDataManager::Instance().maxFruitType)) {
            PacingMarks::SetCurrentCompoundInterMax(size);
            ShowPacedInterstitial("Compound_max_" + sizeText);
            return;
        }
        const int threshold = OnlineInt(StaticOnlineParams::Compound_X_789Inter);
        bool reset = false;
        for (const int counted : {7, 8, 9}) {
            if (PacingMarks::CompoundTime(counted) >= threshold) {
                PacingMarks::SetCompoundTime(counted, 0);
                reset = true;
            }
        }
        if (reset) {
            ShowPacedInterstitial("Compound_xTime_" + sizeText);
            return;
        }
    }
    if (couldShowCompoundInterByTime) {
        couldShowCompoundInterByTime = false;
        compoundInterTimerStarted = false;
        ShowPacedInterstitial("Compound_Time");
        GameDataManager::Instance().StartRoutine(CompoundInterByTime());
    }
}

Routine FruitManager::CompoundInterByTime() {
    compoundInterTimerStarted = true;
    couldShowCompoundInterByTime = false;
    co_await WaitSeconds{static_cast<float>(OnlineInt(StaticOnlineParams::Compound_Inter_ByTime))};
    couldShowCompoundInterByTime = true;
}

// ---- declined rewards ---------------------------------------------------------------------

void FruitManager::LoadInterAD() {
    const int c = GameDataManager::Instance().clickNoThanksTime.Value();
    const int n = OnlineInt(StaticOnlineParams::nothanks_inter_times);
    const std::int64_t m = PacingRemainder(c, n);
    const bool nextIsDue = static_cast<std::int64_t>(n) - m == 1;
    VelquinAdManager& ads = VelquinAdManager::Instance();
    if (nextIsDue && !ads.IsReadyIntersitial(kInterId)) {
        ads.LoadInterstitial(kInterId);
        return;
    }
    Log::Info("FruitManager:interloadCount" + std::to_string(m));
    Log::Info(std::string("FruitManager:interLoad") + TrueFalse(nextIsDue));
    Log::Info("FruitManager:clickNoThanksTime" + std::to_string(c));
    Log::Info("FruitManager:nothanks_inter_times" + std::to_string(n));
}

void FruitManager::ClickNoThanksTimeOnValueChanged(const int value) {
    LoadInterAD();
    const int n = OnlineInt(StaticOnlineParams::nothanks_inter_times);
    if (value == 0 || PacingRemainder(value, n) != 0) return;
    // The declining popup may still be closing: only another interstitial stops this one.
    if (s_interstitialOnScreen) {
        Log::Info("FruitManager:插屏正在播放，不再弹出插屏");
        return;
    }
    ShowPacedInterstitial("NoThanks");
}

void FruitManager::ResetPacingForTests() {
    compoundTimes = 0;
    inDelayTime = false;
    compoundInterTimerStarted = false;
    couldShowCompoundInterByTime = false;
    firstReward = true;
    s_interstitialOnScreen = false;
}

// ---- showing and the pause ------------------------------------------------------------------

void FruitManager::ShowPacedInterstitial(const std::string& position) {
    Log::Info("FruitManager:弹出插屏 position:" + position);
    StopAll();
    s_interstitialOnScreen = true;
    VelquinAdManager::Instance().ShowInterstitial(
        [](const VelquinIntersitialStatus status) { OnPacedInterstitialStatus(status); }, kInterId, position);
}

void FruitManager::OnPacedInterstitialStatus(const VelquinIntersitialStatus status) {
    if (status == VelquinIntersitialStatus::SHOW) return;
    s_interstitialOnScreen = false;
    // The match may have been reloaded while the advert was up: resume today's board.
    if (FruitManager* fruits = GameManager::Instance().M_FruitManager()) fruits->ResumeAfterInterstitial();
}

void FruitManager::ResumeAfterInterstitial() {
    if (PopUp() || PopFlags::WithdrawalMainPop().Value() || GameManager::Instance().GameOver()) {
        Log::Info("FruitManager:插屏结束，仍需暂停游戏");
        return;
    }
    // The popup that closed under the advert left its stopped spawn wait to this resume.
    ResumeSpawnWait();
    StartAll();
}

} // namespace lumora
