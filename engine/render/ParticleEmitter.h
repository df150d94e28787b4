#pragma once
// A simple particle system: particles start at the emitter (within an
// optional radius), fly outward at the start speed, fall with gravity, fade
// and shrink over their lifetime. They live in world space, so a moving
// emitter leaves them behind (trails). The emitter's object scale multiplies
// the start size, speed and radius (a bigger merge makes a bigger burst).
// Game time drives it; its own random stream keeps the game's seed untouched.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace lumora {

class ParticleEmitter : public WorldDrawable {
public:
    ParticleEmitter();

    // Settings (world units and seconds).
    [[nodiscard]] Color StartColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }
    [[nodiscard]] float StartSize() const { return m_StartSize; }
    void SetStartSize(float size) { m_StartSize = size; }
    [[nodiscard]] float Lifetime() const { return m_Lifetime; }
    void SetLifetime(float seconds) { m_Lifetime = seconds > 0.0f ? seconds : m_Lifetime; }
    // Speed is drawn uniformly from [min, max].
    void SetStartSpeed(float minSpeed, float maxSpeed);
    // Downward acceleration, world units per second squared.
    void SetGravity(float gravity) { m_Gravity = gravity; }
    void SetRadius(float radius) { m_Radius = radius; }
    // Particles emitted by Play (and on enable when PlayOnEnable).
    [[nodiscard]] int BurstCount() const { return m_BurstCount; }
    void SetBurstCount(int count) { m_BurstCount = count < 0 ? 0 : count; }
    // Continuous emission while playing, particles per second (0 = bursts only).
    void SetRate(float perSecond) { m_Rate = perSecond < 0.0f ? 0.0f : perSecond; }
    void SetMaxParticles(int count) { m_MaxParticles = count < 1 ? 1 : count; }
    // Size at the end of life as a factor of the start size.
    void SetEndSizeFactor(float factor) { m_EndSizeFactor = factor; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    // The particle picture; a soft round dot when none is set.
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    void Seed(std::uint32_t seed) { m_Random.seed(seed); }

    // Emits the burst and starts continuous emission.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    [[nodiscard]] bool IsPlaying() const { return m_Playing; }
    // Emits `count` particles at the emitter's position.
    void Emit(int count);
    // Emits one particle at a world point.
    void EmitAt(Vec3 position);
    [[nodiscard]] std::size_t ParticleCount() const { return m_Particles.size(); }
    // Advances the particles (Update does this with the frame's game time).
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(IRenderer& renderer, const Camera& camera) override;

    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
        float rotation;
    };
    [[nodiscard]] const std::vector<Particle>& Particles() const { return m_Particles; }

private:
    void Spawn(Vec3 position, float scale);
    [[nodiscard]] float RandomRange(float lo, float hi);
    [[nodiscard]] float EmitterScale() const;

    Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_StartSize = 0.3f;
    float m_Lifetime = 0.8f;
    float m_MinSpeed = 1.0f;
    float m_MaxSpeed = 3.0f;
    float m_Gravity = 0.0f;
    float m_Radius = 0.0f;
    int m_BurstCount = 12;
    float m_Rate = 0.0f;
    int m_MaxParticles = 500;
    float m_EndSizeFactor = 0.2f;
    bool m_PlayOnEnable = true;
    bool m_Playing = false;
    float m_RateCarry = 0.0f;
    SpritePtr m_Sprite;
    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
};

} // namespace lumora
