/*
 * Shows a popup with an OK and a close button and keeps the callbacks for both in statics until
 * the view goes. Both handlers close the popup first and run their callback last; OK opens the
 * slot popup in between. Opened through the manager, the popup has no callbacks.
 */
#include "game/popups/slot/PushResult.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora {
namespace {

void Run(const PopAction& action) {
    if (action) {
        // The parameter refers to a static that a new Show or OnDestroy may change during the
        // call; the copy keeps the running function alive.
        const PopAction copy = action; // the action may open or close popups
        copy();
    }
}

} // namespace

PushResult* PushResult::Show(PopAction show, PopAction ok, PopAction close) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    s_okCallBack = std::move(ok);
    s_closeCallBack = std::move(close);
    Run(show);
    return CreateView(kResourcePath);
}

void PushResult::RegisterKind() {
    // The manager passes its three callbacks as none.
    PopKinds::Register(PopType::PushResult,
                       PopKind{[] { return BoolPop(); }, [](const PopArgs&) -> PopUp* { return Show({}, {}, {}); }});
}

void PushResult::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    view::OnClick(view::Find<Object>(root, kClassName, "m_OkButton"), [this] { OnOK(); });
    view::OnClick(view::Find<Object>(root, kClassName, "m_CloseButton"), [this] { OnCloseButton(); });
}

void PushResult::OnCloseButton() {
    if (ClosedAlready()) return;
    OnClose();
    Run(s_closeCallBack);
}

void PushResult::OnOK() {
    if (ClosedAlready()) return;
    Log::Info("OnOK");
    OnClose();
    PopManager::Instance().ShowLuckTimePopUP(PushSlotType::pushslots);
    Run(s_okCallBack);
}

void PushResult::OnDestroy() {
    // A view that is no longer the current one must not clear the callbacks of its successor.
    if (Instance() != this) return;
    s_okCallBack = {};
    s_closeCallBack = {};
    ClearInstance();
}

} // namespace lumora
