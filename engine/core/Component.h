#pragma once
// A behaviour attached to one scene object. Hooks run in the host engine's
// order: Awake (created), OnEnable, Start (before the first Update), Update,
// LateUpdate, FixedUpdate (fixed-rate step), OnDisable, OnDestroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lumora {

class Object;
class Scene;
struct Collision2D;

// The kinds of contact report, as bits of Component::ContactKinds().
enum class ContactKind : unsigned { Enter = 1u, Stay = 2u, Exit = 4u };
// The hooks the frame loop calls, as bits.
enum class FrameHook : unsigned { Update = 1u, LateUpdate = 2u, FixedUpdate = 4u };

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    [[nodiscard]] Object& GetObject() const { return *m_Object; }
    [[nodiscard]] Object* ObjectPtr() const { return m_Object; }
    [[nodiscard]] bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsDestroyed() const { return m_Destroyed; }
    // Convenience: the same as GetObject().GetComponent<T>().
    template <typename T>
    T* GetComponent() const;

    // Timed routines hosted by this component: they end when it is destroyed or
    // its object is deactivated, or through the handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics contact reports, delivered on the main loop after the step.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // False for types without Update, LateUpdate or FixedUpdate: the frame
    // loop then never visits them (asked once, when the component is added).
    [[nodiscard]] virtual bool WantsUpdate() const { return true; }
    // Whether the type has its own Update, LateUpdate or FixedUpdate, and its
    // own contact handlers (found when the component is added): the frame loop
    // and the contact reports pass by the others, and each phase visits only
    // the components with that hook of their own.
    [[nodiscard]] bool HasFrameHooks() const { return m_FrameHooks != 0; }
    [[nodiscard]] bool HasFrameHook(FrameHook hook) const { return (m_FrameHooks & static_cast<unsigned>(hook)) != 0; }
    [[nodiscard]] bool HasContactHooks() const { return m_ContactKinds != 0; }
    // Whether the type has its own handler for this kind: the contact reports
    // send each kind only to components that handle it.
    [[nodiscard]] bool HearsContact(ContactKind kind) const { return (m_ContactKinds & static_cast<unsigned>(kind)) != 0; }

private:
    friend class Object;
    friend class Scene;
    Object* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_Destroyed = false;
    unsigned m_FrameHooks = 7u; // every hook until AddComponent knows the type
    unsigned m_ContactKinds = 7u; // every kind until AddComponent knows the type
    std::vector<RoutineHandle> m_Routines;
};

} // namespace lumora

#include "engine/core/Object.h"

template <typename T>
T* lumora::Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}
