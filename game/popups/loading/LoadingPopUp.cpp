/*
 * Covers the start of the game until the server has answered and the progress bar has run. Two SDK
 * events set loadfinsh and loadinfofinsh, the slider routine sets isCompletedSlider, and
 * CheckOnLoadCompleted closes the popup when it finds the three set. The end of the bar and a good
 * init answer both run that check. A failed answer, or none within loadTimeout, brings up the
 * reload group, whose button starts a new attempt. A push text that arrives meanwhile is kept and
 * acted on after closing.
 */
#include "game/popups/loading/LoadingPopUp.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ad/AdMgr.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/server/SDKInterfaceCallBackConst.h"
#include "game/server/ServerAnswer.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

LoadingPopUp* LoadingPopUp::Show() {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    return CreateView(kResourcePath);
}

void LoadingPopUp::RegisterKind() {
    PopKinds::Register(PopType::LoadingPopUp,
                       PopKind{[] { return BoolPop(); }, [](const PopArgs&) -> PopUp* { return Show(); }});
}

void LoadingPopUp::ShowToastNetError(const std::string& json, const std::string& interfaceName) {
    UserInfoManager::ReportNetError(json, interfaceName);
}

void LoadingPopUp::FindViewElements() {
    Object& root = GetObject();
    m_Slider = view::Find<Object>(root, kClassName, "m_Slider");
    m_SliderFill = view::Find<Image>(root, kClassName, "Fill");
    m_reload = view::Find<Object>(root, kClassName, "m_reload");
    m_LoadingText = view::Find<Object>(root, kClassName, "LoadingText");
    m_reloadBtn = view::Find<Object>(root, kClassName, "m_reloadBtn");
    m_toggle = view::Find<Toggle>(root, kClassName, "m_toggle");
    m_startset = view::Find<Object>(root, kClassName, "m_startset");
    m_startBtn = view::Find<Object>(root, kClassName, "m_startBtn");
}

void LoadingPopUp::Awake() {
    PopUp::Awake();
    SetInstance(this);
    FindViewElements();
    SetSlider(0.0f);
    // The event pointers and tokens are kept so that OnDestroy can unsubscribe from the same
    // events; the handlers capture this and must not outlive the popup.
    m_InitEvent = &VelquinAdverManager::oninitFinishAction();
    m_UserInfoEvent = &VelquinAdverManager::OnRefrahFinishAction();
    m_PushEvent = &VelquinAdverManager::OnPushFinishAction();
    m_InitToken = m_InitEvent->Subscribe([this](const std::string& json) { OnAppStart(json); });
    m_UserInfoToken = m_UserInfoEvent->Subscribe([this](const std::string& json) { LoadOnUserInfo(json); });
    m_PushToken = m_PushEvent->Subscribe([this](const std::string& json) { PushFinsh(json); });

    HideReload();
    view::SetActive(m_startset, true);
    // Stays 0 for as long as this popup lives; OnDestroy sets it to 1, also when the view goes
    // down with its scene.
    GameDataManager::Instance().loadFinish.SetValue(0);

    // With nothing stored the toggle counts as on.
    const bool toggleOn = Prefs::Secure().GetInt(kToggleMark, 1) == 1;
    if (Toggle* toggle = m_toggle.Get()) {
        // Set silently and before subscribing, so restoring the stored choice does not run
        // LoadToggle and write it back.
        toggle->SetIsOnWithoutNotify(toggleOn);
        toggle->OnValueChanged().Subscribe([this](const bool on) { LoadToggle(on); });
    }
    view::OnClick(m_startBtn, [this] { startOnclick(); });
    if (toggleOn) {
        ShowBar(true);
        view::SetActive(m_startset, false);
    } else {
        ShowBar(false);
    }
    SetStartInteractable(toggleOn);
    if (toggleOn) StartSlider();
    // After an earlier start the popup goes ahead by itself, provided the toggle is on;
    // startOnclick sets the bar back to 0 and replaces the slider routine begun above.
    if (Prefs::Secure().GetInt(kFirstStartMark, 0) > 0 && toggleOn) startOnclick();
    view::OnClick(m_reloadBtn, [this] { ReloadInit(); });
    StartAnswerGuard();
}

