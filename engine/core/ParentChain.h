#pragma once
// The parents of an object, gathered in one walk, for work that goes through
// them more than once: a body's pose is written to its object and read back
// at every step, which took three walks up the parents (the local position of
// a world one, the parents' rotation, the world position of the local one).
// The values are those of Object::SetPosition, Object::Position and the
// parent's Object::Rotation, worked out level by level in the same order.
// Inline: it runs for every moving body at every step and frame.
#include <array>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lumora {

class ParentChain {
public:
    // The chain above an object whose parent is `parent` (null: a root object).
    explicit ParentChain(const Object* parent) : m_Parent(parent) {
        for (const Object* o = parent; o != nullptr; o = o->Parent()) {
            if (m_Count == kMaxDepth) {
                m_Deep = true;
                return;
            }
            m_Up[m_Count++] = o;
            m_Plain = m_Plain && o->LocalRotation() == 0.0f && o->LocalScale() == Vec3{1.0f, 1.0f, 1.0f};
        }
    }

    [[nodiscard]] bool Empty() const { return m_Parent == nullptr; }

    // The local position that puts the object at `world`.
    [[nodiscard]] Vec3 ToLocal(const Vec3 world) const {
        if (m_Deep) return m_Parent->InverseTransformPoint(world);
        Vec3 v = world;
        // Root first. Parents that neither turn nor scale only shift (as Object::ParentToLocal).
        if (m_Plain) {
            for (std::size_t i = m_Count; i > 0; --i) v = v - m_Up[i - 1]->LocalPosition();
            return v;
        }
        for (std::size_t i = m_Count; i > 0; --i) v = m_Up[i - 1]->ParentToLocal(v);
        return v;
    }

    // The world position of the local one.
    [[nodiscard]] Vec3 ToWorld(const Vec3 local) const {
        if (m_Deep) return m_Parent->TransformPoint(local);
        Vec3 v = local;
        if (m_Plain) {
            for (std::size_t i = 0; i < m_Count; ++i) v = v + m_Up[i]->LocalPosition(); // as Object::LocalToParent
            return v;
        }
        for (std::size_t i = 0; i < m_Count; ++i) v = m_Up[i]->LocalToParent(v);
        return v;
    }

    // The parent's world rotation (0 for a root object).
    [[nodiscard]] float Rotation() const {
        if (m_Deep) return m_Parent->Rotation();
        if (m_Count == 0) return 0.0f;
        // Summed from the root down, as Object::Rotation adds each level to its parent's.
        float degrees = m_Up[m_Count - 1]->LocalRotation();
        for (std::size_t i = m_Count - 1; i > 0; --i) degrees = degrees + m_Up[i - 1]->LocalRotation();
        return degrees;
    }

private:
    // Deeper chains (none in the game) take the parent's own recursive walks.
    static constexpr std::size_t kMaxDepth = 16;

    const Object* m_Parent;
    std::array<const Object*, kMaxDepth> m_Up; // nearest parent first; only m_Count are set
    std::size_t m_Count = 0;
    bool m_Deep = false;
    bool m_Plain = true; // no parent turns or scales
};

} // namespace lumora
