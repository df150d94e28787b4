#pragma once
// The pose last exchanged between an object and its Box2D body: the object is
// pushed to the body only when game code has moved it since, and the body's
// pose is written back after a step. Whether it moved is first asked of the
// transform change stamps of the object and its parents, so that an untouched
// object costs no world-pose computation.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;

namespace lumora {

class SyncedPose {
public:
    // Moves the body to the object if the object moved; true if it did.
    // Inline up to the stamp check, which nearly every body passes untouched.
    bool PushIfMoved(const Object& object, b2Body& body) {
        if (m_Valid && !object.TransformChangedSince(m_Clock)) return false;
        return PushIfDifferent(object, body);
    }
    // The object may have moved since the last push or pull (PushIfMoved would compare).
    [[nodiscard]] bool MayHaveMoved(const Object& object) const { return !m_Valid || object.TransformChangedSince(m_Clock); }
    void PullFrom(const b2Body& body, Object& object);
    // Records the object's pose as the one the body has.
    void Store(const Object& object);
    // Puts the object at a drawn pose (between two steps) that still counts as
    // the body's own, so it is not pushed back into the body.
    void Show(Object& object, Vec2 position, float radians);

private:
    bool PushIfDifferent(const Object& object, b2Body& body);
    // Puts the object at a world pose and records the pose it then has.
    void PlaceAt(Object& object, Vec3 position, float degrees);

    Vec3 m_Position;
    std::uint64_t m_Clock = 0; // the transform clock when the pose was last compared or written
    float m_Rotation = 0.0f;
    bool m_Valid = false;
    bool m_Rejected = false; // the object holds a non-finite pose, already logged
};

} // namespace lumora
