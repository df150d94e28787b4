#include "game/popups/exit/ExitSure.h"

#include "engine/core/Log.h"
#include "game/ad/VelquinAdManager.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

ExitSure* ExitSure::Show() { return ShowPlainPopUp<ExitSure>(); }

void ExitSure::RegisterKind() { RegisterPlainPopKind<ExitSure>(PopType::ExitSure); }

void ExitSure::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
}

void ExitSure::OnOK() {
    Log::Info("onclick");
    OnClose();
    VelquinUtils::QuitApp();
}

void ExitSure::OnClose() {
    // A second tap in the same frame must not close (and report) twice.
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
    if (VelquinAdManager* ads = VelquinAdManager::Existing()) ads->EscapeCountDown = false;
}

void ExitSure::OnDestroy() {
    if (Instance() == this) ClearInstance();
    // A view taken down with its scene was never closed: without this the
    // back key would never ask again.
    if (VelquinAdManager* ads = VelquinAdManager::Existing()) ads->EscapeCountDown = false;
}

} // namespace lumora
