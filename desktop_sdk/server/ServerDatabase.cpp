/*
 * Wraps one SQLite connection so that requests run cached, bound statements inside explicit
 * transactions. Opening prepares the connection and its tables; after that each SQL text is
 * compiled once and lent out as a short-lived Statement that is bound, stepped and read. The
 * connection owns the compiled statements, so a Statement must not outlive it. Failures in
 * preparing, binding or stepping are thrown, while opening turns them into an error text.
 */
#include "desktop_sdk/server/ServerDatabase.h"

#include <sqlite3.h>

#include "desktop_sdk/server/ServerSchema.h"

namespace lumora::desktop {
namespace {

[[noreturn]] void Fail(sqlite3* const db, const std::string& what) {
    throw DatabaseError(what + ": " + sqlite3_errmsg(db));
}

} // namespace

Statement::Statement(sqlite3* const db, sqlite3_stmt* const statement) : m_Db(db), m_Statement(statement) {}

// The compiled statement stays in the cache, so it is reset here, not finalized. Without this an
// unfinished SELECT would keep its read open and old bindings would reach the next use.
Statement::~Statement() {
    sqlite3_reset(m_Statement);
    sqlite3_clear_bindings(m_Statement);
}

Statement& Statement::Bind(const int index, const std::int64_t value) {
    if (sqlite3_bind_int64(m_Statement, index, value) != SQLITE_OK) Fail(m_Db, "cannot bind");
    return *this;
}

Statement& Statement::Bind(const int index, const std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not live until Step.
    if (sqlite3_bind_text(m_Statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(m_Db, "cannot bind");
    }
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(m_Statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Fail(m_Db, std::string("cannot run \"") + sqlite3_sql(m_Statement) + "\"");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Int(const int column) const { return sqlite3_column_int64(m_Statement, column); }

std::string Statement::Text(const int column) const {
    // The text call comes before the byte count because it may convert the value, and the count
    // must be that of the UTF-8 form.
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column))};
}

std::unique_ptr<ServerDatabase> ServerDatabase::Open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = "cannot open reward server database " + path + ": " +
                (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        // A failed open can still leave a handle to release; closing a null one does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Ownership starts before the set-up statements, so a throw among them closes the connection.
    std::unique_ptr<ServerDatabase> database(new ServerDatabase(db));
    try {
        // An in-memory file answers "memory" to WAL; both are fine.
        database->Exec("PRAGMA journal_mode=WAL");
        // FULL: a request is one player action, so an fsync per commit costs
        // nothing noticeable, and an answered grant then survives a power cut
        // as well as a killed process (NORMAL with WAL would only promise the
        // latter).
        database->Exec("PRAGMA synchronous=FULL");
        database->Exec("PRAGMA foreign_keys=ON");
        // These run in list order at every open, so each must bear repeating.
        for (const char* const statement : SchemaStatements()) database->Exec(statement);
    } catch (const DatabaseError& failure) {
        error = "reward server database " + path + ": " + failure.what();
        return nullptr;
    }
    return database;
}

ServerDatabase::ServerDatabase(sqlite3* const db) : m_Db(db) {}

ServerDatabase::~ServerDatabase() {
    // sqlite3_close refuses a connection that still has unfinalized statements, so they go first.
    for (const auto& [sql, statement] : m_Prepared) sqlite3_finalize(statement);
    sqlite3_close(m_Db);
}

Statement ServerDatabase::Query(const char* const sql) {
    // Equal SQL text gives the same compiled statement, so two Statements of one text must not be
    // alive together: they would share bindings and position.
    auto found = m_Prepared.find(std::string_view(sql));
    if (found == m_Prepared.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            Fail(m_Db, std::string("cannot prepare \"") + sql + "\"");
        }
        found = m_Prepared.emplace(sql, statement).first;
    }
    return {m_Db, found->second};
}

void ServerDatabase::Exec(const char* const sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errmsg(m_Db);
        sqlite3_free(message);
        throw DatabaseError(std::string("cannot run \"") + sql + "\": " + text);
    }
}

// IMMEDIATE takes the write lock at once, so two servers on one file wait
// (busy timeout) instead of failing half-way through a request.
void ServerDatabase::Begin() { Exec("BEGIN IMMEDIATE"); }
void ServerDatabase::BeginRead() { Exec("BEGIN DEFERRED"); }
void ServerDatabase::Commit() { Exec("COMMIT"); }

void ServerDatabase::Rollback() noexcept {
    // Some failures make SQLite roll back by itself; autocommit is then on again and there is
    // nothing left to undo.
    if (sqlite3_get_autocommit(m_Db) == 0) sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace lumora::desktop
