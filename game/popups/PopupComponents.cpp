#include "game/popups/PopupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/popups/PopupPictures.h"
#include "game/popups/core/PopupView.h"
#include "game/popups/gameover/GameOverPopUp.h"

namespace lumora {

void RegisterPopupComponents() {
    PopupPictures::Register();
    const auto noProperties = [](auto&, const nlohmann::json&, const TemplateContext&) {};
    ComponentRegistry::Register<PopupView>("PopupView", noProperties);
    ComponentRegistry::Register<GameOverPopUp>("GameOverPopUp", noProperties);
    GameOverPopUp::RegisterKind();
}

} // namespace lumora
