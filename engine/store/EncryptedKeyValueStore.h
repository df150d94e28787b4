#pragma once
// The encrypted preference store: the same behaviour as the plain store, kept
// in its own SQLite file. Each value is sealed on its own with
// XChaCha20-Poly1305 (libsodium), a fresh random nonce per write and the key
// name as associated data, so a value cannot be edited, forged or moved to
// another key without the store's key. The type travels inside the sealed text.
#include <memory>
#include <set>
#include <string>

#include "engine/store/IKeyValueStore.h"
#include "engine/store/SecureKey.h"
#include "engine/store/SqliteDatabase.h"

namespace lumora {

class EncryptedKeyValueStore final : public IKeyValueStore {
public:
    using OpenResult = StoreOpenResult<EncryptedKeyValueStore>;
    // WrongKey when the file holds values and none of them opens with this key.
    // No error line here: the caller decides what to do with a bad file.
    [[nodiscard]] static OpenResult Open(const std::string& path, const SecureKey& key,
                                         Durability durability = Durability::ProcessKill);

    // A value that fails authentication counts as absent.
    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    [[nodiscard]] std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

private:
    EncryptedKeyValueStore(std::unique_ptr<SqliteDatabase> database, const SecureKey& key);
    [[nodiscard]] std::optional<StoredValue> Unseal(std::string_view name, const SqliteCell& cell) const;

    std::unique_ptr<SqliteDatabase> m_Database;
    SecureKey m_Key;
    mutable std::set<std::string, std::less<>> m_ReportedKeys; // one warning per damaged value
};

} // namespace lumora
