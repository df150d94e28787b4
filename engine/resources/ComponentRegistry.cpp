/*
 * Keeps one process-wide table from type names to factories and uses it to attach components to
 * objects while a template is built. Create looks up the name and hands the factory the object,
 * its JSON properties and a TemplateContext for finding other objects in the tree. The Prop
 * readers serve such factories: they fetch the value through Member and check its type before
 * converting it.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace lumora {

Object* TemplateContext::Find(const std::string_view name) const {
    if (m_Root.Name() == name) return &m_Root;
    return m_Root.FindDescendant(name);
}

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Factories() {
    // Built on first use, so registering also works from another file's static initialiser.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

// Registering a name again replaces its earlier factory.
void ComponentRegistry::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

bool ComponentRegistry::Has(const std::string_view type) { return Factories().find(type) != Factories().end(); }

Component* ComponentRegistry::Create(const std::string_view type, Object& object, const nlohmann::json& properties,
                                     const TemplateContext& context) {
    const auto it = Factories().find(type);
    if (it == Factories().end()) {
        Log::Error("template: unknown component type " + std::string(type) + " on " + object.Name());
        return nullptr;
    }
    return it->second(object, properties, context);
}

namespace {
// Null when p is not an object or lacks the key; otherwise the result points into p and must not
// outlive it.
const nlohmann::json* Member(const nlohmann::json& p, const std::string_view key) {
    if (!p.is_object()) return nullptr;
    const auto it = p.find(key);
    return it == p.end() ? nullptr : &*it;
}
} // namespace

float PropFloat(const nlohmann::json& p, const std::string_view key, const float fallback) {
    const auto* v = Member(p, key);
    return v != nullptr && v->is_number() ? v->get<float>() : fallback;
}

int PropInt(const nlohmann::json& p, const std::string_view key, const int fallback) {
    const auto* v = Member(p, key);
    // is_number also accepts fractions, and the conversion cuts them: 2.7 reads as 2.
    return v != nullptr && v->is_number() ? v->get<int>() : fallback;
}

bool PropBool(const nlohmann::json& p, const std::string_view key, const bool fallback) {
    const auto* v = Member(p, key);
    return v != nullptr && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string PropString(const nlohmann::json& p, const std::string_view key, std::string fallback) {
    const auto* v = Member(p, key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::move(fallback);
}

} // namespace lumora
