/*
 * Keeps timers in one list and fires the due ones when Tick runs, each against game or real time
 * as chosen when it was added. Handles carry only an id, looked up in the list. Cancelling just
 * marks an entry; Tick erases marked ones after its walk, so callbacks may cancel or add timers.
 */
#include "engine/core/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"

namespace lumora {
namespace {

struct TimerEntry {
    std::uint64_t id;
    double fireAt;
    float interval;
    bool repeat;
    bool realTime;
    bool cancelled;
    std::function<void()> callback;
};

std::vector<TimerEntry>& Entries() {
    static std::vector<TimerEntry> entries;
    return entries;
}
std::uint64_t s_NextId = 0;

double Now(const bool realTime) { return realTime ? Time::RealTime() : Time::GameTime(); }

TimerHandle Add(const float seconds, std::function<void()> callback, const bool repeat, const bool realTime) {
    // Ids start at 1, so a default handle, with id 0, matches no timer.
    const std::uint64_t id = ++s_NextId;
    Entries().push_back({id, Now(realTime) + seconds, seconds, repeat, realTime, false, std::move(callback)});
    return TimerHandle(id);
}

} // namespace

bool TimerHandle::IsActive() const {
    return std::any_of(Entries().begin(), Entries().end(),
                       [this](const TimerEntry& e) { return e.id == m_Id && !e.cancelled; });
}

void TimerHandle::Cancel() const { Timers::Cancel(*this); }

TimerHandle Timers::Once(const float seconds, std::function<void()> callback, const bool realTime) {
    return Add(seconds, std::move(callback), false, realTime);
}

TimerHandle Timers::Repeat(const float interval, std::function<void()> callback, const bool realTime) {
    return Add(interval, std::move(callback), true, realTime);
}

void Timers::Cancel(const TimerHandle& handle) {
    for (auto& e : Entries()) {
        if (e.id == handle.Id()) e.cancelled = true;
    }
}

void Timers::CancelAll() {
    for (auto& e : Entries()) e.cancelled = true;
}

void Timers::Tick() {
    auto& entries = Entries();
    // Callbacks may add timers: visit only those due now, by index.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].cancelled || Now(entries[i].realTime) + 1e-6 < entries[i].fireAt) continue;
        auto callback = entries[i].callback; // the vector may grow inside the call
        if (entries[i].repeat) {
            // Counts from the due time, not from now, so late frames cause no drift. A timer of
            // interval 1 due at 1 and ticked at 3.5 fires once, is next due at 2 and catches up
            // over the following ticks. The floor keeps a zero interval moving forward.
            entries[i].fireAt += std::max(entries[i].interval, 1e-4f);
        } else {
            // Marked before the call, so IsActive is already false inside the callback.
            entries[i].cancelled = true;
        }
        callback();
    }
    std::erase_if(entries, [](const TimerEntry& e) { return e.cancelled; });
}

} // namespace lumora
