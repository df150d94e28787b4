#pragma once
// Component types by name, so that templates (data files) can create and
// configure components. Each module registers its own types at start-up
// (see engine/bootstrap); the game registers its components the same way.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace lumora {

class Object;
class Component;

// What a configure function may ask while a template is being built.
class TemplateContext {
public:
    explicit TemplateContext(Object& root) : m_Root(root) {}
    [[nodiscard]] Object& Root() const { return m_Root; }
    // The template's root itself or its first descendant with this name.
    [[nodiscard]] Object* Find(std::string_view name) const;

private:
    Object& m_Root;
};

class ComponentRegistry {
public:
    // Adds the component to the object and applies the template's properties.
    using Factory = std::function<Component*(Object&, const nlohmann::json&, const TemplateContext&)>;

    static void Register(const std::string& type, Factory factory);
    [[nodiscard]] static bool Has(std::string_view type);
    // nullptr and an error line for an unknown type.
    static Component* Create(std::string_view type, Object& object, const nlohmann::json& properties,
                             const TemplateContext& context);

    // Register<T>("Fruit", [](T& c, const json& p, const TemplateContext& ctx) { ... }).
    template <typename T, typename Configure>
    static void Register(const std::string& type, Configure configure) {
        Register(type, [configure](Object& o, const nlohmann::json& p, const TemplateContext& ctx) -> Component* {
            T& component = o.AddComponent<T>();
            configure(component, p, ctx);
            return &component;
        });
    }

private:
    static std::map<std::string, Factory, std::less<>>& Factories();
};

// Small readers of template properties: the value, or the fallback when absent or of another type.
float PropFloat(const nlohmann::json& p, std::string_view key, float fallback);
int PropInt(const nlohmann::json& p, std::string_view key, int fallback);
bool PropBool(const nlohmann::json& p, std::string_view key, bool fallback);
std::string PropString(const nlohmann::json& p, std::string_view key, std::string fallback = {});

} // namespace lumora
