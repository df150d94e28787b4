#pragma once
// Timed routines as C++20 coroutines. A routine runs on a host component
// (Component::StartRoutine): synchronously up to its first wait, then it is
// resumed on the main loop after Update once its wait is over. It ends when
// it returns, when its host is destroyed or deactivated, or when stopped.
//
//   Routine Fruit::SettleWait() { startWait = true; co_await WaitSeconds(0.05f); ... }
#include <coroutine>
#include <functional>
#include <memory>

namespace lumora {

class Component;

enum class RoutineWait { None, GameSeconds, RealSeconds, NextFrame, Until };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double wakeAt = 0.0;
        std::function<bool()> until;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    Handle Release() {
        const Handle h = m_Handle;
        m_Handle = nullptr;
        return h;
    }

private:
    Handle m_Handle = nullptr;
};

// Awaitables.
struct WaitSeconds {
    float seconds;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    float seconds;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    [[nodiscard]] bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    Component* host = nullptr;
    bool running = false;  // inside resume
    bool finished = false; // returned or stopped
    ~RoutineState();
};
} // namespace detail

// A handle to a running routine; stopping a finished routine does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : m_State(std::move(state)) {}
    [[nodiscard]] bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
    [[nodiscard]] bool SameAs(const RoutineHandle& other) const {
        return !m_State.owner_before(other.m_State) && !other.m_State.owner_before(m_State);
    }

private:
    std::weak_ptr<detail::RoutineState> m_State;
};

} // namespace lumora
