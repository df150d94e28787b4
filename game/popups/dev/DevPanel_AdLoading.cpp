/*
 * Lets a developer request video, interstitial and native adverts by button and see whether each
 * is ready. Awake finds the labels and wires the buttons, and Refresh fills the labels from the
 * advert manager, once at creation and again whenever Update runs.
 */
#include "game/popups/dev/DevPanel_AdLoading.h"

#include "game/ad/NativeAd.h"
#include "game/ad/VelquinAdManager.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/dev/DevPanelFrame.h"

namespace lumora {

DevPanel_AdLoading* DevPanel_AdLoading::Show() { return ShowPlainPopUp<DevPanel_AdLoading>(); }

void DevPanel_AdLoading::RegisterKind() { RegisterPlainPopKind<DevPanel_AdLoading>(PopType::DevPanel_AdLoading); }

void DevPanel_AdLoading::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    devpanel::WireFrame(*this, root, kClassName);
    m_VideoState = view::Find<Text>(root, kClassName, "m_VideoState");
    m_InterState = view::Find<Text>(root, kClassName, "m_InterState");
    m_NativeState = view::Find<Text>(root, kClassName, "m_NativeState");
    view::OnClick(view::Find<Object>(root, kClassName, "m_LoadVideo"), [] { VelquinAdManager::Instance().LoadVideo(); });
    view::OnClick(view::Find<Object>(root, kClassName, "m_LoadInter"),
                  [] { VelquinAdManager::Instance().LoadInterstitial(devpanel::kInterId); });
    view::OnClick(view::Find<Object>(root, kClassName, "m_LoadNative"), [] {
        // The size of the card on screen when one was measured, as a hide would.
        NativeAd* const card = NativeAd::Instance();
        // With no card the request goes out with a size of 0 by 0.
        VelquinAdManager::Instance().LoadNative(card != nullptr ? card->GetWidth() : 0.0f,
                                                card != nullptr ? card->GetHeight() : 0.0f);
    });
    Refresh();
}

void DevPanel_AdLoading::Update() { Refresh(); }

// Asks for the current state instead of waiting for a load to report back, so a label changes at
// the first Refresh after its unit does.
void DevPanel_AdLoading::Refresh() {
    const VelquinAdManager& ads = VelquinAdManager::Instance();
    view::SetLabel(m_VideoState, devpanel::ReadyText(ads.IsReadyVideo()));
    view::SetLabel(m_InterState, devpanel::ReadyText(ads.IsReadyIntersitial(devpanel::kInterId)));
    view::SetLabel(m_NativeState, devpanel::ReadyText(ads.IsReadyNative()));
}

void DevPanel_AdLoading::OnDestroy() {
    // If a newer panel has already set itself as the instance, the older one's destruction must
    // not clear it.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
