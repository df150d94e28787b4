#pragma once
// What a contact report tells one side of the contact. Seen from the receiver:
// `collider`, `rigidbody` and `gameObject` are the other side, `otherCollider`
// and `otherRigidbody` its own. Normals point from the other collider towards
// the receiver (the way the receiver is pushed); `relativeVelocity` is the
// other body's velocity minus the receiver's. In an exit report whose partner
// is already gone, the partner's pointers are null.
#include <array>

#include "engine/core/Math.h"

namespace lumora {

class Object;
class Rigidbody2D;
class Collider2D;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0.0f; // negative while overlapping
};

struct Collision2D {
    Object* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null for a collider without a body of its own
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;
    Vec2 relativeVelocity;

    [[nodiscard]] const ContactPoint2D& GetContact(const int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

} // namespace lumora
