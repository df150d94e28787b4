#pragma once
// What happens to a store file that cannot be used: keep it aside and start
// anew, or leave it alone and live in memory. Shared by both stores.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/IKeyValueStore.h"
#include "engine/store/StoreOptions.h"

namespace lumora {

using StoreAttempt = StoreOpenResult<IKeyValueStore>;

// Renames path and its -wal/-shm companions to "<path>.corrupt-<UTC time>";
// the new name of the main file, or none (why in error).
[[nodiscard]] std::optional<std::string> MoveStoreFileAside(const std::string& path, std::string& error);

// What a file that the key does not open means.
enum class WrongKeyPolicy {
    MoveAside,      // the per-install key was lost or replaced: keep the file aside, start anew
    LeaveUntouched, // a key named by a setting is wrong: the file is still good for the right key
};

// Runs open; on failure writes one error line naming the store (label) and what
// was done, and answers a fresh file or a memory store. persistent tells which.
[[nodiscard]] std::unique_ptr<IKeyValueStore> OpenStoreOrRecover(
    const std::string& label, const std::string& path, const std::function<StoreAttempt()>& open, bool& persistent,
    WrongKeyPolicy wrongKey = WrongKeyPolicy::MoveAside);

} // namespace lumora
