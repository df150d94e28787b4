/*
 * Shares the numbered jobs of a run between sleeping helper threads and the caller. Run publishes
 * the job under the mutex with a new generation, wakes the helpers, takes jobs itself and waits
 * until all are done. Serve is the loop of each helper, and TakeJobs claims numbers through the
 * atomic ticket. The state holds one run at a time, so calls to Run must not overlap, nor may a
 * job call Run on the same object.
 */
#include "engine/backends/sdl/BandWorkers.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr int kMostHelpers = 7;

} // namespace

BandWorkers::BandWorkers(const int helpers) {
    const int count = std::clamp(helpers, 0, kMostHelpers);
    m_Threads.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_Threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

BandWorkers::~BandWorkers() {
    // Asking all threads to stop before joining lets them wind down together.
    for (auto& thread : m_Threads) thread.request_stop();
    m_Wake.notify_all();
    m_Threads.clear(); // joins
}

int BandWorkers::HelpersForThisMachine() {
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown; -1 is then clamped to no
    // helpers.
    return std::clamp(cores - 1, 0, kMostHelpers);
}

void BandWorkers::Run(const int jobs, const std::function<void(int)>& job) {
    if (jobs <= 0) return;
    if (m_Threads.empty() || jobs == 1) {
        for (int i = 0; i < jobs; ++i) job(i);
        return;
    }
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(m_Mutex);
        generation = ++m_Generation;
        m_Job = &job;
        m_Jobs = jobs;
        m_Done = 0;
        // Generation 3 gives 0x300000000: run 3, next job 0.
        m_Ticket.store(generation << 32, std::memory_order_release);
    }
    m_Wake.notify_all();
    TakeJobs(generation, jobs, &job);
    std::unique_lock lock(m_Mutex);
    // Waits for jobs finished, not just taken: a helper may still be inside `job`, which belongs
    // to the caller.
    m_Finished.wait(lock, [&] { return m_Done == jobs; });
    m_Job = nullptr;
}

void BandWorkers::TakeJobs(const std::uint64_t generation, const int jobs, const std::function<void(int)>* job) {
    std::uint64_t ticket = m_Ticket.load(std::memory_order_acquire);
    while ((ticket >> 32) == generation && static_cast<int>(ticket & 0xFFFFFFFFu) < jobs) {
        // A failed exchange reloads `ticket`, so the loop tests generation and count again. On
        // success `ticket` keeps the old value, whose low half is the job claimed.
        if (!m_Ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) continue;
        (*job)(static_cast<int>(ticket & 0xFFFFFFFFu)); // a job taken: its run, and `job`, are still alive
        {
            const std::lock_guard lock(m_Mutex);
            if (++m_Done == jobs) m_Finished.notify_one();
        }
        ticket = m_Ticket.load(std::memory_order_acquire);
    }
}

void BandWorkers::Serve(const std::stop_token& stop) {
    // Generations start at 1, so a helper that starts late still notices the current run. One that
    // sleeps through several joins just the latest.
    std::uint64_t seen = 0;
    for (;;) {
        std::uint64_t generation = 0;
        const std::function<void(int)>* job = nullptr;
        int jobs = 0;
        {
            std::unique_lock lock(m_Mutex);
            // False means a stop was requested with no new run to serve.
            if (!m_Wake.wait(lock, stop, [&] { return m_Generation != seen; })) return;
            seen = generation = m_Generation;
            job = m_Job;
            jobs = m_Jobs;
        }
        // The run may be over already (its jobs all taken); then no job is taken and `job` is not used.
        if (job != nullptr) TakeJobs(generation, jobs, job);
    }
}

} // namespace lumora
