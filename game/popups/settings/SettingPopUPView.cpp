/*
 * Connects the settings dialog to the audio, vibration and online earning state. Awake reads the
 * stored states, puts them on the toggles, subscribes to changes and then applies both once. The
 * exchange rules button follows OnlineEarningSwitch for as long as the dialog lives. A native ad
 * is shown from Awake until OnClose.
 */
#include "game/popups/settings/SettingPopUPView.h"

#include "engine/core/Log.h"
#include "game/ad/AdMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/VibrationController.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

namespace {
std::string TrueFalse(const bool value) { return value ? "True" : "False"; }
} // namespace

SettingPopUPView* SettingPopUPView::Show() { return ShowPlainPopUp<SettingPopUPView>(); }

void SettingPopUPView::RegisterKind() { RegisterPlainPopKind<SettingPopUPView>(PopType::SettingPopUPView); }

void SettingPopUPView::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    m_CloseGameButton = view::Find<Object>(root, kClassName, "m_CloseGameButton");
    ShockToggle = view::Find<Toggle>(root, kClassName, "ShockToggle");
    MusicToggle = view::Find<Toggle>(root, kClassName, "MusicToggle");
    m_preButton = view::Find<Object>(root, kClassName, "m_preButton");
    m_userButton = view::Find<Object>(root, kClassName, "m_userButton");
    m_slotsButton = view::Find<Object>(root, kClassName, "m_slotsButton");
    view::OnClick(m_CloseGameButton, [this] { OnClose(); });
    view::OnClick(m_preButton, [] { VelquinUtils::OpenPrivacyURL(); });
    view::OnClick(m_userButton, [] { VelquinUtils::OpenUserAgreementURL(); });
    view::OnClick(m_slotsButton, [] { PopManager::Instance().Show(PopType::ExChangeRule, {}); });

    // Both states are read before any handler runs, because the handlers write to the same
    // managers.
    const bool music = AudioManager::AudioListeneropen() == 1;
    const bool shock = VibrationController::VibrationsEnabled();
    if (Toggle* toggle = ShockToggle.Get()) {
        // The stored state is set silently and before subscribing, so that filling in the toggle
        // does not count as a change by the player.
        toggle->SetIsOnWithoutNotify(shock);
        toggle->OnValueChanged().Subscribe([this](const bool on) { ShockOnChanged(on); });
    }
    if (Toggle* toggle = MusicToggle.Get()) {
        toggle->SetIsOnWithoutNotify(music);
        toggle->OnValueChanged().Subscribe([this](const bool on) { MusicOnChanged(on); });
    }
    // The silent setting above runs no handler, so both states are applied here by hand. This
    // happens even when a toggle was not found.
    ShockOnChanged(shock);
    MusicOnChanged(music);
    Log::Info("ShockToggle " + TrueFalse(shock));
    Log::Info("AudioListeneropen " + TrueFalse(music));

    DataBool& earning = GameDataManager::Instance().OnlineEarningSwitch;
    // The callback holds a plain this, so the token is kept for OnDestroy to end the subscription
    // before the popup is gone.
    m_SwitchToken = earning.OnValueChanged.Subscribe([this](const bool on) { ApplyOnlineEarning(on); });
    ApplyOnlineEarning(earning.Value());
    AdMgr::Instance().ShowNativeAd();
}

void SettingPopUPView::ApplyOnlineEarning(const bool on) { view::SetActive(m_slotsButton, on); }

void SettingPopUPView::ShockOnChanged(const bool on) {
    Log::Info("ShockOnChanged:" + TrueFalse(on));
    VibrationController::Instance().toggleVibrations(on);
}

void SettingPopUPView::MusicOnChanged(const bool on) {
    Log::Info("MusicOnChanged:" + TrueFalse(on));
    if (on) {
        AudioManager::Instance().StartMusic();
    } else {
        AudioManager::Instance().StopMusic();
    }
}

void SettingPopUPView::OnClose() {
    // A second close must not run the base close or hide the native ad again.
    if (ClosedAlready()) return;
    PopUp::OnClose();
    AdMgr::Instance().HideNativeAd();
}

void SettingPopUPView::OnDestroy() {
    // A token of 0 means Awake never subscribed. Resetting it below makes a repeated call
    // harmless.
    if (m_SwitchToken != 0) GameDataManager::Instance().OnlineEarningSwitch.OnValueChanged.Unsubscribe(m_SwitchToken);
    m_SwitchToken = 0;
    // Only the popup recorded as the instance may clear the record, so a newer one keeps its
    // place.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
