/*
 * Keeps one loading overlay for reuse: Show finds or creates it, activates it and reports it open,
 * and Hide reports it closed.
 */
#include "game/popups/core/PopLoadingView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/popups/core/PopKinds.h"

namespace lumora {

PopLoadingView* PopLoadingView::Show() {
    PopLoadingView* overlay = Instance();
    // A destroyed overlay cannot be activated again, so it is replaced like a missing one.
    if (overlay == nullptr || overlay->IsDestroyed()) overlay = CreateView(kResourcePath);
    if (overlay == nullptr) return nullptr;
    SetInstance(overlay);
    overlay->GetObject().SetActive(true);
    overlay->OnShow();
    return overlay;
}

void PopLoadingView::Hide() {
    PopLoadingView* overlay = Instance();
    if (overlay == nullptr) {
        Log::Error("PopLoadingView instance == null");
        return;
    }
    // Keeps a second Hide from running OnHide twice.
    if (!overlay->GetObject().ActiveSelf()) return; // hidden already
    overlay->OnHide();
}

void PopLoadingView::RegisterKind() {
    PopKinds::Register(PopType::PopLoadingView,
                       PopKind{[] { return IsShown(); }, [](const PopArgs&) -> PopUp* { return Show(); }});
}

void PopLoadingView::Awake() { SetInstance(this); }

void PopLoadingView::OnDestroy() {
    // An older overlay destroyed late must not clear the record of its successor.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
