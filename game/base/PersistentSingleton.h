#pragma once
// A component that exists once for the whole run: Instance() answers the
// known one, else one found in the scene, else a new one on an object of its
// own, named T::kObjectName and kept across scene loads.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace lumora {

template <typename T>
class PersistentSingleton {
public:
    [[nodiscard]] static T& Instance() {
        if (T* known = Existing()) return *known;
        T* found = FindInScene();
        if (found == nullptr) {
            Object& host = Object::Create(std::string(T::kObjectName));
            Object::DontDestroyOnLoad(&host);
            found = &host.AddComponent<T>();
        }
        s_Instance = Ref<T>(found);
        return *found;
    }
    // The live instance, without creating one.
    [[nodiscard]] static T* Existing() {
        T* known = s_Instance.Get();
        return known != nullptr && !known->IsDestroyed() ? known : nullptr;
    }

private:
    static T* FindInScene() {
        if (!Scene::HasCurrent()) return nullptr;
        for (const auto& root : Scene::Current().Roots()) {
            if (root->IsDestroyed()) continue;
            if (T* found = root->template GetComponentInChildren<T>(); found != nullptr && !found->IsDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }

    static inline Ref<T> s_Instance;
};

} // namespace lumora
