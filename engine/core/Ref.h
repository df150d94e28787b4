#pragma once
// Safe reference to a scene object or component: reads as absent once the
// target's destruction has taken effect (end of the frame phase in which it
// was destroyed). Nothing outside the scene owns scene objects.
#include <memory>

namespace lumora {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT(google-explicit-constructor): reads like a null pointer
    template <typename U>
    Ref(const std::shared_ptr<U>& target) : m_Target(target) {} // NOLINT(google-explicit-constructor)
    template <typename U>
    Ref(const Ref<U>& other) : m_Target(other.Weak()) {} // NOLINT(google-explicit-constructor)
    Ref(T* target); // NOLINT(google-explicit-constructor): defined where T is complete

    [[nodiscard]] T* Get() const { return m_Target.expired() ? nullptr : m_Target.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !m_Target.expired(); }
    [[nodiscard]] const std::weak_ptr<T>& Weak() const { return m_Target; }
    void Reset() { m_Target.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::weak_ptr<T> m_Target;
};

template <typename T>
Ref<T>::Ref(T* target) {
    if (target != nullptr) m_Target = std::static_pointer_cast<T>(target->shared_from_this());
}

} // namespace lumora
