#include "game/popups/PopupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/popups/PopupPictures.h"
#include "game/popups/core/PopupView.h"

namespace lumora {

void RegisterPopupComponents() {
    PopupPictures::Register();
    ComponentRegistry::Register<PopupView>("PopupView", [](PopupView&, const nlohmann::json&, const TemplateContext&) {});
}

} // namespace lumora
