#pragma once
// Lookup of the board's process-wide components (audio, haptics, combo
// word): the known live one, else one found in the scene, else a new one
// from its template, else one built on an object of its own. The object is
// kept across scene loads.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace lumora {

template <typename T>
class ProcessComponent {
public:
    // `configure` runs on a component built in code, before it wakes.
    [[nodiscard]] static T& Get(Ref<T>& known, const std::string_view templatePath, const std::string_view objectName,
                                const std::function<void(T&)>& configure = {}) {
        if (T* live = known.Get(); live != nullptr && !live->IsDestroyed()) return *live;
        T* found = FindInScene();
        if (found == nullptr) found = FromTemplate(templatePath, objectName);
        if (found == nullptr) found = Build(objectName, configure);
        Object* root = &found->GetObject();
        while (root->Parent() != nullptr) root = root->Parent();
        Object::DontDestroyOnLoad(root);
        known = Ref<T>(found);
        return *found;
    }

private:
    static T* FindInScene() {
        if (!Scene::HasCurrent()) return nullptr;
        for (const auto& root : Scene::Current().Roots()) {
            if (root->IsDestroyed()) continue;
            if (T* found = root->template GetComponentInChildren<T>(true); found != nullptr && !found->IsDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }

    static T* FromTemplate(const std::string_view templatePath, const std::string_view objectName) {
        if (!Resources::HasTemplate(templatePath)) return nullptr;
        Object* object = Resources::Instantiate(templatePath);
        if (object == nullptr) return nullptr;
        if (T* component = object->template GetComponentInChildren<T>(true)) return component;
        Log::Error("template " + std::string(templatePath) + " has no " + std::string(objectName) +
                   " component; building one in code");
        Object::Destroy(object);
        return nullptr;
    }

    static T* Build(const std::string_view objectName, const std::function<void(T&)>& configure) {
        // Built inactive so that Awake sees the configured values.
        Object& host = Object::Create(std::string(objectName));
        host.SetActive(false);
        T& component = host.template AddComponent<T>();
        if (configure) configure(component);
        host.SetActive(true);
        return &component;
    }
};

} // namespace lumora
