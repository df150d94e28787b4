#pragma once
// One-shot and repeating timers of game or real time, ticked by the frame loop.
#include <cstdint>
#include <functional>

namespace lumora {

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::uint64_t id) : m_Id(id) {}
    [[nodiscard]] std::uint64_t Id() const { return m_Id; }
    [[nodiscard]] bool IsActive() const;
    void Cancel() const;

private:
    std::uint64_t m_Id = 0;
};

class Timers {
public:
    static TimerHandle Once(float seconds, std::function<void()> callback, bool realTime = false);
    // The first call comes after one interval.
    static TimerHandle Repeat(float interval, std::function<void()> callback, bool realTime = false);
    static void Cancel(const TimerHandle& handle);
    static void CancelAll();
    // Called once per frame by the frame loop.
    static void Tick();
};

} // namespace lumora
