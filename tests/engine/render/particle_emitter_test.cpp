/*
 * Takes a particle emitter through enabling, emission, passing time and deactivation, and checks
 * the number and state of its particles. MakeEmitter applies the settings while the object is
 * inactive and then activates it, so a burst played on enabling already uses them. Some tests step
 * time directly with Simulate; the last one runs whole scene frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class ParticleEmitterTest : public SceneTest {
protected:
    ParticleEmitter& MakeEmitter(const bool playOnEnable = false) {
        Object& o = Object::Create("Effect");
        // Away from the origin, so that a particle that ignored the emitter's position would show.
        o.SetPosition({2, 3, 0});
        // Components come enabled; build disabled so that settings apply before OnEnable.
        o.SetActive(false);
        auto& emitter = o.AddComponent<ParticleEmitter>();
        emitter.SetPlayOnEnable(playOnEnable);
        emitter.SetBurstCount(10);
        emitter.SetLifetime(1.0f);
        o.SetActive(true);
        return emitter;
    }
};

TEST_F(ParticleEmitterTest, EnablingPlaysTheBurstAndParticlesDieAtTheEndOfTheirLifetime) {
    ParticleEmitter& e = MakeEmitter(true);
    EXPECT_EQ(e.ParticleCount(), 10u);
    e.Simulate(0.9f);
    EXPECT_EQ(e.ParticleCount(), 10u);
    // The steps add up: 0.9 + 0.2 = 1.1 seconds, past the lifetime of 1.
    e.Simulate(0.2f);
    EXPECT_EQ(e.ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, EmitAddsParticlesAtTheEmitterOrAtAPoint) {
    ParticleEmitter& e = MakeEmitter();
    EXPECT_EQ(e.ParticleCount(), 0u);
    // No spread, so the spawn positions can be compared exactly.
    e.SetRadius(0.0f);
    e.Emit(3);
    e.EmitAt({-1, -1, 0});
    ASSERT_EQ(e.ParticleCount(), 4u);
    EXPECT_EQ(e.Particles()[0].position, (Vec3{2, 3, 0}));
    // Particles stay in order of emission: three from Emit, then this one at index 3.
    EXPECT_EQ(e.Particles()[3].position, (Vec3{-1, -1, 0}));
}

TEST_F(ParticleEmitterTest, StartColourAndObjectScaleShapeNewParticles) {
    ParticleEmitter& e = MakeEmitter();
    e.SetStartColor({1.0f, 0.5f, 0.0f, 1.0f});
    e.SetStartSize(0.2f);
    // Equal bounds fix the speed at 1. The object's scale multiplies both size and speed: 0.2 *
    // 2.5 = 0.5 and 1 * 2.5 = 2.5.
    e.SetStartSpeed(1.0f, 1.0f);
    e.GetObject().SetLocalScale({2.5f, 2.5f, 2.5f});
    e.Emit(1);
    const auto& p = e.Particles()[0];
    EXPECT_EQ(p.color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(p.size, 0.5f);
    EXPECT_NEAR(p.velocity.Length(), 2.5f, 1e-4f);
}

TEST_F(ParticleEmitterTest, GravityPullsParticlesDown) {
    ParticleEmitter& e = MakeEmitter();
    e.SetStartSpeed(0.0f, 0.0f);
    e.SetGravity(10.0f);
    e.Emit(1);
    e.Simulate(0.5f);
    // One step that updates velocity before position falls 10 * 0.5 * 0.5 = 2.5, apart from any
    // spawn offset; the exact formula would give only 1.25.
    EXPECT_LT(e.Particles()[0].position.y, 3.0f - 2.0f);
}

TEST_F(ParticleEmitterTest, DeactivatingClearsSoThatAPooledEffectStartsAfresh) {
    ParticleEmitter& e = MakeEmitter(true);
    e.GetObject().SetActive(false);
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsPlaying());
    e.GetObject().SetActive(true);
    // One fresh burst, not 20: nothing of the first is left.
    EXPECT_EQ(e.ParticleCount(), 10u);
}

TEST_F(ParticleEmitterTest, FramesAdvanceParticlesWithGameTime) {
    ParticleEmitter& e = MakeEmitter(true);
    Frames(30); // half a second
    EXPECT_EQ(e.ParticleCount(), 10u);
    Frames(40);
    EXPECT_EQ(e.ParticleCount(), 0u);
}

} // namespace
} // namespace lumora::test
