#include "engine/physics/PhysicsMaterial2D.h"

#include <map>

#include "engine/core/Math.h"

namespace lumora {

PhysicsMaterial2D::PhysicsMaterial2D(const float bounciness, const float friction)
    : m_Bounciness(Clamp(bounciness, 0.0f, 1.0f)), m_Friction(friction < 0.0f ? 0.0f : friction) {
    Renew();
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Named(const std::string& name) {
    static std::map<std::string, std::shared_ptr<PhysicsMaterial2D>, std::less<>> materials;
    auto& slot = materials[name];
    if (!slot) slot = std::make_shared<PhysicsMaterial2D>();
    return slot;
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
