#pragma once
// A small fixed set of threads that share out numbered jobs (the software
// target's bands of frame rows) with the calling thread. Made once with the
// target and joined when it goes; game code never sees them: a call to Run
// returns only when every job is done, so that drawing stays in call order
// for everyone outside.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace lumora {

class BandWorkers {
public:
    // `helpers` threads besides the caller (0 runs every job on the caller).
    explicit BandWorkers(int helpers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // Threads that take jobs, the caller included.
    [[nodiscard]] int Threads() const { return static_cast<int>(m_Threads.size()) + 1; }
    // Runs job(0) .. job(jobs - 1), each once, on the helpers and the calling thread.
    void Run(int jobs, const std::function<void(int)>& job);

    // Helpers for this machine: one per spare core, a few at most.
    [[nodiscard]] static int HelpersForThisMachine();

private:
    void Serve(const std::stop_token& stop);
    // Takes and runs jobs of run `generation` until none is left.
    void TakeJobs(std::uint64_t generation, int jobs, const std::function<void(int)>* job);

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::condition_variable m_Finished;
    std::uint64_t m_Generation = 0;
    const std::function<void(int)>* m_Job = nullptr;
    int m_Jobs = 0;
    int m_Done = 0;
    // The run's generation in the high half, the next job to take in the low half:
    // a helper that wakes late cannot take a job of a later run.
    std::atomic<std::uint64_t> m_Ticket{0};
    std::vector<std::jthread> m_Threads; // last: they stop and join before the state they use goes
};

} // namespace lumora
