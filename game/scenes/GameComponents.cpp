/*
 * Hands registration to the separate areas of the game, then adds UserInfoManager and BoxFrame
 * itself. It has to run before a template naming these types is instantiated, so PrepareForMatch
 * calls it before the match scene can be loaded.
 */
#include "game/scenes/GameComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ad/AdComponents.h"
#include "game/art/FruitArt.h"
#include "game/fruit/FruitComponents.h"
#include "game/fruit/board/BoardComponents.h"
#include "game/fruit/special/SpecialComponents.h"
#include "game/popups/PopupComponents.h"
#include "game/scenes/BoxFrame.h"
#include "game/sdk/SdkComponents.h"
#include "game/ui/UiComponents.h"
#include "game/userinfo/UserInfoManager.h"
#include "game/widgets/WidgetComponents.h"

namespace lumora {

void RegisterGameComponents() {
    RegisterFruitComponents();
    RegisterBoardComponents();
    RegisterSpecialComponents();
    RegisterMainUIComponents();
    RegisterPopupComponents();
    RegisterSdkComponents();
    RegisterAdComponents();
    RegisterWidgetComponents();
    FruitArt::RegisterPainters();
    // The empty function means no template property is read for this component.
    ComponentRegistry::Register<UserInfoManager>("UserInfoManager",
                                                 [](auto&, const nlohmann::json&, const TemplateContext&) {});
    ComponentRegistry::Register<BoxFrame>("BoxFrame", [](BoxFrame& frame, const nlohmann::json& p,
                                                         const TemplateContext&) {
        // The present value is the fallback, so a template without "top" keeps 0.
        frame.top = PropFloat(p, "top", frame.top);
    });
}

} // namespace lumora
