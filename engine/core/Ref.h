#pragma once
// Safe reference to a scene object or component: reads as absent once the
// target's destruction has taken effect (end of the frame phase in which it
// was destroyed). Nothing outside the scene owns scene objects. The target's
// address is kept beside the weak pointer: reading a live reference then costs
// one load of the use count, not a lock and release of a shared pointer (the
// frame reads fruits' bodies and colliders through references many times).
#include <memory>

namespace lumora {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT(google-explicit-constructor): reads like a null pointer
    template <typename U>
    Ref(const std::shared_ptr<U>& target) : m_Target(target), m_Raw(target.get()) {} // NOLINT(google-explicit-constructor)
    template <typename U>
    Ref(const Ref<U>& other) : m_Target(other.Weak()), m_Raw(other.Get()) {} // NOLINT(google-explicit-constructor)
    Ref(T* target); // NOLINT(google-explicit-constructor): defined where T is complete

    [[nodiscard]] T* Get() const { return m_Target.expired() ? nullptr : m_Raw; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !m_Target.expired(); }
    [[nodiscard]] const std::weak_ptr<T>& Weak() const { return m_Target; }
    void Reset() {
        m_Target.reset();
        m_Raw = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::weak_ptr<T> m_Target;
    T* m_Raw = nullptr; // the target's address while m_Target has not expired
};

template <typename T>
Ref<T>::Ref(T* target) {
    if (target == nullptr) return;
    m_Target = std::static_pointer_cast<T>(target->shared_from_this());
    m_Raw = target;
}

} // namespace lumora
