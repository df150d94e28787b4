/*
 * Simulates particles and draws each as a rotated, fading quad. Play, Emit, EmitAt and the
 * continuous rate all end in Spawn, which copies speed, size, colour and lifetime into the new
 * particle, so later changes to these leave live particles alone. Gravity and the end size factor
 * are read live and also affect particles already flying. Update feeds game time to Simulate, and
 * Draw projects the stored world positions through the camera.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/QuadCulling.h"

namespace lumora {
namespace {

// A soft white dot, painted once for all emitters without their own picture.
const SpritePtr& DefaultParticleSprite() {
    static const SpritePtr sprite = [] {
        constexpr int kSize = 32;
        PixelImage image(kSize, kSize);
        PixelCanvas canvas(image);
        const float centre = kSize * 0.5f;
        canvas.FillCircle(centre, centre, centre - 1.0f,
                          Paint::Radial({1, 1, 1, 1}, {1, 1, 1, 0}, {centre, centre}, centre - 1.0f));
        return Sprite::Create(Texture::FromPixels(std::move(image), "ParticleDot"), "ParticleDot");
    }();
    return sprite;
}

} // namespace

ParticleEmitter::ParticleEmitter() : m_Random(0x5EEDu) {}

void ParticleEmitter::SetStartSpeed(const float minSpeed, const float maxSpeed) {
    // Ordered here because RandomRange expects lo not above hi; (3, 1) is stored as 1 to 3.
    m_MinSpeed = std::min(minSpeed, maxSpeed);
    m_MaxSpeed = std::max(minSpeed, maxSpeed);
}

float ParticleEmitter::RandomRange(const float lo, const float hi) {
    std::uniform_real_distribution<float> dist(lo, hi);
    // Equal bounds give lo without taking a number from the stream.
    return hi > lo ? dist(m_Random) : lo;
}

float ParticleEmitter::EmitterScale() const {
    // The absolute value keeps sizes and speeds positive on an object mirrored with a negative x
    // scale.
    return ObjectPtr() != nullptr ? std::fabs(GetObject().LossyScale().x) : 1.0f;
}

void ParticleEmitter::Play() {
    m_Playing = true;
    // A fraction left over from an earlier run must not bring this run's first particle forward.
    m_RateCarry = 0.0f;
    Emit(m_BurstCount);
}

void ParticleEmitter::Stop() { m_Playing = false; }

void ParticleEmitter::Clear() { m_Particles.clear(); }

void ParticleEmitter::Emit(const int count) {
    const Vec3 origin = ObjectPtr() != nullptr ? GetObject().Position() : Vec3{};
    const float scale = EmitterScale();
    for (int i = 0; i < count; ++i) Spawn(origin, scale);
}

void ParticleEmitter::EmitAt(const Vec3 position) { Spawn(position, EmitterScale()); }

void ParticleEmitter::Spawn(const Vec3 position, const float scale) {
    // At the limit new particles are dropped, not queued, and the live ones stay.
    if (static_cast<int>(m_Particles.size()) >= m_MaxParticles) return;
    const float angle = RandomRange(0.0f, 2.0f * kPi);
    const float speed = RandomRange(m_MinSpeed, m_MaxSpeed) * scale;
    // sqrt keeps the start points evenly spread over the disc.
    const float offset = m_Radius * scale * std::sqrt(RandomRange(0.0f, 1.0f));
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    Particle particle{};
    particle.position = {position.x + dir.x * offset, position.y + dir.y * offset, position.z};
    particle.velocity = dir * speed;
    particle.age = 0.0f;
    particle.lifetime = m_Lifetime;
    particle.size = m_StartSize * scale;
    particle.color = m_StartColor;
    particle.rotation = RandomRange(0.0f, 360.0f);
    m_Particles.push_back(particle);
}

void ParticleEmitter::Simulate(const float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : m_Particles) {
        p.age += seconds;
        p.velocity.y -= m_Gravity * seconds;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
    }
    // Expired particles go before new ones are emitted, which frees room under m_MaxParticles.
    // Particles born in this step first move in the next.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_Playing && m_Rate > 0.0f) {
        // The carry keeps the fraction of a particle: at rate 10 and steps of 0.25 s it reaches
        // 2.5, emits 2 and keeps 0.5, then reaches 3.0 and emits 3.
        m_RateCarry += m_Rate * seconds;
        const int due = static_cast<int>(m_RateCarry);
        m_RateCarry -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleEmitter::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    // A pooled effect that comes back starts from a clean emitter.
    m_Playing = false;
    Clear();
}

void ParticleEmitter::Update() { Simulate(Time::DeltaTime()); }

void ParticleEmitter::Draw(IRenderer& renderer, const Camera& camera) {
    if (m_Particles.empty()) return;
    const SpritePtr& sprite = m_Sprite ? m_Sprite : DefaultParticleSprite();
    if (!sprite->GetTexture()) return;
    const float ppu = camera.PixelsPerUnit();
    QuadDraw quad;
    quad.texture = sprite->GetTexture().get();
    quad.source = sprite->Rect();
    for (const Particle& p : m_Particles) {
        const float t = Clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // With the default settings and scale 1, a particle halfway through its life measures 0.3
        // * 0.6 = 0.18 world units.
        const float size = p.size * Lerp(1.0f, m_EndSizeFactor, t) * ppu;
        const Vec3 screen = camera.WorldToScreenPointTopLeft(p.position);
        quad.position = {screen.x, screen.y};
        quad.size = {size, size};
        quad.rotation = p.rotation;
        quad.tint = {p.color.r, p.color.g, p.color.b, p.color.a * (1.0f - t)};
        if (IsOffFrame(quad, renderer.Width(), renderer.Height())) continue;
        renderer.DrawQuad(quad);
    }
}

} // namespace lumora
