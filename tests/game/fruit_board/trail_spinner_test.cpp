/*
 * Checks two small components frame by frame: FootstepsS, which leaves particles along a path, and
 * Rotate, which turns its object.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "game/fruit/board/FootstepsS.h"
#include "game/fruit/board/Rotate.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

using TrailTest = test::BoardFeedbackFixture;

TEST_F(TrailTest, ATrailEmitsOneParticleEachTimeItHasMovedMoreThanItsStep) {
    Object& mark = Object::Create("Mark");
    ParticleEmitter& emitter = mark.AddComponent<ParticleEmitter>();
    // No burst, a long lifetime and an empty start leave the trail as the only thing that can
    // change the particle count.
    emitter.SetBurstCount(0);
    emitter.SetLifetime(10.0f);
    emitter.Clear();
    FootstepsS& trail = mark.AddComponent<FootstepsS>();
    trail.delta = 0.5f;
    Frame();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    mark.SetPosition({0.4f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    // This move is only 0.2, but the distance is measured from the last emission: 0.6 exceeds 0.5,
    // where 0.4 did not.
    mark.SetPosition({0.6f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(emitter.ParticleCount(), 1u);
    EXPECT_EQ(trail.lastEmit, (Vec3{0.6f, 0.0f, 0.0f}));
    trail.ShowFootsteps = false;
    mark.SetPosition({3.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(emitter.ParticleCount(), 1u);
}

TEST_F(TrailTest, ASpinnerTurnsClockwiseBySpeedDegreesEachFrame) {
    Object& star = Object::Create("Star");
    star.AddComponent<Rotate>().speed = 3;
    Frame();
    Frame();
    // Clockwise is negative here, and two frames at speed 3 add up to -6.
    EXPECT_FLOAT_EQ(star.LocalRotation(), -6.0f);
}

} // namespace
} // namespace lumora
