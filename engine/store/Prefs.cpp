/*
 * Holds the process's two preference stores and decides what backs them. Both start in memory;
 * Open prepares the data folder, opens the plain file, then resolves a key and opens the encrypted
 * file with it. Use and UseMemory replace both stores directly. Replacing a store destroys the old
 * one, so a reference from Plain or Secure must not be kept across these calls.
 */
#include "engine/store/Prefs.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/store/EncryptedKeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/SecureKey.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "engine/store/StoreRecovery.h"

namespace lumora {
namespace {

// Starting with memory stores gives Plain and Secure something to return before Open has run.
struct PrefsState {
    std::unique_ptr<IKeyValueStore> plain = std::make_unique<MemoryKeyValueStore>();
    std::unique_ptr<IKeyValueStore> secure = std::make_unique<MemoryKeyValueStore>();
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string EnvironmentText(const char* const name) {
    const char* const value = std::getenv(name);
    // An unset variable and an empty one look the same to the caller.
    return value == nullptr ? std::string() : std::string(value);
}

template <typename Store>
StoreAttempt ToAttempt(StoreOpenResult<Store>&& result) {
    // The store moves out of the typed result, so both kinds of store reach the recovery code in
    // one form.
    return StoreAttempt{std::move(result.store), result.error, std::move(result.message)};
}

struct ResolvedKey {
    std::optional<SecureKey> key;
    // Named by a setting: a store it does not open is somebody's data under
    // another key, never a reason to start anew.
    bool named = false;
};

// The key from the settings, else from the per-install key file; none with one error line.
ResolvedKey ResolveSecureKey(const std::string& dataDir, const PrefsOptions& options) {
    // The hex setting comes first, then the key file setting, then the key file in dataDir. A
    // setting that is present but unusable ends the search without a key: falling through would
    // quietly replace a mistyped key with a different one.
    ResolvedKey resolved;
    resolved.named = !options.secureKeyHex.empty() || !options.secureKeyFile.empty();
    if (!options.secureKeyHex.empty()) {
        resolved.key = SecureKey::FromHex(options.secureKeyHex);
        if (!resolved.key.has_value()) {
            Log::Error("secure store: the key setting (LUMORA_SECURE_KEY) is not 64 hex digits; the store file is "
                       "left untouched; values start from defaults and are kept in memory for this run only");
        }
        return resolved;
    }
    std::string error;
    if (!options.secureKeyFile.empty()) {
        resolved.key = SecureKey::LoadFile(options.secureKeyFile, error);
        if (!resolved.key.has_value()) {
            Log::Error("secure store: " + error + " (LUMORA_SECURE_KEY_FILE); the store file is left untouched; "
                       "values start from defaults and are kept in memory for this run only");
        }
        return resolved;
    }
    resolved.key = SecureKey::LoadOrCreateFile(dataDir + "/" + Prefs::kKeyFile, error);
    if (!resolved.key.has_value()) {
        Log::Error("secure store: " + error + "; the key file is left untouched; values start from defaults and are "
                   "kept in memory for this run only");
    }
    return resolved;
}

} // namespace

PrefsOptions PrefsOptions::FromEnvironment() {
    PrefsOptions options;
    options.secureKeyHex = EnvironmentText("LUMORA_SECURE_KEY");
    options.secureKeyFile = EnvironmentText("LUMORA_SECURE_KEY_FILE");
    // Only the exact text "power-loss" changes the durability; another value leaves the default.
    if (EnvironmentText("LUMORA_PREFS_DURABILITY") == "power-loss") options.durability = Durability::PowerLoss;
    return options;
}

IKeyValueStore& Prefs::Plain() { return *State().plain; }

IKeyValueStore& Prefs::Secure() { return *State().secure; }

// Returns true only when both stores are persistent, so false may also mean that just one of them
// is not. An empty dataDir selects the default folder.
bool Prefs::Open(const std::string& dataDir, const PrefsOptions& options) {
    const std::string dir = dataDir.empty() ? Paths::DataDir() : dataDir;
    if (std::string error; !Paths::MakePrivateDirectories(dir, error)) {
        Log::Error("preference stores: " + error + "; values start from defaults and are kept in memory for this "
                   "run only");
        UseMemory();
        return false;
    }
    PrefsState& state = State();
    // Close the old files before opening, so that reopening the same folder works.
    state.plain = std::make_unique<MemoryKeyValueStore>();
    state.secure = std::make_unique<MemoryKeyValueStore>();

    bool plainPersistent = false;
    const std::string plainPath = dir + "/" + kPlainFile;
    // Opening is passed as a lambda so that OpenStoreOrRecover controls when it runs;
    // plainPersistent carries the outcome back.
    state.plain = OpenStoreOrRecover(
        "preference store", plainPath,
        [&] { return ToAttempt(SqliteKeyValueStore::Open(plainPath, options.durability)); }, plainPersistent);

    bool securePersistent = false;
    // Without a key the secure store stays the memory store set above and securePersistent stays
    // false, while the plain store is not affected.
    if (const ResolvedKey resolved = ResolveSecureKey(dir, options); resolved.key.has_value()) {
        const std::string securePath = dir + "/" + kSecureFile;
        const SecureKey& key = *resolved.key;
        // A key named in the settings may simply belong to other data, so a file it does not open
        // stays where it is. The per-install key lives in the same folder as the store, so there
        // the policy is to move the file aside.
        state.secure = OpenStoreOrRecover(
            "secure store", securePath,
            [&] { return ToAttempt(EncryptedKeyValueStore::Open(securePath, key, options.durability)); },
            securePersistent, resolved.named ? WrongKeyPolicy::LeaveUntouched : WrongKeyPolicy::MoveAside);
    }
    return plainPersistent && securePersistent;
}

void Prefs::UseMemory() {
    Use(std::make_unique<MemoryKeyValueStore>(), std::make_unique<MemoryKeyValueStore>());
}

void Prefs::Use(std::unique_ptr<IKeyValueStore> plain, std::unique_ptr<IKeyValueStore> secure) {
    PrefsState& state = State();
    // A null argument selects a memory store, so Plain and Secure can dereference the pointers
    // without a check.
    state.plain = plain ? std::move(plain) : std::make_unique<MemoryKeyValueStore>();
    state.secure = secure ? std::move(secure) : std::make_unique<MemoryKeyValueStore>();
}

} // namespace lumora
