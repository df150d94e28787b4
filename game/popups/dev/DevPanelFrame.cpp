/*
 * Turns a tab press into closing the current developer panel and asking the manager for another,
 * and picks the localised word for an advert unit's state.
 */
#include "game/popups/dev/DevPanelFrame.h"

#include "engine/locale/Localization.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora::devpanel {

void WireFrame(PopUp& panel, Object& root, const char* owner) {
    view::OnClick(view::Find<Object>(root, owner, "m_CloseButton"), [&panel] { panel.OnClose(); });
    const struct {
        const char* button;
        PopType kind;
    } tabs[] = {
        {"m_TabLoading", PopType::DevPanel_AdLoading},
        {"m_TabShow", PopType::DevPanel_AdShow},
        {"m_TabNative", PopType::DevPanel_AdNative},
    };
    for (const auto& tab : tabs) {
        // Copied into the handler, because the local tabs array is gone by the time a button is
        // pressed.
        const PopType kind = tab.kind;
        view::OnClick(view::Find<Object>(root, owner, tab.button), [&panel, kind] {
            // Pressing the tab of the panel already open, for example "PopUpUI.DevPanel_AdShow",
            // leaves it as it is.
            if (panel.TypeName() == std::string(kPopUpTypePrefix) + PopTypeName(kind)) return;
            panel.OnClose();
            PopManager::Instance().Show(kind, {});
        });
    }
}

std::string ReadyText(const bool ready) { return Localization::Get(ready ? "DevPanel/Ready" : "DevPanel/NotReady"); }

} // namespace lumora::devpanel
