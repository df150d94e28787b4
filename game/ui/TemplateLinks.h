#pragma once
// References from a HUD component to other elements of its template, by
// object name. A template builds a parent's components before its children
// exist, so the names are kept while the template is built and turned into
// references when the component wakes (Resolve), when the whole tree is there.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace lumora {

class TemplateLinks {
public:
    // field <- the component T of the object called name in root's tree (T = Object: the object).
    template <typename T>
    void Link(Object& root, std::string name, Ref<T>& field, std::string owner) {
        if (name.empty()) return;
        const Ref<Object> rootRef = &root;
        m_Links.emplace_back([rootRef, name = std::move(name), &field, owner = std::move(owner)] {
            Object* const top = rootRef.Get();
            Object* const found = top == nullptr ? nullptr : (top->Name() == name ? top : top->FindDescendant(name));
            if constexpr (std::is_same_v<T, Object>) {
                field = found;
            } else {
                field = found != nullptr ? found->GetComponent<T>() : nullptr;
            }
            if (!field) Log::Error(owner + ": \"" + name + "\" is not in the template or lacks its part");
        });
    }
    // Sets every linked field once; later calls do nothing.
    void Resolve() {
        const std::vector<std::function<void()>> links = std::move(m_Links);
        m_Links.clear();
        for (const auto& link : links) link();
    }

private:
    std::vector<std::function<void()>> m_Links;
};

} // namespace lumora
