/*
 * Clamps bounciness to [0, 1] and friction to 0 or more on every write, then renews the version
 * even for an equal value, so colliders compare again.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/core/Math.h"

namespace lumora {

PhysicsMaterial2D::PhysicsMaterial2D(const float bounciness, const float friction)
    : m_Bounciness(Clamp(bounciness, 0.0f, 1.0f)), m_Friction(friction < 0.0f ? 0.0f : friction) {
    Renew();
}

void PhysicsMaterial2D::SetBounciness(const float bounciness) {
    m_Bounciness = Clamp(bounciness, 0.0f, 1.0f);
    Renew();
}

void PhysicsMaterial2D::SetFriction(const float friction) {
    m_Friction = friction < 0.0f ? 0.0f : friction;
    Renew();
}

} // namespace lumora
