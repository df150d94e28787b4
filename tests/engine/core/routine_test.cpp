/*
 * Runs coroutine routines, timers and events against a test scene whose frames last 1/60 s. The
 * scene tests start work on a host component, step time with Frames, then compare the recorded
 * numbers with what that much time should have let through. Code before a routine's first wait
 * runs inside StartRoutine, so some checks come before the first frame. The event test at the end
 * needs neither scene nor clock.
 */
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Timer.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class Host : public Component {};

class RoutineTest : public SceneTest {
protected:
    Host& MakeHost() { return Object::Create("host").AddComponent<Host>(); }
    std::vector<int> m_Steps;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesAfterGameSeconds) {
    Host& host = MakeHost();
    // The captured this lives in the lambda object, not in the coroutine frame, so the lambda must
    // stay in scope for as long as the routine can resume.
    auto routine = [this]() -> Routine {
        m_Steps.push_back(1);
        co_await WaitSeconds{0.05f};
        m_Steps.push_back(2);
    };
    host.StartRoutine(routine());
    EXPECT_EQ(m_Steps, (std::vector<int>{1}));
    Frames(2);
    EXPECT_EQ(m_Steps, (std::vector<int>{1})) << "2/60 s is less than 0.05 s";
    Frames(1);
    EXPECT_EQ(m_Steps, (std::vector<int>{1, 2})) << "3/60 s reaches 0.05 s";
}

TEST_F(RoutineTest, GameSecondsStopWithTimeScaleButRealSecondsGoOn) {
    Host& host = MakeHost();
    auto game = [this]() -> Routine {
        co_await WaitSeconds{0.1f};
        m_Steps.push_back(1);
    };
    auto real = [this]() -> Routine {
        co_await WaitRealtime{0.1f};
        m_Steps.push_back(2);
    };
    host.StartRoutine(game());
    host.StartRoutine(real());
    Time::SetTimeScale(0.0f);
    // Twelve frames are 0.2 s of real time, twice the wait, while game time stays at zero.
    Frames(12);
    EXPECT_EQ(m_Steps, (std::vector<int>{2}));
    Time::SetTimeScale(1.0f);
    // Six frames make up the 0.1 s of game time; the seventh leaves room for float rounding.
    Frames(7);
    EXPECT_EQ(m_Steps, (std::vector<int>{2, 1}));
}

TEST_F(RoutineTest, NextFrameWaitsExactlyOneFrame) {
    Host& host = MakeHost();
    auto routine = [this]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            // The routine starts in frame 1 and records it at once, then records 2 and 3 as the
            // next two frames resume it. It is still suspended in its third wait when the test
            // ends.
            m_Steps.push_back(static_cast<int>(Time::FrameCount()));
            co_await NextFrame{};
        }
    };
    Frames(1);
    host.StartRoutine(routine());
    Frames(2);
    EXPECT_EQ(m_Steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost) {
    struct Case {
        const char* name;
        void (*end)(Object&);
    };
    const Case cases[] = {
        {"destroyed", [](Object& o) { Object::Destroy(&o); }},
        {"deactivated", [](Object& o) { o.SetActive(false); }},
        {"stopped all", [](Object& o) { o.GetComponent<Host>()->StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        int resumed = 0;
        Host& host = MakeHost();
        auto routine = [&resumed]() -> Routine {
            // This wait is over by the second frame, so a routine that outlived its host would
            // show up within the five frames below.
            co_await WaitSeconds{0.02f};
            ++resumed;
        };
        const RoutineHandle handle = host.StartRoutine(routine());
        EXPECT_TRUE(handle.IsRunning()) << c.name;
        // The host must not be used after this call, because the first case destroys its object.
        // The handle is still queried afterwards.
        c.end(host.GetObject());
        Frames(5);
        EXPECT_EQ(resumed, 0) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
    }
}

TEST_F(RoutineTest, StoppedThroughHandleAndARoutineMayStopItself) {
    Host& host = MakeHost();
    RoutineHandle self;
    auto stopsItself = [&]() -> Routine {
        // The handle is assigned only when StartRoutine returns. Waiting a frame first ensures
        // that self is set before Stop is called on it.
        co_await NextFrame{};
        self.Stop();
        m_Steps.push_back(1);
        co_await NextFrame{};
        m_Steps.push_back(2);
    };
    self = host.StartRoutine(stopsItself());
    Frames(4);
    EXPECT_EQ(m_Steps, (std::vector<int>{1})) << "a routine that stops itself ends at its next wait";
    EXPECT_EQ(m_Scene.RoutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
    Host& host = MakeHost();
    host.GetObject().SetActive(false);
    auto routine = [this]() -> Routine {
        m_Steps.push_back(1);
        // A co_ keyword is what makes the lambda a coroutine; without one it could not return a
        // Routine.
        co_return;
    };
    EXPECT_FALSE(host.StartRoutine(routine()).IsRunning());
    EXPECT_TRUE(m_Steps.empty());
}

TEST_F(RoutineTest, TimersFireOnceOrRepeatUntilCancelled) {
    int once = 0;
    int repeat = 0;
    Timers::Once(0.1f, [&] { ++once; });
    const TimerHandle r = Timers::Repeat(0.05f, [&] { ++repeat; });
    // Adding 100 makes a wrong firing stand out from the single count of the real timer.
    const TimerHandle cancelled = Timers::Once(0.01f, [&] { once += 100; });
    cancelled.Cancel();
    Frames(6); // 0.1 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 2);
    r.Cancel();
    // Another 0.2 s would have given the repeating timer four more calls.
    Frames(12);
    EXPECT_EQ(repeat, 2);
    EXPECT_FALSE(r.IsActive());
}

TEST(EventTest, HandlersRunInOrderDuplicatesTwiceAndUnsubscribeRemovesOne) {
    Event<int> event;
    std::vector<int> seen;
    auto handler = [&](const int v) { seen.push_back(v); };
    const auto first = event.Subscribe(handler);
    event.Subscribe([&](const int v) { seen.push_back(v * 10); });
    event.Subscribe(handler);
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 1}));
    seen.clear();
    // Removal goes by the token of one subscription, so the later copy of the same handler stays.
    // The order is then the times-ten handler followed by the plain one: 20, 2.
    event.Unsubscribe(first);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{20, 2}));
}

} // namespace
} // namespace lumora::test
