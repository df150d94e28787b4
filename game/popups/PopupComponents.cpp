#include "game/popups/PopupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/popups/core/PopupView.h"

namespace lumora {

void RegisterPopupComponents() {
    ComponentRegistry::Register<PopupView>("PopupView", [](PopupView&, const nlohmann::json&, const TemplateContext&) {});
}

} // namespace lumora
