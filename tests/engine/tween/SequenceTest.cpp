/*
 * Checks when the parts and callbacks of a Sequence run, and what looping, killing, nesting and
 * destroyed targets do to them. Each test builds a sequence on an object in the fixture's scene,
 * advances time with Play or one Frame, then compares object values and recorded moments.
 * Callbacks made by Mark append a name and the clock to a shared list, which WhenMarked and
 * TimesMarked search afterwards. The times are mostly fractions such as 0.125 that floats hold
 * exactly.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace lumora {
namespace {

class Sequences : public test::TweenScene {
protected:
    // Records the clock when a named moment happens.
    std::function<void()> Mark(std::string name) {
        // The clock is read when the callback runs, not when it is made. The callback holds the
        // fixture's address, so it must not run after the fixture is gone.
        return [this, name = std::move(name)] { m_Marks.emplace_back(name, Clock()); };
    }
    // Answers the first recorded time for a name that was marked several times, and -1 for one
    // that never was, so a missing callback cannot be taken for one at time 0.
    [[nodiscard]] float WhenMarked(const std::string& name) const {
        for (const auto& [n, at] : m_Marks) {
            if (n == name) return at;
        }
        return -1.0f;
    }
    [[nodiscard]] int TimesMarked(const std::string& name) const {
        int n = 0;
        for (const auto& mark : m_Marks) n += mark.first == name ? 1 : 0;
        return n;
    }

    std::vector<std::pair<std::string, float>> m_Marks;
};

TEST_F(Sequences, PartsStartAtTheirAppendJoinInsertAndIntervalTimes) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    // Append places a part at the current end and Join beside the part before it: first at 0,
    // joined at 0, second at 1, the interval from 2 to 2.5. The inserted parts use absolute times
    // and end before 2.5, so they do not lengthen the sequence.
    seq.Append(Tween::MoveX(o, 1.0f, 1.0f).OnStart(Mark("first")))
        .Join(Tween::MoveY(o, 1.0f, 0.5f).OnStart(Mark("joined")))
        .Append(Tween::MoveX(o, 3.0f, 1.0f).OnStart(Mark("second")))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("after interval"))
        .Insert(0.25f, Tween::Rotate(o, 90.0f, 0.25f).OnStart(Mark("inserted")))
        .InsertCallback(0.75f, Mark("inserted callback"))
        .OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Play(3.0f);
    // OnStart runs on the first tick that plays the part, here at 0.125, not while the sequence is
    // being built.
    EXPECT_FLOAT_EQ(WhenMarked("first"), 0.125f);
    EXPECT_FLOAT_EQ(WhenMarked("joined"), 0.125f);
    EXPECT_FLOAT_EQ(WhenMarked("inserted"), 0.25f);
    EXPECT_FLOAT_EQ(WhenMarked("inserted callback"), 0.75f);
    EXPECT_FLOAT_EQ(WhenMarked("second"), 1.0f);
    EXPECT_FLOAT_EQ(WhenMarked("after interval"), 2.5f);
    EXPECT_FLOAT_EQ(WhenMarked("done"), 2.5f);
    EXPECT_EQ(TimesMarked("after interval"), 1);
}

TEST_F(Sequences, AnAppendedMoveStartsWhereThePreviousOneEnded) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    seq.Append(Tween::MoveX(o, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(o, 3.0f, 1.0f).SetEase(Ease::Linear));
    Play(1.5f);
    // Half a second into the second move, halfway from 1 to 3. Had that move taken its start value
    // when it was built, it would run from 0 and stand at 1.5.
    EXPECT_FLOAT_EQ(o.Position().x, 2.0f);
}

TEST_F(Sequences, OneLongFrameStillPassesEveryPartInOrder) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    seq.Append(Tween::MoveX(o, 1.0f, 0.25f).OnComplete(Mark("a")))
        .AppendCallback(Mark("b"))
        .Append(Tween::MoveX(o, 5.0f, 0.25f).OnStart(Mark("c")));
    // One frame of 2 seconds covers the whole 0.5 second sequence, so every boundary falls inside
    // a single update and the order rests on the sequence alone.
    m_Scene.Frame(2.0f);
    ASSERT_EQ(m_Marks.size(), 3U);
    EXPECT_EQ(m_Marks[0].first, "a");
    EXPECT_EQ(m_Marks[1].first, "b");
    EXPECT_EQ(m_Marks[2].first, "c");
    EXPECT_FLOAT_EQ(o.Position().x, 5.0f);
}

TEST_F(Sequences, AnEndlessSequenceKeepsLoopingAndRestartsItsParts) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    seq.Append(Tween::MoveY(o, 20.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::MoveY(o, 0.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback(Mark("round"))
        .SetLoops(kEndlessLoops);
    Play(10.0f);
    EXPECT_TRUE(seq.IsActive());
    // A round lasts 0.5 seconds, so 10 seconds hold 20 of them and the callback at the end of each
    // runs once per round.
    EXPECT_EQ(TimesMarked("round"), 20);
    Play(0.125f);
    // 0.125 seconds is half of the first part, so y is halfway from 0 to 20. The part has started
    // again from the 0 that the previous round ended on.
    EXPECT_FLOAT_EQ(o.Position().y, 10.0f);
}

TEST_F(Sequences, AYoyoSequencePlaysItsPartsBackwards) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    seq.Append(Tween::MoveX(o, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(o, 2.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Play(1.25f);
    // 1.25 seconds is 0.25 into the backward round, the same place as 0.75 going forward: halfway
    // through the second part, between 1 and 2. At 1.75 the first part is halfway back, at 0.5.
    EXPECT_FLOAT_EQ(o.Position().x, 1.5f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.5f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, ARockingChestCycleLastsFourPointEightSeconds) {
    Object& chest = m_Scene.CreateObject("chest");
    Sequence seq;
    seq.Append(Tween::MoveY(chest, 20.0f, 0.3f))
        .Join(Tween::Scale(chest, 1.2f, 0.3f))
        .Append(Tween::ShakeRotation(chest, 0.3f, 5.0f, 50, 60.0f, true))
        .Append(Tween::MoveY(chest, 0.0f, 0.3f))
        .Join(Tween::Scale(chest, 1.0f, 0.3f))
        .Append(Tween::MoveY(chest, 20.0f, 0.3f))
        .Join(Tween::Scale(chest, 1.2f, 0.3f))
        .Append(Tween::ShakeRotation(chest, 0.3f, 5.0f, 30, 60.0f, true))
        .Append(Tween::MoveY(chest, 0.0f, 0.3f))
        .Join(Tween::Scale(chest, 1.0f, 0.3f))
        .AppendInterval(3.0f)
        .SetLoops(kEndlessLoops);
    // Six appended parts of 0.3 seconds make 1.8, and the interval adds 3.0. Joined parts add
    // nothing, as they run beside equally long ones. The value is that of one cycle although the
    // loops are endless.
    EXPECT_NEAR(seq.Duration(false), 4.8f, 1e-5f);
    Play(4.875f); // one cycle and a bit: back in the pause of... the second round's first move
    EXPECT_TRUE(seq.IsActive());
    // The total of 6.875 seconds is 2.075 into the second cycle, after the 1.8 seconds of movement
    // and inside the pause.
    Play(2.0f);
    EXPECT_NEAR(chest.LocalRotation(), 0.0f, 1e-4f); // in the pause every shake has ended on 0
    EXPECT_NEAR(chest.Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(chest.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(Sequences, KillingASequenceStopsItsPartsAndCallbacks) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    // SetTarget ties the whole sequence to the object, which is how the kill below finds it.
    seq.Append(Tween::MoveX(o, 1.0f, 1.0f).SetEase(Ease::Linear)).AppendCallback(Mark("end")).SetTarget(o);
    Play(0.5f);
    // The count is 1: the sequence counts once, and its part is not counted beside it.
    EXPECT_EQ(Tweens::Kill(&o), 1);
    Play(1.0f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.5f);
    EXPECT_EQ(TimesMarked("end"), 0);
}

TEST_F(Sequences, CompletingASequenceRunsTheRemainingCallbacksInOrder) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    seq.AppendCallback(Mark("start"))
        .Append(Tween::MoveX(o, 1.0f, 1.0f))
        .AppendCallback(Mark("middle"))
        .Append(Tween::MoveX(o, 2.0f, 1.0f))
        .OnComplete(Mark("done"));
    Play(0.25f);
    // Killed with completion at 0.25 seconds, the sequence jumps to its end: the object takes the
    // last part's end value, 2, and the callbacks still ahead each run once.
    seq.Kill(true);
    EXPECT_FLOAT_EQ(o.Position().x, 2.0f);
    EXPECT_EQ(TimesMarked("middle"), 1);
    EXPECT_EQ(TimesMarked("done"), 1);
}

TEST_F(Sequences, ASequenceEndsQuietlyWhenAPartsTargetIsDestroyed) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    // With endless loops the sequence could not run out by itself, so only the destroyed target
    // can end it.
    seq.Append(Tween::MoveX(o, 1.0f, 1.0f)).AppendCallback(Mark("end")).SetLoops(kEndlessLoops);
    Play(0.5f);
    Object::Destroy(&o);
    Play(3.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(TimesMarked("end"), 0);
}

TEST_F(Sequences, APartThatAlreadyPlaysIsRefused) {
    Object& o = m_Scene.CreateObject("o");
    const Tween playing = Tween::MoveX(o, 1.0f, 1.0f);
    // Lets the tween begin playing on its own first. A sequence takes no part that is already
    // running, and the refused tween goes on undisturbed.
    Play(0.125f);
    Sequence seq;
    seq.Append(playing);
    EXPECT_EQ(seq.PartCount(), 0U);
    EXPECT_TRUE(playing.IsActive());
}

TEST_F(Sequences, ANestedSequencePlaysInsideItsParent) {
    Object& o = m_Scene.CreateObject("o");
    Sequence inner;
    inner.Append(Tween::MoveX(o, 1.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback(Mark("inner end"));
    Sequence outer;
    // The inner sequence occupies 0.5 to 1.0 of the outer one. At 0.75 it is therefore 0.25 into
    // its 0.5 second move, with x at 0.5.
    outer.AppendInterval(0.5f).Append(inner).AppendCallback(Mark("outer end"));
    Play(0.75f);
    EXPECT_FLOAT_EQ(o.Position().x, 0.5f);
    EXPECT_TRUE(inner.IsActive());
    Play(0.25f);
    EXPECT_FLOAT_EQ(WhenMarked("inner end"), 1.0f);
    // The inner sequence adds its own length to the outer one, so both end callbacks fall at the
    // same moment.
    EXPECT_FLOAT_EQ(WhenMarked("outer end"), 1.0f);
}

TEST_F(Sequences, ARealTimeSequencePlaysWhileTheGameIsPaused) {
    Object& o = m_Scene.CreateObject("o");
    Sequence seq;
    // SetUpdate(true) makes the sequence follow real time, so it reaches its end with the time
    // scale at 0.
    seq.Append(Tween::MoveX(o, 1.0f, 0.5f)).AppendCallback(Mark("end")).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Play(0.5f);
    EXPECT_EQ(TimesMarked("end"), 1);
}

} // namespace
} // namespace lumora
