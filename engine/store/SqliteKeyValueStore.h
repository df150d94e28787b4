#pragma once
// The plain preference store: one SQLite file, one table, typed values kept
// with SQLite's own types (INTEGER, REAL, TEXT).
#include <memory>
#include <string>

#include "engine/store/IKeyValueStore.h"
#include "engine/store/SqliteDatabase.h"

namespace lumora {

class SqliteKeyValueStore final : public IKeyValueStore {
public:
    using OpenResult = StoreOpenResult<SqliteKeyValueStore>;
    // No error line here: the caller decides what to do with a bad file.
    [[nodiscard]] static OpenResult Open(const std::string& path, Durability durability = Durability::ProcessKill);

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    [[nodiscard]] std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

private:
    explicit SqliteKeyValueStore(std::unique_ptr<SqliteDatabase> database);

    std::unique_ptr<SqliteDatabase> m_Database;
};

} // namespace lumora
