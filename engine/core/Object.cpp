/*
 * Implements a scene object's place in the tree, its transform and its component list. World
 * values are not stored but worked out on demand by walking up the parents, while changes to local
 * values advance a clock shared by all objects, so that readers can detect them. Creation,
 * destruction, reparenting and sibling moves are handed to the scene.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace lumora {
namespace {

// Positive angles turn x towards y: (1, 0) by 90 degrees becomes about (0, 1). Zero returns early,
// which skips the trigonometry.
Vec3 RotateZ(const Vec3 p, const float degrees) {
    if (degrees == 0.0f) return p;
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale flattens its axis, so the original coordinate is lost; 0 stands in for it and keeps
// infinities and NaN out of later transforms.
float SafeDiv(const float a, const float b) { return b == 0.0f ? 0.0f : a / b; }

constexpr Vec3 kUnitScale{1.0f, 1.0f, 1.0f};

} // namespace

Object::Object(std::string name) : m_Name(std::move(name)) {}
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) { return Scene::Current().CreateObject(std::move(name), parent); }
void Object::Destroy(Object* object) {
    if (object != nullptr) object->GetScene().Destroy(object);
}
void Object::Destroy(Component* component) {
    if (component != nullptr && component->ObjectPtr() != nullptr) component->GetObject().GetScene().Destroy(component);
}
Object* Object::Find(const std::string_view name) { return Scene::Current().Find(name); }
void Object::DontDestroyOnLoad(Object* object) {
    if (object != nullptr) object->GetScene().KeepAcrossLoads(object);
}

bool Object::IsComponentDestroyed(const Component& component) { return component.IsDestroyed(); }

// The object must already be in a scene, since m_Scene is used unchecked. The reference is taken
// before the move empties the pointer, and lookups are forgotten before OnAttached, so a search
// made from there can find the new component.
void Object::Attach(std::shared_ptr<Component> component) {
    component->m_Object = this;
    Component& ref = *component;
    m_Components.push_back(std::move(component));
    if (ref.HasContactHooks()) {
        m_ContactListeners.push_back(&ref);
        m_HeardContacts |= ref.m_ContactKinds;
    }
    ForgetLookups();
    m_Scene->OnAttached(ref);
}

void Object::RemoveComponent(const Component* component) {
    std::erase_if(m_Components, [component](const auto& p) { return p.get() == component; });
    // The erase above may have freed the component, so only its address is compared here. The mask
    // is rebuilt from the remaining listeners because another one may handle the same kind.
    if (std::erase(m_ContactListeners, component) > 0) {
        m_HeardContacts = 0;
        for (const Component* listener : m_ContactListeners) m_HeardContacts |= listener->m_ContactKinds;
    }
    ForgetLookups();
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->m_Parent) {
        if (!o->m_ActiveSelf) return false;
    }
    return true;
}

void Object::SetActive(const bool active) {
    if (m_ActiveSelf == active) return;
    // Read before the flag changes, as the scene is told the earlier state. Under an inactive
    // ancestor it is false both before and after.
    const bool wasActive = ActiveInHierarchy();
    m_ActiveSelf = active;
    if (m_Scene != nullptr) m_Scene->OnActivationChanged(*this, wasActive);
}

// Follows the first live child matching each part and does not go back to try a namesake. An empty
// path returns this object, and "a/" finds the same child as "a".
Object* Object::FindChild(const std::string_view path) const {
    const Object* current = this;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        const Object* next = nullptr;
        for (const auto& child : current->m_Children) {
            if (!child->m_Destroyed && child->m_Name == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Object*>(current);
}

// A child is tested before its own subtree, and that subtree before the next sibling. A destroyed
// child hides everything below it.
Object* Object::FindDescendant(const std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Destroyed) continue;
        if (child->m_Name == name) return child.get();
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent, const bool worldPositionStays) { m_Scene->Reparent(*this, parent, worldPositionStays); }

std::size_t Object::SiblingIndex() const {
    const auto& list = m_Parent != nullptr ? m_Parent->m_Children : m_Scene->Roots();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void Object::SetSiblingIndex(const std::size_t index) { m_Scene->MoveSibling(*this, index); }
void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// A unit scale leaves every value as it is, multiplied or divided by; most
// objects have one, and a body's pose goes through its parents at every step.
Vec3 Object::TurnedToParent(const Vec3 local) const {
    // Scale, then turn, then move: with scale 2, rotation 90 and position (5, 0), the point (1, 0)
    // becomes (2, 0), (0, 2) and finally (5, 2).
    const Vec3 scaled = m_LocalScale == kUnitScale
                            ? local
                            : Vec3{local.x * m_LocalScale.x, local.y * m_LocalScale.y, local.z * m_LocalScale.z};
    return RotateZ(scaled, m_LocalRotation) + m_LocalPosition;
}

// Undoes TurnedToParent in reverse order: move, turn, scale.
Vec3 Object::TurnedToLocal(const Vec3 inParent) const {
    const Vec3 unrotated = RotateZ(inParent - m_LocalPosition, -m_LocalRotation);
    if (m_LocalScale == kUnitScale) return unrotated;
    return {SafeDiv(unrotated.x, m_LocalScale.x), SafeDiv(unrotated.y, m_LocalScale.y),
            SafeDiv(unrotated.z, m_LocalScale.z)};
}

Vec3 Object::TransformPoint(const Vec3 local) const {
    const Vec3 inParent = LocalToParent(local);
    return m_Parent != nullptr ? m_Parent->TransformPoint(inParent) : inParent;
}

Vec3 Object::InverseTransformPoint(const Vec3 world) const {
    return ParentToLocal(m_Parent != nullptr ? m_Parent->InverseTransformPoint(world) : world);
}

// The local position is already in the parent's frame, so this object's own rotation and scale
// play no part.
Vec3 Object::Position() const { return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition; }

void Object::SetPosition(const Vec3 position) {
    SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position);
}

// Angles are summed without wrapping, so 270 under 180 reads 450.
float Object::Rotation() const { return m_Parent != nullptr ? m_Parent->Rotation() + m_LocalRotation : m_LocalRotation; }

void Object::SetRotation(const float degrees) {
    SetLocalRotation(m_Parent != nullptr ? degrees - m_Parent->Rotation() : degrees);
}

std::uint64_t Object::s_TransformClock = 0;
std::uint64_t Object::s_ScaleClock = 0;

// TouchTransform calls this after advancing the clock but before the setter stores the new value.
void Object::NoteWatchedTransform() {
    // A hidden element is placed once shown (activation changes the hierarchy version).
    if (m_Scene != nullptr && ActiveInHierarchy()) m_Scene->NoteWatchedTransform(s_TransformClock, *this);
}

// TouchTransform must come first: it advances the clock whose new value both scale stamps copy.
void Object::TouchScale() {
    TouchTransform();
    m_ScaleStamp = s_TransformClock;
    s_ScaleClock = s_TransformClock;
}

// Multiplies axis by axis and ignores rotation, so a child turned 90 degrees under a parent scaled
// (2, 1, 1) still reports (2, 1, 1) at unit scale.
Vec3 Object::LossyScale() const {
    if (m_Parent == nullptr) return m_LocalScale;
    const Vec3 p = m_Parent->LossyScale();
    return {p.x * m_LocalScale.x, p.y * m_LocalScale.y, p.z * m_LocalScale.z};
}

} // namespace lumora
