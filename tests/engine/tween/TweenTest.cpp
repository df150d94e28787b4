/*
 * Checks single tweens from creation to end: values along the way, delays, loops, callbacks,
 * killing, and targets destroyed while a tween still runs. Tests create objects in the fixture's
 * scene, start tweens through the static functions of Tween and advance time with Play. They then
 * read the object or a counter raised by a callback. Tween handles act on one tween, while the
 * functions of Tweens find running ones by target or scene. Most tests set a linear ease so that
 * expected values follow directly from elapsed time.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace lumora {
namespace {

using test::TweenScene;

// A component with one plain value, used to tell tweens that belong to a component from those that
// belong to its object.
struct Gauge : Component {
    float value = 0.0f;
};

class SingleTweens : public TweenScene {};

TEST_F(SingleTweens, AMoveReachesItsTargetThroughTheEasedPath) {
    Object& fruit = m_Scene.CreateObject("fruit");
    Tween::Move(fruit, {4.0f, 2.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_FLOAT_EQ(fruit.Position().x, 2.0f);
    EXPECT_FLOAT_EQ(fruit.Position().y, 1.0f);
    Play(0.5f);
    EXPECT_EQ(fruit.Position(), (Vec3{4.0f, 2.0f, 0.0f}));
}

TEST_F(SingleTweens, TheDefaultEaseIsOutQuad) {
    Object& o = m_Scene.CreateObject("o");
    Tween::MoveX(o, 1.0f, 1.0f);
    Play(0.5f);
    // OutQuad at half progress gives 1 - 0.5 * 0.5 = 0.75, where a linear tween would stand at
    // 0.5.
    EXPECT_FLOAT_EQ(o.Position().x, 0.75f);
}

TEST_F(SingleTweens, OnCompleteRunsOnceAtTheEndAndTheTweenIsNoLongerActive) {
    Object& o = m_Scene.CreateObject("o");
    int completed = 0;
    const Tween t = Tween::Scale(o, 2.0f, 0.5f).OnComplete([&] { ++completed; });
    // Stops 0.125 seconds short of the end, so a callback that came early would be seen.
    Play(0.375f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.IsActive());
    Play(0.125f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Plays on well past the end to show that a finished tween neither runs its callback again nor
    // moves the object.
    Play(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(o.LocalScale(), (Vec3{2.0f, 2.0f, 2.0f}));
}

TEST_F(SingleTweens, ADelayHoldsTheStartValueUntilItPasses) {
    Object& o = m_Scene.CreateObject("o");
    // A start value other than 0 shows that the delay holds the object's own rotation and does not
    // reset it.
    o.SetLocalRotation(10.0f);
    Tween::Rotate(o, 30.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_FLOAT_EQ(o.LocalRotation(), 10.0f);
    // Half of the 0.5 second tween after its delay: halfway from 10 to 30 is 20.
    Play(0.25f);
    EXPECT_FLOAT_EQ(o.LocalRotation(), 20.0f);
}

TEST_F(SingleTweens, ARelativeEndCountsFromTheStartValue) {
    Object& o = m_Scene.CreateObject("o");
    o.SetPosition({1.0f, 1.0f, 0.0f});
    // The end value is added to the start, 1 + 1 = 2. Taken as an absolute end, 1 would leave the
    // object where it already was.
    Tween::MoveY(o, 1.0f, 0.5f).SetRelative();
    Play(0.5f);
    EXPECT_FLOAT_EQ(o.Position().y, 2.0f);
}

TEST_F(SingleTweens, ARealTimeTweenPlaysWhileTheGameIsPausedAndAGameTweenWaits) {
    Object& real = m_Scene.CreateObject("real");
    Object& game = m_Scene.CreateObject("game");
    Tween::MoveX(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tween::MoveX(game, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Scale 0 stops game time only. The game tween does not catch up later: after the scale
    // returns to 1 it has played 0.5 seconds, not 1.
    Time::SetTimeScale(0.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(real.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(game.Position().x, 0.0f);
    Time::SetTimeScale(1.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(game.Position().x, 0.5f);
}

TEST_F(SingleTweens, YoyoLoopsPlayBackTheWayTheyCame) {
    Object& o = m_Scene.CreateObject("o");
    int rounds = 0;
    // An odd number of yoyo rounds ends at the far value: out to 1, back to 0, out to 1 again.
    Tween::MoveX(o, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++rounds; });
    Play(1.5f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.0f);
    Play(1.0f);
    EXPECT_FLOAT_EQ(o.Position().x, 1.0f);
    // The step callback also counts the last round, the one that ends the tween.
    EXPECT_EQ(rounds, 3);
}

TEST_F(SingleTweens, RestartLoopsBeginEachRoundFromTheStartValue) {
    Object& o = m_Scene.CreateObject("o");
    Tween::MoveX(o, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    // Without a loop type, the second round begins again at 0, so 0.25 seconds into it x is 0.25
    // and not 0.75 as on a way back.
    Play(1.25f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.25f);
}

TEST_F(SingleTweens, AnEndlessTweenKeepsGoing) {
    Object& o = m_Scene.CreateObject("o");
    int rounds = 0;
    const Tween t = Tween::Rotate(o, 360.0f, 0.25f).SetLoops(kEndlessLoops).OnStepComplete([&] { ++rounds; });
    Play(25.0f);
    EXPECT_TRUE(t.IsActive());
    // 25 seconds hold exactly 100 rounds of 0.25, so a round dropped or counted twice at a
    // boundary would change the number.
    EXPECT_EQ(rounds, 100);
    EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(SingleTweens, AGenericFloatTweenWritesThroughItsSetter) {
    float alpha = 1.0f;
    // InQuad at half progress gives 0.25, so alpha has gone a quarter of the way from 1 to 0 and
    // stands at 0.75.
    Tween::To([&] { return alpha; }, [&](const float a) { alpha = a; }, 0.0f, 1.0f).SetEase(Ease::InQuad);
    Play(0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
}

TEST_F(SingleTweens, AComponentValueTweensThroughAGetterAndSetterPair) {
    Gauge& gauge = m_Scene.CreateObject("gauge").AddComponent<Gauge>();
    // The component is passed back to both functions, so they need no captures, and it also
    // becomes the tween's target for killing and destruction.
    Tween::To(gauge, [](const Gauge& g) { return g.value; }, [](Gauge& g, const float v) { g.value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Play(0.25f);
    EXPECT_FLOAT_EQ(gauge.value, 0.25f);
}

TEST_F(SingleTweens, ADelayedCallRunsAfterItsDelay) {
    int calls = 0;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    Play(0.375f);
    EXPECT_EQ(calls, 0);
    Play(0.125f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SingleTweens, ARotationShakeSwingsWithinItsStrengthAndEndsOnTheStartRotation) {
    Object& chest = m_Scene.CreateObject("chest");
    chest.SetLocalRotation(5.0f);
    // A fixed seed makes random draws repeat, so the test sees the same swings on every run.
    Random::Seed(7);
    Tween::ShakeRotation(chest, 1.0f, 10.0f, 20, 60.0f, true);
    float widest = 0.0f;
    bool moved = false;
    // Seven steps reach 0.875 seconds and sample the shake while it runs. The eighth, after the
    // loop, lands on its end, where the rotation must be back at 5.
    for (int i = 0; i < 7; ++i) {
        Play(0.125f);
        const float offset = chest.LocalRotation() - 5.0f;
        widest = std::max(widest, std::fabs(offset));
        moved = moved || std::fabs(offset) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(widest, 10.0f);
    Play(0.125f);
    EXPECT_FLOAT_EQ(chest.LocalRotation(), 5.0f);
}

// ---- kill --------------------------------------------------------------------

class KillingTweens : public TweenScene {};

TEST_F(KillingTweens, KillByTargetEndsOnlyThatTargetsTweens) {
    Object& a = m_Scene.CreateObject("a");
    Object& b = m_Scene.CreateObject("b");
    Gauge& gaugeOfA = a.AddComponent<Gauge>();
    int completed = 0;
    Tween::MoveX(a, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween::To(gaugeOfA, [](const Gauge& g) { return g.value; }, [](Gauge& g, const float v) { g.value = v; }, 1.0f, 1.0f);
    Tween::MoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    // Records both values at the moment of the kill, so the checks after another second can tell a
    // stopped tween from a running one.
    const float xOfA = a.Position().x;
    const float valueOfA = gaugeOfA.value;

    EXPECT_EQ(Tweens::Kill(&a), 2); // the object's own and its component's
    EXPECT_FALSE(Tweens::IsTweening(&a));
    Play(1.0f);
    EXPECT_FLOAT_EQ(a.Position().x, xOfA);
    EXPECT_FLOAT_EQ(gaugeOfA.value, valueOfA);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(b.Position().x, 1.0f);
}

TEST_F(KillingTweens, KillByComponentLeavesTheObjectsOwnTweens) {
    Object& a = m_Scene.CreateObject("a");
    Gauge& gauge = a.AddComponent<Gauge>();
    Tween::MoveX(a, 1.0f, 1.0f);
    Tween::To(gauge, [](const Gauge& g) { return g.value; }, [](Gauge& g, const float v) { g.value = v; }, 1.0f, 1.0f);
    // Killing through the component reaches only its own tween, while killing through the object
    // also ends those of its components.
    EXPECT_EQ(Tweens::Kill(&gauge), 1);
    EXPECT_TRUE(Tweens::IsTweening(&a));
}

TEST_F(KillingTweens, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
    Object& o = m_Scene.CreateObject("o");
    int completed = 0;
    Tween::MoveX(o, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Play(0.25f);
    // The second argument completes the tween before it ends, so x jumps to 3 and the callback
    // runs although only a quarter of the time has passed.
    Tweens::Kill(&o, true);
    EXPECT_FLOAT_EQ(o.Position().x, 3.0f);
    EXPECT_EQ(completed, 1);
    Play(1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(KillingTweens, KillingAHandleStopsItWhereItIs) {
    Object& o = m_Scene.CreateObject("o");
    const Tween t = Tween::MoveX(o, 1.0f, 1.0f).SetEase(Ease::Linear);
    Play(0.25f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Play(1.0f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.25f);
    // A killed tween must also leave the scene's list of running tweens, not just stop moving its
    // object.
    EXPECT_EQ(Tweens::ActiveCount(m_Scene), 0U);
}

TEST_F(KillingTweens, AnEmptyHandleIsInactiveAndIgnoresCalls) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // FAIL inside the callback would report an empty handle that stored it and ran it on the
    // completing calls below.
    none.SetEase(Ease::InQuad).OnComplete([] { FAIL(); });
    none.Kill(true);
    none.Complete();
}

TEST_F(KillingTweens, ATweenMayKillItselfFromItsOwnCallback) {
    Object& o = m_Scene.CreateObject("o");
    int updates = 0;
    Tween t = Tween::MoveX(o, 1.0f, 1.0f);
    // The callback keeps its own copy of the handle, which refers to the same tween: killing
    // through the copy also makes t inactive.
    t.OnUpdate([&updates, handle = t] {
        ++updates;
        handle.Kill();
    });
    Play(0.5f);
    // The first update ends the tween, so the remaining ticks of the half second call nothing.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(KillingTweens, ATweenMadeInACallbackStartsOnTheNextTick) {
    Object& o = m_Scene.CreateObject("o");
    // The second tween is created while the first is being updated. It must not advance in that
    // same tick, or x would already have left 1 at the check below.
    Tween::MoveX(o, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&o] {
        Tween::MoveX(o, 0.0f, 0.25f).SetEase(Ease::Linear);
    });
    Play(0.25f);
    EXPECT_FLOAT_EQ(o.Position().x, 1.0f);
    Play(0.125f);
    // Half of the new tween's 0.25 seconds, so x is halfway from 1 back to 0.
    EXPECT_FLOAT_EQ(o.Position().x, 0.5f);
}

// ---- destroyed targets -------------------------------------------------------

class DestroyedTargets : public TweenScene {};

TEST_F(DestroyedTargets, ATweenWhoseObjectIsDestroyedEndsQuietly) {
    Object& o = m_Scene.CreateObject("o");
    int callbacks = 0;
    const Tween t = Tween::MoveX(o, 1.0f, 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    Play(0.25f);
    // The update callback has already run by now, so the count is kept and must not grow after the
    // object is destroyed.
    const int before = callbacks;
    Object::Destroy(&o);
    Play(2.0f);
    EXPECT_EQ(callbacks, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(m_Scene), 0U);
}

TEST_F(DestroyedTargets, ATweenOnADestroyedComponentEndsQuietly) {
    Object& o = m_Scene.CreateObject("o");
    Gauge& gauge = o.AddComponent<Gauge>();
    bool completed = false;
    const Tween t =
        Tween::To(gauge, [](const Gauge& g) { return g.value; }, [](Gauge& g, const float v) { g.value = v; }, 1.0f, 1.0f)
            .OnComplete([&] { completed = true; });
    Play(0.25f);
    // Destroys the component alone; its object stays, so the tween must watch the component
    // itself.
    Object::Destroy(&gauge);
    Play(2.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(DestroyedTargets, ATweenLinkedToADestroyedOwnerEndsWithoutItsCallback) {
    Object& owner = m_Scene.CreateObject("popup");
    float value = 0.0f;
    bool completed = false;
    // This tween writes to a local variable and has no object as its target. SetLink gives it an
    // owner, whose destruction then ends it without completion.
    Tween::To([&] { return value; }, [&](const float v) { value = v; }, 1.0f, 1.0f)
        .SetLink(owner)
        .OnComplete([&] { completed = true; });
    Play(0.25f);
    Object::Destroy(&owner);
    Play(2.0f);
    EXPECT_FALSE(completed);
}

TEST_F(DestroyedTargets, ClearingTheSceneUnderRunningTweensDoesNotCrash) {
    Object& o = m_Scene.CreateObject("o");
    // Endless loops make sure the tween is still running when the scene is cleared.
    Tween::Move(o, {1.0f, 1.0f, 0.0f}, 1.0f).SetLoops(kEndlessLoops);
    Play(0.25f);
    m_Scene.Clear();
    // Ticks after the clearing matter most: a tween left behind would now reach for an object that
    // is gone.
    Play(0.5f);
    EXPECT_EQ(Tweens::ActiveCount(m_Scene), 0U);
}

} // namespace
} // namespace lumora
