/*
 * Stands between the game and the advert interface: it checks network and readiness, then turns
 * the interface's statuses into audio changes, analytics events and answers to the caller. Init
 * has to run first, since it picks the interface; until then the ready checks answer false and
 * loads do nothing. A show uses an advert loaded earlier, and its end starts the next load. A
 * failed load is not repeated here; the Reload methods do that from small budgets. The callbacks
 * given to the interface hold a plain pointer to the manager, so it must outlive them.
 */
#include "game/ad/VelquinAdManager.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/ad/InterTipPopupView.h"
#include "game/ad/NativeAd.h"
#include "game/analytics/AdEventJson.h"
#include "game/analytics/VelquinADEvent.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/data/DataKeys.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/VelquinSDKAdapter.h"
#include "game/sdk/VelquinAdUnits.h"
#include "game/sdk/VelquinUtils.h"
#include "game/server/ServerAnswer.h"

namespace lumora {

namespace {

Ref<VelquinAdManager> s_Instance;

bool NetworkReachable() { return Services::NetworkReachable(); }

// Pause everything if the player switched sound off, else let it play.
void RestoreAudio() {
    // A setting that was never saved counts as sound on.
    if (Prefs::Plain().GetInt(DataKeys::AudioListeneropen, 1) != 1) {
        Audio::Backend().PauseAll();
    } else {
        Audio::Backend().ResumeAll();
    }
}

constexpr std::size_t Index(const VelquinVideoStatus status) { return static_cast<std::size_t>(status); }

} // namespace

// Looks up without creating. A reference can still lead to an object already marked as destroyed,
// so both conditions are tested; a null here makes Instance search or create again.
VelquinAdManager* VelquinAdManager::Existing() {
    VelquinAdManager* known = s_Instance.Get();
    return known != nullptr && !known->IsDestroyed() ? known : nullptr;
}

// Tries the remembered manager, then the trees of the current scene's roots, then a new object.
// The result is remembered, so the search is not repeated until that manager is destroyed.
VelquinAdManager& VelquinAdManager::Instance() {
    if (VelquinAdManager* known = Existing()) return *known;
    VelquinAdManager* found = nullptr;
    if (Scene::HasCurrent()) {
        for (const auto& root : Scene::Current().Roots()) {
            if (root->IsDestroyed()) continue;
            if (auto* candidate = root->GetComponentInChildren<VelquinAdManager>(true)) {
                found = candidate;
                break;
            }
        }
    }
    if (found != nullptr) {
        Log::Error("A [VelquinAdManager] object already exists in this scene - you should never have more than one per scene!");
    } else {
        Object& host = Object::Create(kObjectName);
        // The host survives scene changes, and with it the pointer that pending advert callbacks
        // hold.
        Object::DontDestroyOnLoad(&host);
        found = &host.AddComponent<VelquinAdManager>();
    }
    s_Instance = Ref<VelquinAdManager>(found);
    return *found;
}

void VelquinAdManager::Init() {
    Log::Info("!!!!init");
    if (m_initialized) return;
    // Set before the work starts, so a call that comes back into Init from any step below returns
    // at once.
    m_initialized = true;
    CountLaunchAndLoginDay();
    VelquinUtils::SaveFirstLoginTime();
    // The test interface is read only at this point; setting one after Init does not change a
    // manager that is already running.
    VelquinAds = s_TestAds != nullptr ? s_TestAds : &VelquinSDKAdapter::Instance();
    // Subscribed before the interface starts, so an answer raised during its Init call is not
    // missed.
    m_InitFinishToken = VelquinAdverManager::oninitFinishAction().Subscribe(
        [this](const std::string& json) { PreloadPacedInterstitial(json); });
    VelquinAds->Init();
    // The manager is passed as a parameter because parameters are copied into the coroutine's
    // frame. A capture would live in the temporary lambda, which is gone when the two-second wait
    // ends.
    StartRoutine([](VelquinAdManager* self) -> Routine {
        co_await WaitSeconds{2.0f};
        Log::Info("Velquin:初始化native");
        self->LoadNative(0.0f, 0.0f);
    }(this));
}

void VelquinAdManager::OnDestroy() {
    // Token 0 means Init never subscribed. Otherwise the event would keep a handler pointing at a
    // destroyed manager.
    if (m_InitFinishToken != 0) VelquinAdverManager::oninitFinishAction().Unsubscribe(m_InitFinishToken);
    m_InitFinishToken = 0;
}

void VelquinAdManager::PreloadPacedInterstitial(const std::string& initAnswer) {
    // The answer text serves only to detect an error; after a failed start or with the switch off,
    // nothing is loaded.
    if (IsErrorAnswer(initAnswer) || !VelquinUtils::On(StaticOnlineParams::Compound_Inter_Switch)) return;
    if (IsReadyIntersitial(VelquinAdUnits::Velquin_SDK_INTERID)) return;
    Log::Info("Velquin: preload the paced interstitial " + std::string(VelquinAdUnits::Velquin_SDK_INTERID));
    LoadInterstitial(VelquinAdUnits::Velquin_SDK_INTERID);
}

void VelquinAdManager::CountLaunchAndLoginDay() {
    IKeyValueStore& secure = Prefs::Secure();
    // Stored 3 becomes 4, and stored 4 is left alone, so 4 stands for four launches or more.
    if (const int launches = secure.GetInt(kLaunchCountKey, 0); launches <= 3) secure.SetInt(kLaunchCountKey, launches + 1);
    const int day = Clock::Local().dayOfYear;
    const std::string todayKey = std::to_string(day);
    Log::Info("todayKey : " + todayKey);
    // A second launch on the same day finds the mark and leaves, so the cross-day flag and the
    // login count change only at the day's first launch.
    if (secure.GetInt(todayKey, 0) != 0) return;
    Log::Info("今天为首次登陆");
    VelquinUtils::SetCrossTodayPopFlg(0);
    secure.SetInt(todayKey, 1);
    Log::Info("lastDay : " + std::to_string(day - 1));
    Log::Info("本地保存登陆天数+1");
    secure.SetInt(kLoginCountKey, secure.GetInt(kLoginCountKey, 0) + 1);
}

// ---- rewarded videos ------------------------------------------------------------------

void VelquinAdManager::LoadVideo() {
    Log::Info("Loadvideo");
    if (!NetworkReachable()) {
        Log::Info("Velquin: Don't load video for NetworkReachability.NotReachable");
        return;
    }
    if (Ads() == nullptr) return;
    Ads()->LoadVideo([this](const bool loaded) {
        if (loaded) {
            Log::Info("加载激励视频广告成功 ");
            // A successful load refills the budget that ReloadVideo spends. A failure leaves the
            // budget as it is and starts no new load.
            m_videoRetryTimes = RETRY_TIMES_COUNT;
        } else {
            Log::Info("已关闭重新加载");
        }
    });
}

bool VelquinAdManager::IsReadyVideo() const { return Ads() != nullptr && Ads()->IsReadyVideo(); }

// Either the interface plays the video and its statuses pass through OnVideoStatus, or the caller
// gets NOREADY or NONET before this returns and a load is requested for a later try.
void VelquinAdManager::ShowVideo(VideoCallback callback, const VelquinVideoPlace& place) {
    AdEventJson::Instance().videoShow = false;
    // Sent before the readiness check, so clicks that find no video are counted as well.
    VelquinAnalyticsManager::DesignEvent("Ad", "Click", place.ClickPlace);
    // Gives each status one use again; without this, statuses spent by the previous show would be
    // refused for this one.
    callbackFlg.fill(1);
    if (IsReadyVideo()) {
        Log::Info("IsReadyVideo");
        // The place is captured by copy because statuses may arrive after the caller's reference
        // has ended.
        Ads()->ShowVideo(place.ShowPlace, [this, place, callback = std::move(callback)](const VelquinVideoStatus status) {
            OnVideoStatus(status, place, callback);
        });
        return;
    }
    if (NetworkReachable()) {
        Log::Info("Velquin: Don't show Video for hasAdReady is NO");
        if (callback) callback(VelquinVideoStatus::NOREADY);
    } else {
        Log::Info("Velquin:  NetworkReachability.NotReachable");
        if (callback) callback(VelquinVideoStatus::NONET);
    }
    // Also reached when offline, where LoadVideo makes its own network check and only logs.
    LoadVideo();
}

// Works in three steps: refuse a status already spent, do the manager's own work for it, then tell
// the caller.
void VelquinAdManager::OnVideoStatus(const VelquinVideoStatus status, const VelquinVideoPlace& place,
                                     const VideoCallback& callback) {
    const std::size_t at = Index(status);
    // The range test comes first because the status is used as an array index. A repeated CLOSE
    // stops here, so it neither starts a second load nor reaches the caller.
    if (at >= callbackFlg.size() || callbackFlg[at] != 1) {
        Log::Error("VelquinVideo:禁止多次回调！" + std::string(ToString(status)));
        return;
    }
    callbackFlg[at] = 0;
    // After SUCCESS, a late CANCEL finds its flag at 0 and is dropped, and the reverse holds too.
    // FAIL and CLOSE keep their own flags and can still follow.
    if (status == VelquinVideoStatus::SUCCESS || status == VelquinVideoStatus::CANCEL) {
        // A show ends with one of the two, never both.
        callbackFlg[Index(VelquinVideoStatus::SUCCESS)] = 0;
        callbackFlg[Index(VelquinVideoStatus::CANCEL)] = 0;
    }
    switch (status) {
    case VelquinVideoStatus::SUCCESS:
    case VelquinVideoStatus::FAIL:
    case VelquinVideoStatus::CANCEL:
        // Undoes the pause made at SHOW. CLOSE restores again, which merely applies the same sound
        // setting a second time.
        RestoreAudio();
        Log::Info("VelquinVideoStatus." + std::string(ToString(status)));
        break;
    case VelquinVideoStatus::SHOW:
        Log::Info("VelquinVideoStatus.SHOW");
        VelquinAnalyticsManager::DesignEvent("Ad", "Show", place.ClickPlace);
        Audio::Backend().PauseAll();
        VelquinADEvent::Instance().ShowVideoEvent();
        break;
    case VelquinVideoStatus::CLOSE:
        Log::Info("VelquinVideoStatus.CLOSE");
        RestoreAudio();
        // Only CLOSE asks for the next video, so a show that reports both SUCCESS and CLOSE starts
        // one load, not two.
        LoadVideo();
        break;
    case VelquinVideoStatus::NONET:
    case VelquinVideoStatus::NOREADY: break;
    }
    // The caller comes last, when audio is already settled. It receives SHOW and CLOSE as well as
    // the outcome, so it has to tell statuses apart before granting anything.
    if (callback) callback(status);
}

// ---- interstitials --------------------------------------------------------------------

bool VelquinAdManager::IsReadyIntersitial(const std::string& interId) const {
    return Ads() != nullptr && Ads()->IsReadyIntersitial(interId);
}

// With an advert ready, it is shown directly or after the short notice. Otherwise the caller hears
// FAIL at once, and the two ready counters decide whether to load again.
void VelquinAdManager::ShowInterstitial(IntersitialCallback callback, const std::string& interId,
                                        const std::string& position) {
    AdEventJson::Instance().intersShow = false;
    Log::Info("Velquin: interId = " + interId);
    Log::Info("Velquin: Show Interstitial interId=" + interId);
    if (IsReadyIntersitial(interId)) {
        // Counted as soon as an advert is found ready, before the notice or the advert itself
        // appears.
        Prefs::Plain().SetInt(kShowInterCountKey, Prefs::Plain().GetInt(kShowInterCountKey, 0) + 1);
        if (VelquinUtils::On(StaticOnlineParams::InterTip)) {
            // Everything is captured by copy, since the notice closes after this call has
            // returned.
            InterTipPopupView::Show([this, callback = std::move(callback), interId, position] {
                ShowInterOnly(callback, interId, position);
            });
        } else {
            ShowInterOnly(std::move(callback), interId, position);
        }
        return;
    }
    if (callback) callback(VelquinIntersitialStatus::FAIL);
    const std::string state = " boolInterReady=" + std::to_string(boolInterReady) + "ReadyCheck=" +
                              std::to_string(boolInterReadyCheck);
    // With the flag at 1 and the counter at 2, two unready shows lower it to 1 and then 0 without
    // loading. The third sets it back to 2 and loads.
    if (boolInterReady == 1 && boolInterReadyCheck > 0) {
        // The last load succeeded and has not been used: give it two more tries.
        Log::Info("插屏isready=false ID= " + interId + " 没有重新加载 因为之前加载成功没有用过" + state);
        --boolInterReadyCheck;
        return;
    }
    Log::Info("插屏isready=false ID= " + interId + " 重新加载" + state);
    boolInterReadyCheck = 2;
    LoadInterstitial(interId);
}

void VelquinAdManager::ShowInterOnly(IntersitialCallback callback, const std::string& interId,
                                     const std::string& position) {
    // The loaded advert counts as used from here on, so an unready show after this one loads at
    // once instead of spending tries.
    boolInterReady = 0;
    Log::Info("插屏可以播放isready=true interId=" + interId);
    if (Ads() == nullptr) return;
    Ads()->ShowIntersitial(
        [this, callback = std::move(callback), interId, position](const VelquinIntersitialStatus status) {
            // SHOW is dealt with here and not passed on. Any other status is taken as the end of
            // the advert: audio is restored, the caller is told, and the same id is loaded again.
            if (status == VelquinIntersitialStatus::SHOW) {
                VelquinAnalyticsManager::DesignEvent("Ad", "InterShow", position);
                Audio::Backend().PauseAll();
                VelquinADEvent::Instance().ShowInterstitialEvent();
                return;
            }
            RestoreAudio();
            if (callback) callback(status);
            LoadInterstitial(interId);
        },
        interId);
}

void VelquinAdManager::LoadInterstitial(const std::string& interId) {
    if (!NetworkReachable()) {
        Log::Info("Velquin: Don't load interstitial for NetworkReachability.NotReachable");
        return;
    }
    if (Ads() == nullptr) return;
    Ads()->LoadInterstitial(
        [this, interId](const bool loaded) {
            if (loaded) {
                // One flag serves all interstitial ids: it records how the latest load to finish
                // turned out, while IsReadyIntersitial asks the interface about a particular id.
                boolInterReady = 1;
                Log::Info("加载插屏广告成功 id=" + interId);
                m_intersRetryTimes = RETRY_TIMES_COUNT;
            } else {
                // Clearing the flag lets the next unready ShowInterstitial load at once rather
                // than wait out its tries.
                boolInterReady = 0;
                Log::Info("加载插屏广告失败id=" + interId + " 已关闭重新加载：" + std::to_string(m_intersRetryTimes));
            }
        },
        interId);
}

// ---- native adverts -------------------------------------------------------------------

bool VelquinAdManager::IsReadyNative() const { return Ads() != nullptr && Ads()->IsReadyNative(); }

void VelquinAdManager::LoadNative(const float width, const float height) {
    Log::Info(" loadnative ");
    if (!NetworkReachable()) {
        Log::Info("Velquin: Don't load native for NetworkReachability.NotReachable");
        return;
    }
    // The result is ignored; ShowNative asks the interface for readiness when it needs it.
    if (Ads() != nullptr) Ads()->LoadNative([](bool) {}, width, height);
}

void VelquinAdManager::ShowNative(const float x, const float y, const float w, const float h) {
    if (!IsReadyNative()) {
        Log::Info("Velquin: native is ready = false ");
        return;
    }
    Log::Info("Velquin: native is ready = true,show native ");
    // No null check is needed, because IsReadyNative is true only when there is an interface.
    Ads()->ShowNative(x, y, w, h);
}

void VelquinAdManager::HideNative(const bool clean) {
    Log::Info("隐藏native");
    if (Ads() != nullptr) Ads()->RemoveNative(clean);
    // A clean removal ends here. Otherwise the next native advert is loaded at the current
    // placeholder's size, and without a placeholder nothing is loaded.
    if (clean) return;
    if (NativeAd* placeholder = NativeAd::Instance()) LoadNative(placeholder->GetWidth(), placeholder->GetHeight());
}

// ---- reloads, audio, banners ----------------------------------------------------------

void VelquinAdManager::ReloadVideo() {
    Log::Info("Velquin: ReLoadVideo, times : " + std::to_string(m_videoRetryTimes));
    // From a budget of 2, two calls load (2 to 1 to 0), the third only refills, and the fourth
    // loads again. A successful load in between refills it sooner.
    if (m_videoRetryTimes > 0) {
        --m_videoRetryTimes;
        LoadVideo();
    } else {
        m_videoRetryTimes = RETRY_TIMES_COUNT;
    }
}

void VelquinAdManager::ReloadInterstitial(const std::string& interId) {
    Log::Info("Velquin: ReLoadInterstitial, times:" + std::to_string(m_intersRetryTimes));
    // Follows the same cycle as ReloadVideo, but the budget is shared by all interstitial ids.
    if (m_intersRetryTimes > 0) {
        --m_intersRetryTimes;
        LoadInterstitial(interId);
    } else {
        m_intersRetryTimes = RETRY_TIMES_COUNT;
    }
}

void VelquinAdManager::ReloadNative(const float width, const float height) {
    Log::Info("Velquin: ReloadNative. times : " + std::to_string(m_nativeRetryTimes));
    // Successful native loads do not refill this budget; only the else branch does, so every third
    // call passes without loading.
    if (m_nativeRetryTimes > 0) {
        --m_nativeRetryTimes;
        LoadNative(width, height);
    } else {
        m_nativeRetryTimes = RETRY_TIMES_COUNT;
    }
}

void VelquinAdManager::StopGame() { Audio::Backend().PauseAll(); }
// Goes by the sound setting and does not simply resume, so a player who switched sound off stays
// in silence.
void VelquinAdManager::ContinueGame() { RestoreAudio(); }

// Clears the mark so that a later banner show can be reported; no banner is requested.
void VelquinAdManager::ShowBanner() { AdEventJson::Instance().bannerShow = false; }
void VelquinAdManager::HideBanner() { Log::Info("HideBanner"); }
void VelquinAdManager::RemoveBanner() { Log::Info("RemoveBanner"); }
void VelquinAdManager::ForceReloadBanner() { Log::Info("Velquin: ForceReloadBanner"); }

// ---- the back key ---------------------------------------------------------------------

void VelquinAdManager::Update() {
    if (!Input::KeyPressed(KeyCode::Escape)) return;
    Log::Info("EscapeCountDown");
    // While the flag is set, further presses only log, so confirmations do not pile up. Whatever
    // closes the popup must clear it, or the back key stops opening one.
    if (!EscapeCountDown) PopManager::Instance().Show(PopType::ExitSure, {});
    EscapeCountDown = true;
}

} // namespace lumora
