/*
 * Tells the component registry how to fill fruit components from template JSON. Each registered
 * function receives a newly made component and its properties; bad or absent values fall back to
 * defaults, so a template still loads.
 */
#include "game/fruit/FruitComponents.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitContrl.h"
#include "game/fruit/GuideFruit.h"

namespace lumora {

void RegisterFruitComponents() {
    ComponentRegistry::Register<Fruit>("Fruit", [](Fruit& fruit, const nlohmann::json& p, const TemplateContext&) {
        const std::string sizeName = PropString(p, "m_FruitSeriesType", "One_1");
        // The name must parse and also be a real fruit size, since the type later serves as an
        // array index. Otherwise the member keeps its initial One_1.
        if (const auto size = ParseFruitSeriesType(sizeName); size && IsFruitSize(*size)) {
            fruit.m_FruitSeriesType = *size;
        } else {
            Log::Error("Fruit: unknown m_FruitSeriesType \"" + sizeName + "\", using One_1");
        }
        // The badge child is built after this component; it is looked up when the fruit wakes.
        fruit.m_FragmentName = PropString(p, "m_Fragment");
        fruit.freeze = PropBool(p, "freeze", false);
    });
    ComponentRegistry::Register<FruitContrl>("FruitContrl",
                                             [](FruitContrl&, const nlohmann::json&, const TemplateContext&) {});
    ComponentRegistry::Register<GuideFruit>("GuideFruit", [](GuideFruit& guide, const nlohmann::json& p,
                                                             const TemplateContext&) {
        // Passes the component's own value as the fallback, so the default width is kept in one
        // place.
        guide.boxWidth = PropFloat(p, "boxWidth", guide.boxWidth);
    });
}

} // namespace lumora
