#include "game/ui/UiComponents.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ui/HudComponents.h"
#include "game/ui/MainUIManager.h"

namespace lumora {
namespace {

using nlohmann::json;

// The named object of the template; none (with an error line when a name is given but absent).
Ref<Object> NamedObject(const json& p, const std::string_view key, const TemplateContext& context) {
    const std::string name = PropString(p, key);
    if (name.empty()) return nullptr;
    Object* found = context.Find(name);
    if (found == nullptr) Log::Error("MainUIManager: " + std::string(key) + " \"" + name + "\" is not in the template");
    return found;
}

void ConfigureMainUIManager(MainUIManager& ui, const json& p, const TemplateContext& context) {
    MainUIManager::Bindings bindings;
    bindings.scoreText = NamedObject(p, "scoreText", context);
    bindings.maxFruitNumberText = NamedObject(p, "maxFruitNumberText", context);
    bindings.durian = NamedObject(p, "durian", context);
    bindings.progressTrans = NamedObject(p, "progressTrans", context);
    bindings.tutorialCan = NamedObject(p, "tutorialCan", context);
    bindings.tutorial = NamedObject(p, "tutorial", context);
    ui.Bind(bindings);
}

} // namespace

void RegisterMainUIComponents() {
    ComponentRegistry::Register<MainUIManager>("MainUIManager", ConfigureMainUIManager);
    RegisterHudComponents();
}

} // namespace lumora
