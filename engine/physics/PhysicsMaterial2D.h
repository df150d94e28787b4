#pragma once
// Surface values of colliders. A material is shared: every collider that uses
// it (directly or through its body) reads the same values, and a change reaches
// all of their fixtures and running contacts before the next physics step.
#include <cstdint>

namespace lumora {

class PhysicsMaterial2D {
public:
    static constexpr float kDefaultBounciness = 0.0f;
    static constexpr float kDefaultFriction = 0.4f;

    explicit PhysicsMaterial2D(float bounciness = kDefaultBounciness, float friction = kDefaultFriction);

    // Restitution in [0, 1]; values outside are clamped.
    [[nodiscard]] float Bounciness() const { return m_Bounciness; }
    void SetBounciness(float bounciness);
    // Coulomb friction, 0 or more; negative values are clamped to 0.
    [[nodiscard]] float Friction() const { return m_Friction; }
    void SetFriction(float friction);

    // Unique across all materials and renewed by every change, so that a
    // collider knows whether the values it applied are still current.
    [[nodiscard]] std::uint64_t Version() const { return m_Version; }
    // The newest version of any material: no values changed while it stands.
    [[nodiscard]] static std::uint64_t LastVersion() { return s_LastVersion; }

private:
    void Renew() { m_Version = ++s_LastVersion; }

    float m_Bounciness;
    float m_Friction;
    std::uint64_t m_Version = 0;
    static inline std::uint64_t s_LastVersion = 0;
};

} // namespace lumora
