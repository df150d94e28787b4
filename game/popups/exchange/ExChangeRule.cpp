/*
 * Shows the localised exchange rules, sets itself as the class's live instance while it exists,
 * and ignores a close that comes after the first.
 */
#include "game/popups/exchange/ExChangeRule.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora {

ExChangeRule* ExChangeRule::Show() { return ShowPlainPopUp<ExChangeRule>(); }

void ExChangeRule::RegisterKind() { RegisterPlainPopKind<ExChangeRule>(PopType::ExChangeRule); }

void ExChangeRule::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    view::OnClick(view::Find<Object>(root, kClassName, "m_CloseButton"), [this] { OnClose(); });
    view::SetLabel(view::Find<Text>(root, kClassName, "DesText"), Localization::Get("slotslruleliulian"));
}

void ExChangeRule::OnClose() {
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
}

void ExChangeRule::OnDestroy() {
    // Another popup of this class may have become the instance before this one is destroyed;
    // clearing without the test would drop it.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
