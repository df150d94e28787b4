#pragma once
// One SQLite file holding one table of key -> value rows, shared by the plain and
// the encrypted store. Statements are prepared once and every key and value is a
// bound parameter. Each write is its own transaction, committed when it returns.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/StoreOptions.h"
#include "engine/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lumora {

using Bytes = std::vector<std::uint8_t>;
using SqliteCell = std::variant<std::int64_t, double, std::string, Bytes>;

class SqliteDatabase {
public:
    using OpenResult = StoreOpenResult<SqliteDatabase>;

    // Opens or creates the file; checks that it is a sound database.
    [[nodiscard]] static OpenResult Open(const std::string& path, Durability durability);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    [[nodiscard]] std::optional<SqliteCell> Read(std::string_view key) const;
    [[nodiscard]] bool Contains(std::string_view key) const;
    [[nodiscard]] std::vector<std::pair<std::string, SqliteCell>> ReadAll() const;
    // Failures write an error line and return false.
    bool Write(std::string_view key, const SqliteCell& cell);
    bool Remove(std::string_view key);
    bool RemoveAll();

    [[nodiscard]] const std::string& Path() const { return m_Path; }
    // The thread that folds the log back into the file (see WalCheckpointer).
    [[nodiscard]] const WalCheckpointer& Checkpointer() const { return *m_Checkpointer; }

private:
    SqliteDatabase(sqlite3* db, std::string path);
    [[nodiscard]] bool Prepare();
    void ReportFailure(std::string_view action, int code) const;

    sqlite3* m_Db = nullptr;
    std::string m_Path;
    sqlite3_stmt* m_Select = nullptr;
    sqlite3_stmt* m_SelectAll = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
    std::unique_ptr<WalCheckpointer> m_Checkpointer;
};

} // namespace lumora
