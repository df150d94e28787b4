#pragma once
// The class-wide half of a popup class T: the view's root, the live popup, the
// "already showing" test and the view's creation from its template.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace lumora {

template <typename T>
class PopUpClass {
public:
    // The view exists (and, when the class asks for it, is active). Logs the
    // view's name + " 弹窗已弹出" when it does.
    [[nodiscard]] static bool BoolPop(const bool requireActive = false, const bool logShown = true) {
        Object* view = s_popup.Get();
        const bool shown = view != nullptr && !view->IsDestroyed() && (!requireActive || view->ActiveInHierarchy());
        if (shown && logShown) Log::Info(view->Name() + " 弹窗已弹出");
        return shown;
    }

    // The refusal line of Show when the popup is already on screen.
    static void LogAlreadyShown() { Log::Info(std::string("已经弹出 ") + T::kClassName + " 了，不再弹出"); }

    // Creates the view from its template (scale 1) and answers its popup
    // component; nullptr and an error line when the template lacks one.
    static T* CreateView(const std::string_view path) {
        Object* view = Resources::Instantiate(path);
        if (view == nullptr) return nullptr;
        s_popup = Ref<Object>(view);
        T* popup = view->GetComponentInChildren<T>(true);
        if (popup == nullptr) {
            Log::Error(std::string(T::kClassName) + ": template " + std::string(path) + " has no popup component");
            Object::Destroy(view);
            s_popup.Reset();
        }
        return popup;
    }

    [[nodiscard]] static T* Instance() { return s_instance.Get(); }

protected:
    static void SetInstance(T* popup) { s_instance = Ref<T>(popup); }
    static void ClearInstance() { s_instance.Reset(); }

private:
    inline static Ref<Object> s_popup;
    inline static Ref<T> s_instance;
};

} // namespace lumora
