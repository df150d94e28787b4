/*
 * Guards a data folder with a non-blocking flock on a lock file kept inside it. Take opens the
 * file, tries the lock and, once it has it, writes the process id there, which Holder reads back
 * to name the owner in a refusal. The open descriptor is the lock, so it must live as long as the
 * folder is in use.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace lumora::app {
namespace {

std::string LockPath(const std::string& folder) { return folder + "/lumora.lock"; }

} // namespace

DataFolderLock::~DataFolderLock() {
    if (m_Fd >= 0) ::close(m_Fd); // closing releases the lock
}

bool DataFolderLock::Take(const std::string& folder, std::string& error) {
    const std::string path = LockPath(folder);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why != EWOULDBLOCK) {
            error = "cannot lock the data folder " + folder + ": " + std::strerror(why);
            return false;
        }
        const std::optional<long> holder = Holder(folder);
        error = "the data folder " + folder + " is in use by " +
                (holder ? "process " + std::to_string(*holder) : std::string("another process")) +
                "; one data folder serves one game at a time (use --data-dir for another)";
        return false;
    }
    // Ours now: say who holds it, for the next one who asks.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds without the note; the next process then names no one.
    }
    // An earlier lock is let go once the new one is held, so a failed Take leaves it in place.
    if (m_Fd >= 0) ::close(m_Fd);
    m_Fd = fd;
    return true;
}

std::optional<long> DataFolderLock::Holder(const std::string& folder) {
    std::ifstream in(LockPath(folder));
    long pid = 0;
    // An empty or unreadable note gives nullopt.
    if (in >> pid && pid > 0) return pid;
    return std::nullopt;
}

} // namespace lumora::app
