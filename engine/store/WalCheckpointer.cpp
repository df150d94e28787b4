#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <utility>

#include "engine/core/Log.h"

namespace lumora {
namespace {

// A connection of the thread's own. It reads the schema once, so that it sees the
// file in WAL mode: a connection that has read nothing checkpoints nothing.
sqlite3* OpenConnection(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 100);
        return db;
    }
    sqlite3_close(db);
    return nullptr;
}

} // namespace

WalCheckpointer::WalCheckpointer(std::string path)
    : m_Path(std::move(path)), m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

WalCheckpointer::~WalCheckpointer() {
    m_Thread.request_stop();
    m_Wake.notify_all();
}

bool WalCheckpointer::Committed(const int logPages) {
    if (logPages < kThresholdPages) return false;
    {
        const std::lock_guard lock(m_Mutex);
        if (logPages >= kWriterFoldPages) {
            ++m_WriterFolds;
            return true;
        }
        if (m_Due) return false;
        m_Due = true;
        m_CaughtUp = false;
    }
    m_Wake.notify_one();
    return false;
}

bool WalCheckpointer::CaughtUp() const {
    const std::lock_guard lock(m_Mutex);
    return m_CaughtUp;
}

std::uint64_t WalCheckpointer::WriterFolds() const {
    const std::lock_guard lock(m_Mutex);
    return m_WriterFolds;
}

std::uint64_t WalCheckpointer::CheckpointsRun() const {
    const std::lock_guard lock(m_Mutex);
    return m_Runs;
}

void WalCheckpointer::Run(const std::stop_token& stop) {
    sqlite3* db = nullptr;
    bool reported = false;
    std::unique_lock lock(m_Mutex);
    while (m_Wake.wait(lock, stop, [this] { return m_Due; })) {
        m_Due = false;
        lock.unlock();
        if (db == nullptr) db = OpenConnection(m_Path);
        int code = SQLITE_CANTOPEN;
        int logFrames = 0;
        int copiedFrames = 0;
        if (db != nullptr) {
            code = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
        }
        // Writes came in while it ran: go again, so the log is all copied (and starts
        // over at the next write) soon after the writes pause.
        if (code == SQLITE_OK && logFrames < 0) code = SQLITE_ERROR; // not in WAL mode after all
        const bool behind = code == SQLITE_OK && copiedFrames < logFrames;
        if (behind) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Busy means a checkpoint of another process is under way: the next commit asks again.
        if (code != SQLITE_OK && (code & 0xff) != SQLITE_BUSY && !reported) {
            Log::Warning("preference store " + m_Path + ": cannot fold its log back: " + sqlite3_errstr(code) +
                         " (writes fold it back themselves once it is large)");
            reported = true;
        }
        lock.lock();
        ++m_Runs;
        if (behind) m_Due = true;
        m_CaughtUp = !m_Due && code == SQLITE_OK;
    }
    lock.unlock();
    sqlite3_close(db);
}

} // namespace lumora
