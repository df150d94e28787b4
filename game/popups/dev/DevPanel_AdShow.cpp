/*
 * Wires a developer panel that requests a rewarded video or an interstitial from the ad manager
 * and prints the statuses that come back. Each request hands over a callback that formats the
 * status into its own label, so the two results don't overwrite each other.
 */
#include "game/popups/dev/DevPanel_AdShow.h"

#include "engine/locale/Localization.h"
#include "game/ad/VelquinAdManager.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/dev/DevPanelFrame.h"

namespace lumora {

DevPanel_AdShow* DevPanel_AdShow::Show() { return ShowPlainPopUp<DevPanel_AdShow>(); }

void DevPanel_AdShow::RegisterKind() { RegisterPlainPopKind<DevPanel_AdShow>(PopType::DevPanel_AdShow); }

void DevPanel_AdShow::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    devpanel::WireFrame(*this, root, kClassName);
    m_VideoStatus = view::Find<Text>(root, kClassName, "m_VideoStatus");
    m_InterStatus = view::Find<Text>(root, kClassName, "m_InterStatus");
    view::OnClick(view::Find<Object>(root, kClassName, "m_ShowVideo"), [this] { ShowVideo(); });
    view::OnClick(view::Find<Object>(root, kClassName, "m_ShowInter"), [this] { ShowInterstitial(); });
}

void DevPanel_AdShow::Write(const Ref<Text> label, const std::string_view status) {
    view::SetLabel(label, Localization::Format("DevPanel/Status", std::string(status)));
}

void DevPanel_AdShow::ShowVideo() {
    VelquinAdManager::Instance().ShowVideo(
        [label = m_VideoStatus](const VelquinVideoStatus status) { Write(label, ToString(status)); },
        VelquinVideoPlace::All(devpanel::kPlacement));
}

void DevPanel_AdShow::ShowInterstitial() {
    VelquinAdManager::Instance().ShowInterstitial(
        [label = m_InterStatus](const VelquinIntersitialStatus status) { Write(label, ToString(status)); },
        devpanel::kInterId, devpanel::kPlacement);
}

void DevPanel_AdShow::OnDestroy() {
    // Clears the slot only if it still points here, so a successor's registration survives.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
