#pragma once
// The reward server's own SQLite file: write-ahead logging, a busy timeout,
// statements prepared once from constant SQL with every value bound, and one
// transaction per request. A failed step throws DatabaseError so that the
// request that ran it is rolled back whole.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora::desktop {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One use of a prepared statement; bindings and state are cleared when it goes.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    // True while a row is ready; false when done. Throws on failure.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    [[nodiscard]] std::int64_t Int(int column) const;
    [[nodiscard]] std::string Text(int column) const;

private:
    sqlite3* m_Db;
    sqlite3_stmt* m_Statement;
};

class ServerDatabase {
public:
    // Opens or creates the file (":memory:" for a throw-away one) and its
    // tables; nullptr and error set when that fails.
    [[nodiscard]] static std::unique_ptr<ServerDatabase> Open(const std::string& path, std::string& error);
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    // sql must be a constant of the code, never text built from a request.
    [[nodiscard]] Statement Query(const char* sql);

    void Begin();
    // A transaction that only reads (it takes no write lock, and is rolled back).
    void BeginRead();
    void Commit();
    // Never throws: it runs on the failure path.
    void Rollback() noexcept;

private:
    explicit ServerDatabase(sqlite3* db);
    void Exec(const char* sql);

    sqlite3* m_Db;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_Prepared;
};

} // namespace lumora::desktop
