#pragma once
// A named scene object: parent and children, activation, a 2D transform
// (position, rotation about z in degrees, scale) and components by type.
// The scene owns every object; game code holds Ref<Object> or plain pointers
// within one call.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumora {

class Component;
class Scene;
enum class ContactKind : unsigned;
struct Collision2D;

namespace detail {
// True when T still has Component's own (empty) hook: naming it gives a
// pointer to a member of Component. A hook T hides from here counts as its own.
template <typename T>
constexpr bool KeepsUpdateHook = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <typename T>
constexpr bool KeepsLateUpdateHook = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
template <typename T>
constexpr bool KeepsFixedUpdateHook = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
// Which frame hooks a type has of its own (FrameHook bits).
template <typename T>
constexpr unsigned FrameHooksOf = (KeepsUpdateHook<T> ? 0u : 1u) | (KeepsLateUpdateHook<T> ? 0u : 2u) |
                                  (KeepsFixedUpdateHook<T> ? 0u : 4u);
template <typename T>
constexpr bool KeepsEnterHook =
    requires { requires std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>; };
template <typename T>
constexpr bool KeepsStayHook =
    requires { requires std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>; };
template <typename T>
constexpr bool KeepsExitHook =
    requires { requires std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(const Collision2D&)>; };
template <typename T>
constexpr bool KeepsContactHooks = KeepsEnterHook<T> && KeepsStayHook<T> && KeepsExitHook<T>;
// Which contact reports a type has handlers of its own for (ContactKind bits).
template <typename T>
constexpr unsigned ContactKindsOf = (KeepsEnterHook<T> ? 0u : 1u) | (KeepsStayHook<T> ? 0u : 2u) |
                                    (KeepsExitHook<T> ? 0u : 4u);
} // namespace detail

class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Creation and destruction go through the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    // Destruction takes effect at the end of the current frame phase.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Global lookup of an active object by name (first in hierarchy order).
    static Object* Find(std::string_view name);
    // Keeps a root object across scene loads.
    static void DontDestroyOnLoad(Object* object);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] Scene& GetScene() const { return *m_Scene; }
    // The scene holding this object, or null for one in none.
    [[nodiscard]] Scene* ScenePtr() const { return m_Scene; }
    [[nodiscard]] bool IsDestroyed() const { return m_Destroyed; }

    // Hierarchy.
    [[nodiscard]] Object* Parent() const { return m_Parent; }
    void SetParent(Object* parent, bool worldPositionStays = false);
    [[nodiscard]] std::size_t ChildCount() const { return m_Children.size(); }
    [[nodiscard]] Object* Child(std::size_t index) const { return m_Children.at(index).get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<Object>>& Children() const { return m_Children; }
    // Direct child by name, or a path "a/b/c" of children.
    [[nodiscard]] Object* FindChild(std::string_view path) const;
    // First descendant (depth first, self excluded) with this name, active or not.
    [[nodiscard]] Object* FindDescendant(std::string_view name) const;
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    // Activation.
    [[nodiscard]] bool ActiveSelf() const { return m_ActiveSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Local transform.
    [[nodiscard]] Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position) {
        if (position != m_LocalPosition) TouchTransform();
        m_LocalPosition = position;
    }
    [[nodiscard]] float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) {
        if (degrees != m_LocalRotation) TouchTransform();
        m_LocalRotation = degrees;
    }
    [[nodiscard]] Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale) {
        if (scale != m_LocalScale) TouchScale();
        m_LocalScale = scale;
    }
    // World transform.
    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 position);
    [[nodiscard]] float Rotation() const;
    void SetRotation(float degrees);
    [[nodiscard]] Vec3 LossyScale() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    // One level of the world transform: a point of this object's own frame in
    // its parent's frame, and back. TransformPoint and InverseTransformPoint
    // apply these up the parents. Most objects neither turn nor scale, so that
    // case is a sum inline (the same values as the full form).
    [[nodiscard]] Vec3 LocalToParent(const Vec3 local) const {
        if (m_LocalRotation == 0.0f && m_LocalScale == Vec3{1.0f, 1.0f, 1.0f}) return local + m_LocalPosition;
        return TurnedToParent(local);
    }
    [[nodiscard]] Vec3 ParentToLocal(const Vec3 inParent) const {
        if (m_LocalRotation == 0.0f && m_LocalScale == Vec3{1.0f, 1.0f, 1.0f}) return inParent - m_LocalPosition;
        return TurnedToLocal(inParent);
    }

    // Transform change stamps. Every change of a local transform (or of the
    // parent) takes the next value of one process-wide clock, so a reader that
    // noted TransformClock() can tell, by walking only the parent chain,
    // whether the world transform may have changed since.
    [[nodiscard]] static std::uint64_t TransformClock() { return s_TransformClock; }
    [[nodiscard]] std::uint64_t TransformStamp() const { return m_TransformStamp; }
    // True when this object or an ancestor changed its transform after `clock`.
    [[nodiscard]] bool TransformChangedSince(const std::uint64_t clock) const {
        for (const Object* o = this; o != nullptr; o = o->m_Parent) {
            if (o->m_TransformStamp > clock) return true;
        }
        return false;
    }
    // True when the local scale of this object or an ancestor, or a parent,
    // changed after `clock`: the lossy scale depends on nothing else, so moves
    // and turns (a body's pose written back at every step) leave it be.
    [[nodiscard]] bool ScaleChangedSince(const std::uint64_t clock) const {
        for (const Object* o = this; o != nullptr; o = o->m_Parent) {
            if (o->m_ScaleStamp > clock) return true;
        }
        return false;
    }
    // The transform clock at the last change of any object's scale or parent:
    // ScaleChangedSince(clock) is false for every object while this is not
    // after `clock`.
    [[nodiscard]] static std::uint64_t ScaleClock() { return s_ScaleClock; }
    // Objects whose own transform the UI lays out report its changes, while
    // active in the hierarchy, to their scene (Scene::WatchedTransformVersion),
    // so that an unchanged UI is not walked.
    void SetTransformWatched(const bool watched) { m_TransformWatched = watched; }

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        component->m_FrameHooks = detail::FrameHooksOf<T>;
        component->m_ContactKinds = detail::ContactKindsOf<T>;
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Answers by type are remembered, misses included, until the object's
    // components change: a search costs a dynamic_cast per component, and the
    // frame loop, contact handlers and UI walks ask the same questions each frame.
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const TypeLookup& lookup : m_Lookups) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        return FindAndRemember<T>();
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : m_Children) {
            if (!includeInactive && !child->ActiveSelf()) continue;
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !IsComponentDestroyed(*c)) out.push_back(typed);
        }
        for (const auto& child : m_Children) {
            if (includeInactive || child->ActiveSelf()) child->GetComponentsInChildren(out, includeInactive);
        }
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return m_Components; }
    // The components whose types handle contact reports, in order of
    // attachment (destroyed ones too until removed): the contact reports visit
    // only these, not every component of the object.
    [[nodiscard]] const std::vector<Component*>& ContactListeners() const { return m_ContactListeners; }
    // Whether any of them handles the kind.
    [[nodiscard]] bool MayHearContact(const ContactKind kind) const {
        return (m_HeardContacts & static_cast<unsigned>(kind)) != 0;
    }

