/*
 * Shows the failed-check popup and holds the reward chest while it is open. Show passes the type
 * through the static s_type, Awake copies it and pauses the chest, and OnClose sets the chest
 * running again. The support action runs as a delayed routine that closing cancels.
 */
#include "game/popups/human/HumanMachineFailed.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/human/HumanChestWindow.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

HumanMachineFailed* HumanMachineFailed::Show(const int type) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    Log::Info("HumanMachineFailed");
    // Set before the view is created, because Awake reads it.
    s_type = type;
    HumanMachineFailed* popup = CreateView(kResourcePath);
    if (popup == nullptr) return nullptr;
    // Types 1 and 0 each have a reason for the two events; with another type the popup still opens
    // but reports nothing.
    const char* reason = type == 1 ? "shumei" : type == 0 ? "human" : nullptr;
    if (reason != nullptr) {
        FinderAndReyunEvent::Instance().FinderAbnormal("ac_feedback", reason);
        Log::Error(type == 1 ? "打点 来自数美" : "打点 来自human");
        popup->showType = type;
        FinderAndReyunEvent::Instance().FinderAbnormal("abnormal_dialog_show", reason);
    }
    return popup;
}

void HumanMachineFailed::RegisterKind() {
    PopKinds::Register(PopType::HumanMachineFailed,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* { return Show(PopArgInt(args, 0).value_or(0)); }});
}

void HumanMachineFailed::Awake() {
    PopUp::Awake();
    SetInstance(this);
    showType = s_type;
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    view::OnClick(view::Find<Object>(root, kClassName, "OK"), [this] { OnClose(); });
    human_chest::Pause(EuBoxTimeType::window01);
}

void HumanMachineFailed::BtnSupport() {
    Log::Error("BtnSupport()");
    // A repeated tap restarts the half-second wait, so several quick taps end in a single toast.
    if (timerShowSupportToast.IsRunning()) StopRoutine(timerShowSupportToast);
    timerShowSupportToast = StartRoutine(SupportToast());
}

Routine HumanMachineFailed::SupportToast() {
    co_await WaitSeconds{kSupportToastSeconds};
    VelquinCurrentcyAdSingle().toast(Localization::Get("abnormal/submitToast"));
}

void HumanMachineFailed::OnClose() {
    // A second close would restart the chest's timer again.
    if (ClosedAlready()) return;
    human_chest::Restart();
    Log::Info("OnClose");
    // Stops a toast still waiting, so it does not appear after the popup has closed.
    if (timerShowSupportToast.IsRunning()) StopRoutine(timerShowSupportToast);
    PopUp::OnClose();
}

void HumanMachineFailed::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
