#pragma once
// One data folder, one game: two processes on one folder would share the
// stored marks (prefs.db) and break each other's flow without a word. The
// game holds an advisory lock on "lumora.lock" in the folder for its whole
// run; the system drops it when the process ends, however it ends.
#include <optional>
#include <string>

namespace lumora::app {

// The exit status of a game that found its data folder held by another process.
inline constexpr int kExitDataFolderInUse = 3;

class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Takes the lock of folder (which must exist) and writes our process id
    // into the lock file. False and why in error when another process holds
    // it (naming that process) or the file cannot be made.
    bool Take(const std::string& folder, std::string& error);
    [[nodiscard]] bool Held() const { return m_Fd >= 0; }

    // The process id written in the lock file of folder, if any.
    [[nodiscard]] static std::optional<long> Holder(const std::string& folder);

private:
    int m_Fd = -1;
};

} // namespace lumora::app
