#pragma once
// The parents of an object, gathered in one walk, for work that goes through
// them more than once: a body's pose is written to its object and read back
// at every step, which took three walks up the parents (the local position of
// a world one, the parents' rotation, the world position of the local one).
// The values are those of Object::SetPosition, Object::Position and the
// parent's Object::Rotation, worked out level by level in the same order.
#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace lumora {

class Object;

class ParentChain {
public:
    // The chain above an object whose parent is `parent` (null: a root object).
    explicit ParentChain(const Object* parent);

    [[nodiscard]] bool Empty() const { return m_Parent == nullptr; }
    // The local position that puts the object at `world`.
    [[nodiscard]] Vec3 ToLocal(Vec3 world) const;
    // The world position of the local one.
    [[nodiscard]] Vec3 ToWorld(Vec3 local) const;
    // The parent's world rotation (0 for a root object).
    [[nodiscard]] float Rotation() const;

private:
    // Deeper chains (none in the game) take the parent's own recursive walks.
    static constexpr std::size_t kMaxDepth = 16;

    const Object* m_Parent;
    std::array<const Object*, kMaxDepth> m_Up; // nearest parent first; only m_Count are set
    std::size_t m_Count = 0;
    bool m_Deep = false;
};

} // namespace lumora
