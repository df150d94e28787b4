/*
 * Collects the ancestors of an object in a fixed array and replays them to convert points between
 * world and local space or to sum rotations. The array is filled nearest parent first, so ToLocal
 * and Rotation run it backwards from the root, while ToWorld runs it forwards.
 */
#include "engine/core/ParentChain.h"

#include "engine/core/Object.h"

namespace lumora {

ParentChain::ParentChain(const Object* parent) : m_Parent(parent) {
    for (const Object* o = parent; o != nullptr; o = o->Parent()) {
        if (m_Count == kMaxDepth) {
            // Reached on a seventeenth ancestor. The flag makes the other methods ask the parent
            // directly, since the array then lacks the root end.
            m_Deep = true;
            return;
        }
        m_Up[m_Count++] = o;
    }
}

Vec3 ParentChain::ToLocal(const Vec3 world) const {
    if (m_Deep) return m_Parent->InverseTransformPoint(world);
    Vec3 v = world;
    for (std::size_t i = m_Count; i > 0; --i) v = m_Up[i - 1]->ParentToLocal(v); // root first
    return v;
}

Vec3 ParentChain::ToWorld(const Vec3 local) const {
    if (m_Deep) return m_Parent->TransformPoint(local);
    Vec3 v = local;
    for (std::size_t i = 0; i < m_Count; ++i) v = m_Up[i]->LocalToParent(v);
    return v;
}

float ParentChain::Rotation() const {
    if (m_Deep) return m_Parent->Rotation();
    if (m_Count == 0) return 0.0f;
    // Summed from the root down, as Object::Rotation adds each level to its parent's.
    float degrees = m_Up[m_Count - 1]->LocalRotation();
    for (std::size_t i = m_Count - 1; i > 0; --i) degrees = degrees + m_Up[i - 1]->LocalRotation();
    return degrees;
}

} // namespace lumora
