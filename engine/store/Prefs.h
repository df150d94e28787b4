#pragma once
// Locator of the two preference stores of the game: Plain() and Secure().
// Until Open (or after UseMemory) both live in memory, so code and tests never
// meet a missing store.
#include <memory>
#include <string>

#include "engine/store/IKeyValueStore.h"
#include "engine/store/StoreOptions.h"

namespace lumora {

struct PrefsOptions {
    Durability durability = Durability::ProcessKill;
    // The encrypted store's key as 64 hex digits; wins over the key file.
    std::string secureKeyHex;
    // The key file, which must exist; empty means "secure.key" in the data folder, made on first use.
    std::string secureKeyFile;

    // LUMORA_SECURE_KEY (hex), LUMORA_SECURE_KEY_FILE (path) and
    // LUMORA_PREFS_DURABILITY ("power-loss" for an fsync per write).
    [[nodiscard]] static PrefsOptions FromEnvironment();
};

class Prefs {
public:
    static constexpr const char* kPlainFile = "prefs.db";
    static constexpr const char* kSecureFile = "secure.db";
    static constexpr const char* kKeyFile = "secure.key";

    [[nodiscard]] static IKeyValueStore& Plain();
    [[nodiscard]] static IKeyValueStore& Secure();

    // Opens both stores in dataDir (empty: Paths::DataDir()), making the folder
    // with mode 0700 when needed. A store file that is damaged, or that the
    // per-install key does not open, is kept aside as "<file>.corrupt-<time>"
    // and a new one is started; a file that cannot be used at all (read-only,
    // unreadable) or that a key named by a setting does not open is left
    // untouched and the store lives in memory for this run. Either way: one
    // error line per store, then defaults. Returns true when both stores are files.
    static bool Open(const std::string& dataDir, const PrefsOptions& options = PrefsOptions::FromEnvironment());
    // Both stores in memory, empty (tests).
    static void UseMemory();
    // Puts the given stores in place (tests, tools).
    static void Use(std::unique_ptr<IKeyValueStore> plain, std::unique_ptr<IKeyValueStore> secure);
};

} // namespace lumora