private:
    friend class Scene;
    // The search behind GetComponent, out of line: callers that ask at every
    // contact report need only the remembered answer inline.
    template <typename T>
    [[gnu::noinline]] T* FindAndRemember() const {
        const std::type_info* type = &typeid(T);
        T* found = nullptr;
        for (const auto& c : m_Components) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !IsComponentDestroyed(*c)) {
                found = typed;
                break;
            }
        }
        m_Lookups.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    void Attach(std::shared_ptr<Component> component);
    void RemoveComponent(const Component* component);
    static bool IsComponentDestroyed(const Component& component);
    // Called whenever a component is added, marked destroyed or removed.
    void ForgetLookups() const { m_Lookups.clear(); }
    // Inline: a body's pose written back at every step touches its object twice.
    void TouchTransform() {
        m_TransformStamp = ++s_TransformClock;
        if (m_TransformWatched) NoteWatchedTransform();
    }
    void NoteWatchedTransform();
    void TouchScale();
    [[nodiscard]] Vec3 TurnedToParent(Vec3 local) const;
    [[nodiscard]] Vec3 TurnedToLocal(Vec3 inParent) const;

    static std::uint64_t s_TransformClock;
    static std::uint64_t s_ScaleClock;

    struct TypeLookup {
        const std::type_info* type;
        void* found; // a T* for that type, or null
    };

    // Read for every body, collider and contact at every physics step, and by
    // every transform walk: kept together at the front, so that such a read
    // costs one or two cache lines of the object rather than four.
    Object* m_Parent = nullptr;
    std::uint64_t m_TransformStamp = 0;
    std::uint64_t m_ScaleStamp = 0; // the transform clock at the last change of the scale or the parent
    Vec3 m_LocalPosition{};
    float m_LocalRotation = 0.0f;
    unsigned m_HeardContacts = 0; // ContactKind bits handled by the contact listeners
    bool m_TransformWatched = false;
    bool m_ActiveSelf = true;
    bool m_Destroyed = false;
    bool m_Persistent = false;
    Vec3 m_LocalScale{1.0f, 1.0f, 1.0f};
    std::vector<Component*> m_ContactListeners;
    mutable std::vector<TypeLookup> m_Lookups;
    // The rest.
    std::string m_Name;
    Scene* m_Scene = nullptr;
    std::vector<std::shared_ptr<Object>> m_Children;
    std::vector<std::shared_ptr<Component>> m_Components;
};

} // namespace lumora
