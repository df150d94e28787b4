#pragma once
// Settings and outcomes shared by the store files.
#include <memory>
#include <string>

namespace lumora {

// How hard a store file works to keep each write.
enum class Durability {
    // Every write survives the process being killed the moment it returns
    // (WAL, synchronous=NORMAL: the commit is in the OS before the call returns).
    // A power cut may lose the last writes, never the file.
    ProcessKill,
    // Every write also survives a power cut (WAL, synchronous=FULL: one fsync
    // per write, far slower on most disks).
    PowerLoss,
};

// Why a store file could not be used.
enum class StoreOpenError {
    None,
    Corrupt,    // not a database, or a damaged one
    Unreadable, // cannot be opened or read (permissions, a folder, I/O)
    WrongKey,   // an encrypted store whose values the key does not open
};

// A store, or why there is none.
template <typename Store>
struct StoreOpenResult {
    std::unique_ptr<Store> store;
    StoreOpenError error = StoreOpenError::None;
    std::string message; // why it failed, for the one error line
};

} // namespace lumora
