/*
 * Ties the component type names used in templates to C++ types, each with a function that applies
 * the json properties to the component.
 */
#include "game/sdk/SdkComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/analytics/Impression.h"
#include "game/sdk/SdkSmallComponents.h"
#include "game/sdk/VelquinManager.h"

namespace lumora {

void RegisterSdkComponents() {
    using nlohmann::json;
    // The generic first parameter lets this one no-op serve the four component types that read no
    // properties.
    const auto none = [](auto&, const json&, const TemplateContext&) {};
    ComponentRegistry::Register<VelquinManager>("VelquinManager", none);
    ComponentRegistry::Register<AndroidHide>("AndroidHide", none);
    ComponentRegistry::Register<AndroidCNHide>("AndroidCNHide", none);
    ComponentRegistry::Register<DontDestroyScript>("DontDestroyScript", none);
    ComponentRegistry::Register<Impression>("Impression", [](Impression& impression, const json& p,
                                                             const TemplateContext&) {
        impression.sort = PropString(p, "sort");
        impression.position = PropString(p, "position");
    });
}

} // namespace lumora
