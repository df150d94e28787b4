/*
 * Registers three component types for templates, each under its own class name.
 */
#include "game/sdk/SdkComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/sdk/SdkSmallComponents.h"

namespace lumora {

void RegisterSdkComponents() {
    using nlohmann::json;
    // Ignores the template's data; the generic first parameter lets one lambda serve all three
    // types.
    const auto none = [](auto&, const json&, const TemplateContext&) {};
    ComponentRegistry::Register<AndroidHide>("AndroidHide", none);
    ComponentRegistry::Register<AndroidCNHide>("AndroidCNHide", none);
    ComponentRegistry::Register<DontDestroyScript>("DontDestroyScript", none);
}

} // namespace lumora
