#pragma once
// Folds a store file's write-ahead log back into the file on a thread of its
// own, so that no write on the game's thread pays for it. SQLite would do this
// inside the commit that crosses its threshold (an fsync and more: a stall of a
// few milliseconds in the middle of a frame). The owner turns SQLite's own
// checkpoints off and calls Committed after each commit with the log's size;
// past the threshold the thread runs a passive checkpoint through a connection
// of its own, which never blocks the game's writes. Every commit is in the log
// before it returns, so a process killed at any moment, even mid-checkpoint,
// keeps each returned write.
//
// A passive checkpoint copies only what the log held when it began, and the log
// starts over only once a checkpoint has copied all of it: writes that never
// pause would outrun the thread. So past a far higher bound the writer folds the
// log itself (SQLite's own behaviour), which a game that writes a few values a
// second never reaches.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace lumora {

class WalCheckpointer {
public:
    // SQLite's own default: 1000 pages of the log (about 4 MB).
    static constexpr int kThresholdPages = 1000;
    // Where the writer stops waiting for the thread.
    static constexpr int kWriterFoldPages = kThresholdPages * 8;

    explicit WalCheckpointer(std::string path);
    ~WalCheckpointer(); // waits for a checkpoint under way, then closes its connection
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // After a commit, with the pages now in the log. Cheap: a lock and a flag.
    // True when the writer must fold the log itself now (see kWriterFoldPages).
    [[nodiscard]] bool Committed(int logPages);
    // Checkpoints run by the thread, and by the writer, for tests and diagnostics.
    [[nodiscard]] std::uint64_t CheckpointsRun() const;
    [[nodiscard]] std::uint64_t WriterFolds() const;
    // No checkpoint due or running, and the last one copied the whole log.
    [[nodiscard]] bool CaughtUp() const;

private:
    void Run(const std::stop_token& stop);

    const std::string m_Path;
    mutable std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    bool m_Due = false;
    bool m_CaughtUp = true;
    std::uint64_t m_Runs = 0;
    std::uint64_t m_WriterFolds = 0;
    std::jthread m_Thread; // last: started once the rest exists, stopped first
};

} // namespace lumora