namespace {

std::string SecondsText(const float seconds) {
    char text[32];
    // "%g" drops trailing zeros: 15.0 gives "15" and 1.5 gives "1.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return text;
}

} // namespace

void LoadingPopUp::StartAnswerGuard() {
    // A retry gets its full waiting time; the earlier guard would otherwise fire in the middle of
    // the new attempt.
    if (m_AnswerGuard) StopRoutine(m_AnswerGuard);
    m_AnswerGuard = StartRoutine(AnswerGuard());
}

Routine LoadingPopUp::AnswerGuard() {
    co_await WaitSeconds{loadTimeout};
    // Nothing to do when both answers are in, or when a failed answer has already brought up the
    // reload group.
    if ((loadfinsh && loadinfofinsh) || ReloadShown()) co_return;
    Log::Error(std::string("LoadingPopUp: no ") + (loadfinsh ? "user record" : "init_Finish") + " within " +
               SecondsText(loadTimeout) + " s; the reload group is shown");
    ShowReload();
}

void LoadingPopUp::ShowReload() {
    // Stopped so that the bar's routine cannot go on to the completion check behind the reload
    // group.
    StopSlider();
    view::SetActive(m_reload, true);
    view::SetActive(m_LoadingText, false); // a failed start-up is not "Loading..."
}

void LoadingPopUp::HideReload() {
    view::SetActive(m_reload, false);
    view::SetActive(m_LoadingText, true);
}

void LoadingPopUp::OnDestroy() {
    GameDataManager::Instance().loadFinish.SetValue(1);
    if (m_InitEvent != nullptr) m_InitEvent->Unsubscribe(m_InitToken);
    if (m_UserInfoEvent != nullptr) m_UserInfoEvent->Unsubscribe(m_UserInfoToken);
    if (m_PushEvent != nullptr) m_PushEvent->Unsubscribe(m_PushToken);
    m_InitEvent = m_UserInfoEvent = m_PushEvent = nullptr;
    if (Instance() == this) ClearInstance();
}

void LoadingPopUp::SetSlider(const float value) {
    m_SliderValue = std::clamp(value, 0.0f, 1.0f);
    if (Image* fill = m_SliderFill.Get()) fill->SetFillAmount(m_SliderValue);
}

void LoadingPopUp::ShowBar(const bool shown) { view::SetActive(m_Slider, shown); }

void LoadingPopUp::SetStartInteractable(const bool on) {
    if (Object* button = m_startBtn.Get()) {
        if (auto* clickable = button->GetComponent<Button>()) clickable->SetInteractable(on);
    }
}

bool LoadingPopUp::ReloadShown() const {
    const Object* reload = m_reload.Get();
    return reload != nullptr && reload->ActiveSelf();
}

void LoadingPopUp::startOnclick() {
    SetSlider(0.0f);
    view::SetActive(m_startset, false);
    ShowBar(true);
    StartSlider();
    Prefs::Secure().SetInt(kFirstStartMark, 1);
}

void LoadingPopUp::LoadToggle(const bool on) {
    // Silent again: a notifying set could call back into this method.
    if (Toggle* toggle = m_toggle.Get()) toggle->SetIsOnWithoutNotify(on);
    Prefs::Secure().SetInt(kToggleMark, on ? 1 : 0);
    // Switching off takes the bar away and brings the start group back. Switching on just enables
    // the start button; the bar then waits for startOnclick.
    if (!on) {
        ShowBar(false);
        view::SetActive(m_startset, true);
        StopSlider();
    }
    SetStartInteractable(on);
}

void LoadingPopUp::StartSlider() {
    // Ends the previous run first, so two routines never move the bar at once.
    StopSlider();
    SetSlider(0.0f);
    m_SliderRoutine = StartRoutine(SliderAnimation());
}

