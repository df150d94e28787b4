#pragma once
// What a tween lives with: once a linked scene object or component is
// destroyed (or gone), the tween ends quietly, without its callbacks.
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace lumora::detail {

class TweenLink {
public:
    TweenLink() = default;
    explicit TweenLink(const Object& object)
        : m_Life(std::static_pointer_cast<const void>(object.shared_from_this())), m_Object(&object) {}
    explicit TweenLink(const Component& component)
        : m_Life(std::static_pointer_cast<const void>(component.shared_from_this())), m_Component(&component) {}

    // Any type that is an Object or a Component.
    template <typename T>
    static TweenLink Of(const T& thing) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return TweenLink(static_cast<const Component&>(thing));
        } else {
            static_assert(std::is_base_of_v<Object, T>, "a tween links to a scene object or a component");
            return TweenLink(static_cast<const Object&>(thing));
        }
    }

    [[nodiscard]] bool Alive() const {
        if (m_Life.expired()) return false;
        if (m_Object != nullptr) return !m_Object->IsDestroyed();
        if (m_Component != nullptr) {
            const Object* owner = m_Component->ObjectPtr();
            return !m_Component->IsDestroyed() && (owner == nullptr || !owner->IsDestroyed());
        }
        return true;
    }

private:
    std::weak_ptr<const void> m_Life;
    const Object* m_Object = nullptr;       // read only while m_Life holds
    const Component* m_Component = nullptr; // read only while m_Life holds
};

} // namespace lumora::detail
