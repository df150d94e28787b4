#pragma once
// The shape every action popup of the exchange shares: opened with show, OK
// and close actions (refused, with the close action run, while one is up),
// a close button, an OK button and, where the view has one, a video or rule
// button. Closing runs the close action; OK runs the OK action.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora {

template <typename T>
class ExchangeActionPopUp : public PopUp, public PopUpClass<T> {
public:
    static T* Show(PopAction showCallBack, PopAction okCallBack, PopAction closeCallBack) {
        if (PopUpClass<T>::BoolPop()) {
            Log::Info(std::string("已经弹出 ") + T::kClassName + " 了，不再弹出");
            Run(closeCallBack);
            return nullptr;
        }
        Log::Info(std::string(T::kClassName) + " Open ");
        s_okCallBack = std::move(okCallBack);
        s_closeCallBack = std::move(closeCallBack);
        T* popup = PopUpClass<T>::CreateView(T::kResourcePath);
        Run(showCallBack);
        return popup;
    }
    static void RegisterKind(const PopType type) {
        PopKinds::Register(type, PopKind{[] { return PopUpClass<T>::BoolPop(); }, [](const PopArgs& args) -> PopUp* {
                                             return Show(PopArgAction(args, 0), PopArgAction(args, 1), PopArgAction(args, 2));
                                         }});
    }

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + T::kClassName; }

    void Awake() override {
        PopUp::Awake();
        PopUpClass<T>::SetInstance(static_cast<T*>(this));
        Object& root = GetObject();
        view::OnClick(view::Find<Object>(root, T::kClassName, "m_CloseButton"), [this] { NoThanks(); });
        view::OnClick(view::Find<Object>(root, T::kClassName, "m_OkButton"), [this] { OnOK(); });
        if (Object* video = root.FindDescendant("m_VideoButton")) {
            view::OnClick(Ref<Object>(video), [this] { OnVideo(); });
        }
        Fill();
    }
    void NoThanks() { OnClose(); }
    void OnClose() override {
        if (ClosedAlready()) return;
        PopUp::OnClose();
        Log::Info("OnClose");
        Run(s_closeCallBack);
    }
    virtual void OnOK() {
        Log::Info("OnOK");
        Run(s_okCallBack);
    }
    // The video (or rule) button; most do nothing.
    virtual void OnVideo() {}
    void OnDestroy() override {
        if (PopUpClass<T>::Instance() != this) return;
        s_okCallBack = {};
        s_closeCallBack = {};
        PopUpClass<T>::ClearInstance();
    }

protected:
    // Fills the view from the exchange records (after the buttons are wired).
    virtual void Fill() {}
    static void Run(const PopAction& action) {
        if (action) {
            const PopAction copy = action; // the action may open or close popups
            copy();
        }
    }
    inline static PopAction s_okCallBack;
    inline static PopAction s_closeCallBack;
};

} // namespace lumora
