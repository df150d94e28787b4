#include "game/fruit/special/SpecialComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/special/CollectionControl.h"
#include "game/fruit/special/Fragment.h"
#include "game/ui/guide/TutorialControl.h"
#include "game/ui/guide/TutorialHand.h"

namespace lumora {
namespace {

using json = nlohmann::json;

// A number for all three axes, or [x, y] / [x, y, z]; the fallback otherwise.
Vec3 PropVec3(const json& p, const char* key, const Vec3 fallback) {
    const auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (it->is_number()) {
        const float s = it->get<float>();
        return {s, s, s};
    }
    if (!it->is_array() || it->size() < 2) return fallback;
    const auto at = [&](const std::size_t i, const float d) {
        return i < it->size() && (*it)[i].is_number() ? (*it)[i].get<float>() : d;
    };
    return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}

// The named object: the owner's object itself or its first descendant of that
// name, else anywhere in the template (a fruit nested in a layout finds its
// own effect, not a sibling's); none, with an error line, when a name was
// given but is not there.
Ref<Object> PropObject(const json& p, const char* key, Object& own, const TemplateContext& context,
                       const std::string& owner) {
    const std::string name = PropString(p, key);
    if (name.empty()) return nullptr;
    Object* found = own.Name() == name ? &own : own.FindDescendant(name);
    if (found == nullptr) found = context.Find(name);
    if (found == nullptr) Log::Error(owner + ": " + key + " \"" + name + "\" is not in the template");
    return found;
}

void ConfigureCollectionControl(CollectionControl& c, const json& p, const TemplateContext& context) {
    c.effectObj = PropObject(p, "effectObj", c.GetObject(), context, "CollectionControl");
    c.timeToCentre = PropFloat(p, "timeToCentre", c.timeToCentre);
    c.timeCentreWait = PropFloat(p, "timeCentreWait", c.timeCentreWait);
    c.timeToCollect = PropFloat(p, "timeToCollect", c.timeToCollect);
    c.centre = PropVec3(p, "centre", c.centre);
    c.minScale = PropVec3(p, "minScale", c.minScale);
}

// Marks the fruit that a nested fruit template put on this node as frozen.
Component* FreezeNestedFruit(Object& object, const json& /*p*/, const TemplateContext& /*context*/) {
    Fruit* const fruit = object.GetComponent<Fruit>();
    if (fruit == nullptr) {
        Log::Error("FrozenFruit: " + object.Name() + " has no Fruit to freeze");
        return nullptr;
    }
    // Read by the fruit when it wakes, which locks its body.
    fruit->freeze = true;
    return fruit;
}

} // namespace

void RegisterSpecialComponents() {
    ComponentRegistry::Register<CollectionControl>("CollectionControl", ConfigureCollectionControl);
    ComponentRegistry::Register<special::Fragment>(
        "Fragment", [](special::Fragment&, const json&, const TemplateContext&) {});
    ComponentRegistry::Register("FrozenFruit", FreezeNestedFruit);
    ComponentRegistry::Register<TutorialControl>(
        "TutorialControl", [](TutorialControl& t, const json& p, const TemplateContext& context) {
            t.goBg = PropObject(p, "goBg", t.GetObject(), context, "TutorialControl");
            t.goTitle = PropObject(p, "goTitle", t.GetObject(), context, "TutorialControl");
        });
    ComponentRegistry::Register<TutorialHand>("TutorialHand", [](TutorialHand& h, const json& p, const TemplateContext&) {
        h.duration = PropFloat(p, "duration", h.duration);
        h.moveX = PropFloat(p, "moveX", h.moveX);
    });
}

} // namespace lumora
