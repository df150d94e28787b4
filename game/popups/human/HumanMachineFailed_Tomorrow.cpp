/*
 * Tells the player that rewards are over for the day and holds the chest meanwhile. Show leaves
 * the type in the static s_type, from which Awake picks the text before pausing the chest; OnClose
 * starts the chest again.
 */
#include "game/popups/human/HumanMachineFailed_Tomorrow.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/human/HumanChestWindow.h"

namespace lumora {

HumanMachineFailed_Tomorrow* HumanMachineFailed_Tomorrow::Show(const int type) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    Log::Info("HumanMachineFailed_Tomorrow");
    // Must be set before CreateView, since Awake chooses the text from it.
    s_type = type;
    HumanMachineFailed_Tomorrow* popup = CreateView(kResourcePath);
    // Events go out for types 2 and 1. The text is less strict: a value other than 2 shows the
    // limit message.
    if (type == 2) {
        FinderAndReyunEvent::Instance().FinderAbnormal("limit_dialog_show", "human");
        Log::Error("因为最后一次验证没通过");
    } else if (type == 1) {
        FinderAndReyunEvent::Instance().FinderAbnormal("limit_dialog_show", "limit");
        Log::Error("因为获奖超次数");
    }
    return popup;
}

void HumanMachineFailed_Tomorrow::RegisterKind() {
    PopKinds::Register(PopType::HumanMachineFailed_Tomorrow,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* { return Show(PopArgInt(args, 0).value_or(1)); }});
}

void HumanMachineFailed_Tomorrow::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    view::OnClick(view::Find<Object>(root, kClassName, "OK"), [this] { OnClose(); });
    // Why there is nothing more today: the limit, or the last check.
    view::SetLabel(DesText, Localization::Get(s_type == 2 ? "abnormal/TomorrowHuman" : "abnormal/TomorrowLimit"));
    // Here the chest waits in window02, the same type Restart sets, so closing leaves the window
    // type as it is.
    human_chest::Pause(EuBoxTimeType::window02);
}

void HumanMachineFailed_Tomorrow::OnClose() {
    // Keeps a second tap from restarting the chest's interval.
    if (ClosedAlready()) return;
    human_chest::Restart();
    Log::Info("OnClose");
    PopUp::OnClose();
}

void HumanMachineFailed_Tomorrow::OnDestroy() {
    // A newer popup may have registered itself by now; its instance must survive.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
