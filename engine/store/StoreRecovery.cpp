/*
 * Decides what becomes of a store that fails to open. The first attempt is returned if it worked;
 * otherwise the error kind and the key policy choose between moving the file aside and trying once
 * more, or leaving it and answering a memory store. Each failing path writes one error line, and
 * the caller gets a usable store either way.
 */
#include "engine/store/StoreRecovery.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryKeyValueStore.h"

namespace lumora {
namespace {

bool Exists(const std::string& path) {
    struct stat info{};
    // lstat does not follow links, so a dangling symbolic link also counts as a taken name.
    return lstat(path.c_str(), &info) == 0;
}

std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string base = path + ".corrupt-" + std::string(stamp, length);
    std::string name = base;
    // The stamp counts whole seconds, so two moves within one second would share a name, and
    // rename would silently replace the earlier file. Taken names go on as base-2, base-3 and so
    // on.
    for (int n = 2; Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string Reason(const StoreOpenError error) {
    switch (error) {
    case StoreOpenError::Corrupt: return "is damaged";
    case StoreOpenError::WrongKey: return "cannot be read with the current key";
    case StoreOpenError::Unreadable: return "cannot be used";
    case StoreOpenError::None: break;
    }
    return "";
}

} // namespace

std::optional<std::string> MoveStoreFileAside(const std::string& path, std::string& error) {
    const std::string aside = AsideName(path);
    // The main file goes first: if it cannot be moved, its companions have not been touched and
    // still match it.
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    // The write-ahead log belongs to the old file: it must never meet a new one.
    for (const char* const suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        // SQLite finds a log by the database's name plus the suffix, so the suffix goes after the
        // whole new name and the kept file stays paired with its log.
        if (Exists(companion)) std::rename(companion.c_str(), (aside + suffix).c_str());
    }
    return aside;
}

std::unique_ptr<IKeyValueStore> OpenStoreOrRecover(const std::string& label, const std::string& path,
                                                    const std::function<StoreAttempt()>& open, bool& persistent,
                                                    const WrongKeyPolicy wrongKey) {
    StoreAttempt first = open();
    persistent = first.store != nullptr;
    if (first.store) return std::move(first.store);

    const std::string head = label + " " + path + " " + Reason(first.error) + " (" + first.message + ")";
    // Must stand before the next branch, which would move a WrongKey file aside.
    if (first.error == StoreOpenError::WrongKey && wrongKey == WrongKeyPolicy::LeaveUntouched) {
        Log::Error(head + "; the key is named by a setting (LUMORA_SECURE_KEY or LUMORA_SECURE_KEY_FILE), so the "
                          "file is left untouched; values are kept in memory for this run only");
        return std::make_unique<MemoryKeyValueStore>();
    }
    if (first.error == StoreOpenError::Corrupt || first.error == StoreOpenError::WrongKey) {
        std::string moveError;
        if (const auto aside = MoveStoreFileAside(path, moveError)) {
            // open runs a second time on the path that is now free, so the callable must be
            // repeatable. persistent is false since the first attempt and turns true only if this
            // one gives a store.
            StoreAttempt fresh = open();
            if (fresh.store) {
                Log::Error(head + "; kept it as " + *aside + " and started an empty one; values start from defaults");
                persistent = true;
                return std::move(fresh.store);
            }
            Log::Error(head + "; kept it as " + *aside + "; a new one cannot be made (" + fresh.message +
                       "); values start from defaults and are kept in memory for this run only");
            return std::make_unique<MemoryKeyValueStore>();
        }
        Log::Error(head + "; it cannot be moved aside (" + moveError +
                   ") and is left untouched; values start from defaults and are kept in memory for this run only");
        return std::make_unique<MemoryKeyValueStore>();
    }
    // Unreadable ends here: the contents may be intact, for instance behind wrong permissions, so
    // the file keeps its name.
    Log::Error(head + "; the file is left untouched; values start from defaults and are kept in memory for this "
                      "run only");
    return std::make_unique<MemoryKeyValueStore>();
}

} // namespace lumora
