#include "engine/physics/SyncedPose.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ParentChain.h"

namespace lumora {

bool SyncedPose::PushIfDifferent(const Object& object, b2Body& body) {
    m_Clock = Object::TransformClock();
    const Vec3 position = object.Position();
    const float rotation = object.Rotation();
    if (m_Valid && position == m_Position && rotation == m_Rotation) return false;
    // A non-finite pose would spread through every body it touches.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(rotation)) {
        if (!m_Rejected) Log::Error("Physics: ignoring a non-finite pose of " + object.Name());
        m_Rejected = true;
        return false;
    }
    m_Rejected = false;
    body.SetTransform(b2Vec2(position.x, position.y), rotation * kDegToRad);
    m_Position = position;
    m_Rotation = rotation;
    m_Valid = true;
    return true;
}

void SyncedPose::PullFrom(const b2Body& body, Object& object) {
    const b2Vec2& p = body.GetPosition();
    PlaceAt(object, {p.x, p.y, m_Position.z}, body.GetAngle() * kRadToDeg);
}

void SyncedPose::Show(Object& object, const Vec2 position, const float radians) {
    PlaceAt(object, {position.x, position.y, m_Position.z}, radians * kRadToDeg);
}

void SyncedPose::PlaceAt(Object& object, const Vec3 position, const float degrees) {
    // One walk up the parents serves the write, the parents' rotation and the
    // read-back (as Object::SetPosition, SetRotation, Position and Rotation).
    const ParentChain parents(object.Parent());
    object.SetLocalPosition(parents.ToLocal(position));
    const float parentRotation = parents.Rotation();
    object.SetLocalRotation(parents.Empty() ? degrees : degrees - parentRotation);
    // Read back: a parent's transform may round the values we wrote.
    m_Position = parents.ToWorld(object.LocalPosition());
    m_Rotation = parents.Empty() ? object.LocalRotation() : parentRotation + object.LocalRotation();
    m_Valid = true;
    m_Clock = Object::TransformClock();
}

void SyncedPose::Store(const Object& object) {
    m_Position = object.Position();
    m_Rotation = object.Rotation();
    m_Valid = true;
    m_Clock = Object::TransformClock();
}

} // namespace lumora