void LoadingPopUp::StopSlider() {
    if (m_SliderRoutine) StopRoutine(m_SliderRoutine);
}

Routine LoadingPopUp::SliderAnimation() {
    // Linear in game time: 0 to 0.9, then 0.9 to 1.
    const float stops[] = {kBarFirstStop, 1.0f};
    const float durations[] = {duration_0to90, duration_90to100};
    for (int leg = 0; leg < 2; ++leg) {
        // Each leg starts where the last one ended, so the second runs from kBarFirstStop to 1.
        const float from = m_SliderValue;
        const float to = stops[leg];
        float spent = 0.0f;
        while (spent < durations[leg]) {
            co_await NextFrame{};
            spent += Time::DeltaTime();
            // With a leg of 2 s from 0 to 0.9, 0.5 s spent gives 0.9 x 0.25 = 0.225. The min keeps
            // a long frame from overshooting the stop; a leg of zero length skips the loop and
            // jumps to its stop.
            SetSlider(from + (to - from) * std::min(spent / durations[leg], 1.0f));
        }
        SetSlider(to);
        isCompletedSlider = true;
    }
    CheckOnLoadCompleted();
}

void LoadingPopUp::CheckOnLoadCompleted() {
    if (!loadfinsh) {
        Log::Error("还没加载完appStart");
        return;
    }
    if (!loadinfofinsh) {
        Log::Error("还没加载完");
        return;
    }
    if (!isCompletedSlider) return;
    // The check has more than one caller, and the steps below must run once.
    if (ClosedAlready()) return;
    Log::Error("进度条 appStart userInfo都走完了");
    // Closing comes before the push text, so a popup it opens is asked for after this one has
    // closed.
    OnClose();
    ApplyPushText();
    if (GameDataManager::Instance().OnlineEarningSwitch.Value()) AdMgr::Instance().LoadAd();
}

void LoadingPopUp::ApplyPushText() {
    // Two exact texts open something; other texts are ignored.
    if (pushjson.empty()) return;
    if (pushjson == "slots") {
        PopManager::Instance().Show(PopType::PushResult, {});
    } else if (pushjson == "pushslots") {
        PopManager::Instance().ShowLuckTimePopUP(PushSlotType::pushslots);
        FinderAndReyunEvent::Instance().FinderDesignEvent("APP_InfoEnter");
    }
}

void LoadingPopUp::OnAppStart(const std::string& json) {
    Log::Info("LoadFinsh" + json);
    if (IsErrorAnswer(json)) {
        // With the reload group up, this failure has already been dealt with, so a further error
        // is not reported again.
        if (ReloadShown()) return;
        ShowToastNetError(json, SDKInterfaceCallBackConst::init_Finish);
        ShowReload();
        return;
    }
    loadfinsh = true;
    // Runs after a good init answer only; an error has returned above.
    UserInfoManager::Instance().Init();
    CheckOnLoadCompleted();
}

void LoadingPopUp::LoadOnUserInfo(const std::string& json) {
    Log::Info("LoadOnUserInfo" + json);
    // A record that cannot be read is no user record either: the game would
    // start without balances.
    const bool failed = IsErrorAnswer(json) || !DecodeServerRecord<UseInfo>(json);
    if (failed) {
        if (ReloadShown()) return;
        ShowReload();
        return;
    }
    loadinfofinsh = true;
}

void LoadingPopUp::ReloadInit() {
    // Hidden first, because the answer handlers and the guard take a visible reload group as a
    // failure already handled and would ignore errors of the new attempt.
    HideReload();
    Log::Info("ReloadInit");
    SetSlider(0.0f);
    StartSlider();
    // The guard and the bar are running before init is called, so the new attempt is timed from
    // its start.
    StartAnswerGuard();
    m_currAdSingle.emplace();
    m_currAdSingle->init("", "0", "");
}

void LoadingPopUp::PushFinsh(const std::string& json) {
    Log::Info("PushFinsh" + json);
    // A later push text replaces an earlier one; ApplyPushText reads it after the popup closes.
    pushjson = json;
}

} // namespace lumora
