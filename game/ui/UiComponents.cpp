/*
 * Connects template names to HUD component types and fills those that have properties.
 * RegisterMainUIComponents stores each name with a configure function. For MainUIManager and
 * NotifyMgr, that function reads object names from the JSON, looks them up through the template
 * context and hands the references to the component. The other types registered directly here take
 * nothing from their properties, so their functions are empty.
 */
#include "game/ui/UiComponents.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ui/HudComponents.h"
#include "game/ui/MainHudPictures.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/NotifyMgr.h"
#include "game/ui/OpenMoneyShowUI.h"
#include "game/ui/PanelMask.h"
#include "game/ui/SlotAdButtonContrl.h"
#include "game/ui/StarMainUI.h"
#include "game/ui/ExchangeMainUI.h"
#include "game/ui/UIMgr.h"

namespace lumora {
namespace {

using nlohmann::json;

// The named object of the template; none (with an error line when a name is given but absent).
Ref<Object> NamedObject(const json& p, const std::string_view key, const TemplateContext& context) {
    const std::string name = PropString(p, key);
    // An empty name counts as an optional link left out, so it gives null without a log line; only
    // a name that finds nothing is logged.
    if (name.empty()) return nullptr;
    Object* found = context.Find(name);
    if (found == nullptr) Log::Error("HUD: " + std::string(key) + " \"" + name + "\" is not in the template");
    return found;
}

// The references are gathered into one Bindings value and handed over in a single Bind call. A
// failed lookup leaves its entry null and the rest are still bound, so one wrong name does not
// stop the configuration.
void ConfigureMainUIManager(MainUIManager& ui, const json& p, const TemplateContext& context) {
    MainUIManager::Bindings bindings;
    bindings.scoreText = NamedObject(p, "scoreText", context);
    bindings.maxFruitNumberText = NamedObject(p, "maxFruitNumberText", context);
    bindings.gaugeText = NamedObject(p, "gaugeText", context);
    bindings.progressText = NamedObject(p, "progressText", context);
    bindings.bubbleText = NamedObject(p, "bubbleText", context);
    bindings.bubbleGaugeText = NamedObject(p, "bubbleGaugeText", context);
    bindings.settingBtn = NamedObject(p, "settingBtn", context);
    bindings.getMoneyBtn = NamedObject(p, "getMoneyBtn", context);
    // The property key keeps the m_ prefix although the field has none; m_chestSlider below does
    // the same. Templates must use the prefixed spelling, or the entry is not read.
    bindings.chestButton = NamedObject(p, "m_chestButton", context);
    bindings.gaugeX = NamedObject(p, "gaugeX", context);
    bindings.bubbleGaugeX = NamedObject(p, "bubbleGaugeX", context);
    bindings.bubbleGauge = NamedObject(p, "bubbleGauge", context);
    bindings.chestSlider = NamedObject(p, "m_chestSlider", context);
    bindings.boxRock = NamedObject(p, "boxRock", context);
    bindings.durian = NamedObject(p, "durian", context);
    bindings.progressTrans = NamedObject(p, "progressTrans", context);
    bindings.tutorialCan = NamedObject(p, "tutorialCan", context);
    bindings.tutorial = NamedObject(p, "tutorial", context);
    bindings.firstAchievementGuide = NamedObject(p, "firstAchievementGuide", context);
    ui.Bind(bindings);
}

void ConfigureNotifyMgr(NotifyMgr& notify, const json& p, const TemplateContext& context) {
    notify.BindNotice(NamedObject(p, "noticeUI", context));
}

} // namespace

// The strings are the names templates use for these components, so changing one here means
// changing the templates too.
void RegisterMainUIComponents() {
    MainHudPictures::Register();
    // The generic first parameter lets this one lambda serve several component types; the lambdas
    // spelled out below do the same for a single type each.
    const auto noProperties = [](auto&, const json&, const TemplateContext&) {};
    ComponentRegistry::Register<MainUIManager>("MainUIManager", ConfigureMainUIManager);
    RegisterHudComponents();
    ComponentRegistry::Register<NotifyMgr>("NotifyMgr", ConfigureNotifyMgr);
    ComponentRegistry::Register<OpenMoneyShowUI>("OpenMoneyShowUI", noProperties);
    ComponentRegistry::Register<SlotAdButtonContrl>("SlotAdButtonContrl", [](SlotAdButtonContrl&, const json&, const TemplateContext&) {});
    ComponentRegistry::Register<ExchangeMainUI>("ExchangeMainUI", [](ExchangeMainUI&, const json&, const TemplateContext&) {});
    ComponentRegistry::Register<StarMainUI>("StarMainUI", [](StarMainUI&, const json&, const TemplateContext&) {});
    ComponentRegistry::Register<UIMgr>("UIMgr", noProperties);
    ComponentRegistry::Register<PanelMask>("PanelMask", noProperties);
}

} // namespace lumora
