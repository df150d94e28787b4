/*
 * Lets scenario scripts inspect the open popups and operate their controls. Most of the work
 * starts from TopPopupView, which matches the last name in the manager's list of open popups to a
 * live root object of the scene. The actions then find a named part below that view and press or
 * set it, while the probes report state as JSON. Reading an absent popup or slot machine is mostly
 * a normal result, whereas acting on one is an error unless the script line allows it.
 */
#include "app/scenario/PopupScenario.h"

#include <string>

#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataBool.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/slot/LuckTimeItem.h"
#include "game/popups/slot/LuckTimePopUP.h"

namespace lumora::app {

// Only the last open name is considered: if its view is missing, the popup beneath is not used
// instead.
Object* TopPopupView(std::string& error) {
    const PopManager* manager = PopManager::Existing();
    if (manager == nullptr || manager->PopNames().empty() || !Scene::HasCurrent()) {
        error = "no popup is open";
        return nullptr;
    }
    // The manager's names lack the prefix that TypeName carries, so it is added before comparing.
    const std::string top = std::string(kPopUpTypePrefix) + manager->PopNames().back();
    for (const auto& root : Scene::Current().Roots()) {
        // A destroyed or inactive root may still be listed in the scene, and it must not be taken
        // for the view on screen.
        if (root->IsDestroyed() || !root->ActiveSelf()) continue;
        const PopUp* popup = root->GetComponentInChildren<PopUp>();
        if (popup != nullptr && popup->TypeName() == top) return root.get();
    }
    error = "the top popup " + manager->PopNames().back() + " has no view on screen";
    return nullptr;
}

namespace {

// Finds the named part of the top popup and returns its T component. Null always comes with a
// reason in error, either from here or from TopPopupView.
template <typename T>
T* TopPopupPart(const nlohmann::json& line, std::string& error) {
    const auto name = line.find("name");
    if (name == line.end() || !name->is_string()) {
        error = "needs \"name\" (text)";
        return nullptr;
    }
    Object* view = TopPopupView(error);
    if (view == nullptr) return nullptr;
    Object* part = view->FindDescendant(name->get<std::string>());
    // An absent part, a hidden part and a part without a T all end as null and share one error
    // text.
    T* component = part != nullptr && part->ActiveInHierarchy() ? part->GetComponent<T>() : nullptr;
    if (component == nullptr) error = "the top popup has no " + name->get<std::string>() + " on screen";
    return component;
}

} // namespace

void RegisterPopupScenario(ScenarioRunner& runner) {
    runner.AddProbe("popups", [](const nlohmann::json&, nlohmann::json& value, std::string&) {
        // Both arrays are created first, so a script finds them empty, not absent, when no manager
        // exists yet.
        value = {{"open", nlohmann::json::array()}, {"parked", nlohmann::json::array()}};
        if (const PopManager* manager = PopManager::Existing()) {
            for (const std::string& name : manager->PopNames()) value["open"].push_back(name);
            for (const auto& [kind, entry] : manager->WaitPop()) {
                value["parked"].push_back({{"kind", PopTypeName(kind)}, {"blocker", PopTypeName(entry.popType)}});
            }
        }
        return true;
    });
    // The slot machine's reels (null while it is not open): strip position, speed, settled, smeared.
    runner.AddProbe("slot", [](const nlohmann::json&, nlohmann::json& value, std::string&) {
        // A closed machine is a valid answer, so the probe succeeds with null and the run goes on.
        const LuckTimePopUP* machine = LuckTimePopUP::Instance();
        if (machine == nullptr || machine->IsDestroyed()) {
            value = nullptr;
            return true;
        }
        value = {{"reels", nlohmann::json::array()},
                 {"answer", LuckTimePopUP::m_jsonData ? nlohmann::json(LuckTimePopUP::m_jsonData->reward) : nlohmann::json()}};
        // Empty references are skipped, so the array can be shorter than the machine's list and
        // later reels then move up in it.
        for (const Ref<LuckTimeItem>& reel : machine->luckTimeItems) {
            if (const LuckTimeItem* item = reel.Get()) {
                value["reels"].push_back({{"y", item->StripY()}, {"speed", item->Speed()}, {"stopped", item->m_stop},
                                          {"blurred", item->Blurred()}});
            }
        }
        return true;
    });
    runner.AddProbe("pop", [](const nlohmann::json&, nlohmann::json& value, std::string&) {
        value = {{"Pop", PopManager::Pop().Value()}, {"withdrawalMainPop", PopManager::withdrawalMainPop().Value()}};
        // The lookup's reason is dropped on purpose: with no popup open, the probe still succeeds
        // and reports just the two flags.
        std::string none;
        if (const Object* view = TopPopupView(none)) AddFormState(*view, value);
        return true;
    });
    runner.AddAction("button", LineFields{{StringField("name", true), BooleanField("if_present", false)}, {}},
                     [](const ScenarioLine& line, std::string& error) {
        Button* button = TopPopupPart<Button>(line.body, error);
        // A long scripted run cannot always know which popup is on top.
        if (button == nullptr && line.body.value("if_present", false)) {
            // Forgives every failure of the lookup: no popup open, or no such button on the top
            // one. The error is cleared because the action now reports success.
            error.clear();
            return true;
        }
        if (button == nullptr) return false;
        // Applies even with "if_present": a button that is on screen but disabled still stops the
        // run.
        if (!button->Interactable()) {
            error = "the button " + line.body["name"].get<std::string>() + " cannot be pressed now";
            return false;
        }
        button->OnClick().Invoke();
        return true;
    });
    // The screen canvases in the order they are drawn (later ones over earlier ones).
    runner.AddProbe("canvases", LineFields{{}, {}}, [](const nlohmann::json&, nlohmann::json& value, std::string& error) {
        if (!Scene::HasCurrent()) {
            error = "no scene";
            return false;
        }
        value = nlohmann::json::array();
        // The array keeps the registry's order, so a script can compare positions as well as the
        // "order" numbers.
        for (const Canvas* canvas : CanvasRegistry::RootCanvases(Scene::Current())) {
            value.push_back({{"name", canvas->GetObject().Name()}, {"order", canvas->SortingOrder()}});
        }
        return true;
    });
    // The named label of the top popup as shown; null while it is hidden.
    runner.AddProbe("popup_text", LineFields{{StringField("name", true)}, {}},
                    [](const nlohmann::json& line, nlohmann::json& value, std::string& error) {
        // Does not use TopPopupPart, since that treats a hidden part as an error, while here a
        // hidden label is a valid null.
        Object* view = TopPopupView(error);
        if (view == nullptr) return false;
        const std::string name = line["name"].get<std::string>();
        const Object* part = view->FindDescendant(name);
        const Text* text = part != nullptr ? part->GetComponent<Text>() : nullptr;
        if (text == nullptr) {
            error = "the top popup has no label " + name;
            return false;
        }
        // Null stands for hidden and an empty string for a visible label without text; a label
        // that does not exist has already failed above.
        value = part->ActiveInHierarchy() ? nlohmann::json(text->GetText()) : nlohmann::json();
        return true;
    });
    runner.AddAction("toggle", LineFields{{StringField("name", true), BooleanField("on", true)}, {}},
                     [](const ScenarioLine& line, std::string& error) {
        const auto on = line.body.find("on");
        if (on == line.body.end() || !on->is_boolean()) {
            error = "needs \"on\" (true or false)";
            return false;
        }
        Toggle* toggle = TopPopupPart<Toggle>(line.body, error);
        if (toggle == nullptr) return false;
        // Sets the given state instead of flipping it, so the line need not know how the switch
        // stood before.
        toggle->SetIsOn(on->get<bool>());
        return true;
    });
}

} // namespace lumora::app
