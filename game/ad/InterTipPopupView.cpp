/*
 * Puts up a timed notice and runs one stored action when it ends. Show stores the action and
 * creates the view; the view's Start then runs the wait, the action and the removal.
 */
#include "game/ad/InterTipPopupView.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"

namespace lumora {

void InterTipPopupView::Show(std::function<void()> action) {
    s_closeAction = std::move(action);
    if (IsShowing()) return; // the notice on screen runs the new action when it closes
    Object* view = Resources::Instantiate(kResourcePath);
    InterTipPopupView* tip = view != nullptr ? view->GetComponentInChildren<InterTipPopupView>(true) : nullptr;
    if (tip == nullptr) {
        Log::Error(std::string("InterTipPopupView: no view at ") + kResourcePath);
        if (view != nullptr) Object::Destroy(view);
        // The stored action is emptied before it runs, so a Show called from inside it can store a
        // new one that is not wiped.
        if (auto run = std::exchange(s_closeAction, nullptr)) run();
        return;
    }
    s_instance = Ref<InterTipPopupView>(tip);
    Log::Info("InterTipPopupView Show .");
}

bool InterTipPopupView::IsShowing() {
    const InterTipPopupView* tip = s_instance.Get();
    return tip != nullptr && !tip->IsDestroyed();
}

void InterTipPopupView::Start() {
    Log::Info("InterTipPopupView Start .");
    // The component goes in as a parameter, which the coroutine frame copies; a capture would die
    // with the temporary lambda.
    StartRoutine([](InterTipPopupView* self) -> Routine {
        co_await WaitRealtime{kSeconds};
        if (auto run = std::exchange(s_closeAction, nullptr)) run();
        self->GetObject().SetActive(false);
        Object::Destroy(&self->GetObject());
    }(this));
}

} // namespace lumora
