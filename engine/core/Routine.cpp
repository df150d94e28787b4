/*
 * Records what a suspended routine waits for and settles who destroys its coroutine frame. Each
 * awaitable writes its condition into the promise, where the scene's TickRoutines reads it. The
 * frame belongs to Routine until Release, then to RoutineState.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace lumora {

// Returning normally from here takes the coroutine to its final suspend, so Scene::Resume sees it
// as done and cleans up.
void Routine::promise_type::unhandled_exception() noexcept {
    // Game code does not signal failures by exceptions; one escaping a routine is a bug.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

void WaitSeconds::await_suspend(const Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::GameSeconds;
    h.promise().wakeAt = Time::GameTime() + seconds;
}

void WaitRealtime::await_suspend(const Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::RealSeconds;
    h.promise().wakeAt = Time::RealTime() + seconds;
}

void NextFrame::await_suspend(const Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait::NextFrame;
    // The scheduler resumes on a strictly greater count: a wait begun in frame 7 ends in frame 8,
    // never within frame 7.
    h.promise().wakeAt = static_cast<double>(Time::FrameCount());
}

void WaitUntil::await_suspend(const Routine::Handle h) const {
    h.promise().wait = RoutineWait::Until;
    h.promise().until = condition;
}

namespace detail {
RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}
} // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && !state->finished;
}

void RoutineHandle::Stop() const {
    const auto state = m_State.lock();
    if (!state || state->finished) return;
    state->finished = true;
    // A routine that stops itself is destroyed once its resume returns.
    if (!state->running && state->handle) {
        state->handle.destroy();
        // Cleared so that ~RoutineState does not destroy the frame a second time.
        state->handle = nullptr;
    }
}

} // namespace lumora
