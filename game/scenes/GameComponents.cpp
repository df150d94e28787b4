/*
 * Binds the type names used in templates to component classes, each with a function that receives
 * the component and its JSON properties. The links between game parts go in first, then whole
 * groups register through their own functions while single types are registered here directly. Of
 * those single types, Impression and BoxFrame read properties; the others ignore theirs.
 */
#include "game/scenes/GameComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/ad/AdComponents.h"
#include "game/analytics/Impression.h"
#include "game/art/FruitArt.h"
#include "game/fruit/FruitComponents.h"
#include "game/fruit/board/BoardComponents.h"
#include "game/fruit/special/SpecialComponents.h"
#include "game/popups/PopupComponents.h"
#include "game/scenes/BoxFrame.h"
#include "game/scenes/GameLinks.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/VelquinManager.h"
#include "game/sdk/SdkComponents.h"
#include "game/ui/UiComponents.h"
#include "game/userinfo/UserInfoManager.h"
#include "game/widgets/WidgetComponents.h"

namespace lumora {

void RegisterGameComponents() {
    using nlohmann::json;
    // The generic first parameter lets one empty reader serve unrelated component types.
    const auto none = [](auto&, const json&, const TemplateContext&) {};
    InstallGameLinks();
    RegisterFruitComponents();
    ComponentRegistry::Register<GameStart>("GameStart", none);
    RegisterBoardComponents();
    RegisterSpecialComponents();
    RegisterMainUIComponents();
    RegisterPopupComponents();
    RegisterSdkComponents();
    ComponentRegistry::Register<VelquinManager>("VelquinManager", none);
    ComponentRegistry::Register<Impression>("Impression", [](Impression& impression, const json& p,
                                                             const TemplateContext&) {
        impression.sort = PropString(p, "sort");
        impression.position = PropString(p, "position");
    });
    RegisterAdComponents();
    RegisterWidgetComponents();
    FruitArt::RegisterPainters();
    ComponentRegistry::Register<UserInfoManager>("UserInfoManager",
                                                 [](auto&, const nlohmann::json&, const TemplateContext&) {});
    ComponentRegistry::Register<BoxFrame>("BoxFrame", [](BoxFrame& frame, const nlohmann::json& p,
                                                         const TemplateContext&) {
        // The current value is passed as the fallback, so a template without "top" leaves the
        // member at its initial 0.0f.
        frame.top = PropFloat(p, "top", frame.top);
    });
}

} // namespace lumora
