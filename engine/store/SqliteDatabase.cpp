#include "engine/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace lumora {
namespace {

// The value column has no declared type, so SQLite keeps integers, reals, text and blobs as they
// were bound instead of converting them. ColumnCell relies on this to give back the type that was
// written.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// A prepared statement in use: bindings and state are cleared when it goes.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* const statement) : m_Statement(statement) {}
    ~StatementUse() {
        // The reset ends a read that stopped at its first row and frees its lock. It leaves the
        // bindings in place, so they are cleared separately.
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    void BindText(const int index, const std::string_view text) const {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need only live for this call.
        // The size is passed because a string_view need not end with a zero.
        sqlite3_bind_text(m_Statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    [[nodiscard]] int Step() const { return sqlite3_step(m_Statement); }

private:
    sqlite3_stmt* m_Statement;
};

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT. Everything but damage counts as Unreadable, locks and permissions
// included, because Corrupt lets the recovery code move the file away.
StoreOpenError Classify(const int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? StoreOpenError::Corrupt
                                                                 : StoreOpenError::Unreadable;
}

// The type is asked before the value, since fetching a value may convert it. The size is read
// after the pointer for the same reason. SQLite's pointers hold only until the next step or reset,
// so the data is copied into the cell. NULL and an empty blob both reach the default case and give
// empty Bytes.
SqliteCell ColumnCell(sqlite3_stmt* const statement, const int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return SqliteCell(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return SqliteCell(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return SqliteCell(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
    }
    default: {
        const auto* const data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        return SqliteCell(data == nullptr ? Bytes() : Bytes(data, data + size));
    }
    }
}

void BindCell(sqlite3_stmt* const statement, const int index, const SqliteCell& cell) {
    if (const auto* const integer = std::get_if<std::int64_t>(&cell)) {
        sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* const real = std::get_if<double>(&cell)) {
        sqlite3_bind_double(statement, index, *real);
    } else if (const auto* const text = std::get_if<std::string>(&cell)) {
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        const Bytes& bytes = std::get<Bytes>(cell);
        sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
}

// How long opening waits for another process that is setting up the same file.
constexpr auto kOpenPatience = std::chrono::seconds(10);
// The wait inside SQLite for a single step. Reads and writes after opening have only this one, as
// they do not go through Execute.
constexpr int kBusyTimeoutMs = 2000;

// One line of text: the rows joined by "; ", line breaks and other control
// characters as spaces (a check may answer several rows of several lines).
void AppendOneLine(std::string& out, const char* const text) {
    if (!out.empty()) out += "; ";
    // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed, and would
    // be taken for control characters.
    for (const char* c = text; *c != '\0'; ++c) out += static_cast<unsigned char>(*c) < 0x20 ? ' ' : *c;
}

// Runs one statement and returns its result code; the first column of every
// row goes to value (as one line) when asked for.
int ExecuteOnce(sqlite3* const db, const char* const sql, std::string* const value) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    // Execute passes the same string on every retry, so rows of an earlier attempt must not pile
    // up.
    if (value != nullptr) value->clear();
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (value != nullptr) AppendOneLine(*value, text == nullptr ? "" : text);
    }
    sqlite3_finalize(statement);
    // SQLITE_DONE becomes SQLITE_OK, so callers have one success code to test.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// As ExecuteOnce, but waits out a lock held by another process. SQLite's busy
// timeout does not cover every case: while another connection turns a fresh
// file to WAL, a lock upgrade fails at once (SQLite refuses to wait where two
// could wait for each other), so the statement is tried again for a while.
int Execute(sqlite3* const db, const char* const sql, std::string* const value = nullptr) {
    // Pauses grow 1, 2, 4, 8, 16, 32 and then stay at 50 ms. The deadline is tested after an
    // attempt, so the statement runs at least once, and a last attempt begun just before the
    // deadline may add its own busy wait.
    const auto deadline = std::chrono::steady_clock::now() + kOpenPatience;
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
        const int code = ExecuteOnce(db, sql, value);
        const int primary = code & 0xff;
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= deadline) {
            return code;
        }
        std::this_thread::sleep_for(pause);
    }
}

} // namespace

SqliteDatabase::OpenResult SqliteDatabase::Open(const std::string& path, const Durability durability) {
    OpenResult result;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const auto fail = [&](const StoreOpenError error, const std::string& what) {
        result.error = error;
        result.message = what + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close(db);
        return std::move(result);
    };
    if (code != SQLITE_OK) return fail(Classify(code), "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // SQLite opens a file it may not write read-only without a word; every
    // write would then fail. Found now, the store lives in memory instead.
    if (sqlite3_db_readonly(db, "main") == 1) {
        result.error = StoreOpenError::Unreadable;
        result.message = "the file is read-only";
        sqlite3_close(db);
        return result;
    }

    std::string mode;
    if ((code = Execute(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(Classify(code), "cannot read");
    if (mode != "wal") return fail(StoreOpenError::Unreadable, "cannot use write-ahead logging (mode " + mode + ")");
    // See Durability: NORMAL in WAL mode makes each commit survive a process kill
    // without an fsync per write; FULL adds the fsync for power cuts.
    const char* const sync =
        durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if ((code = Execute(db, sync)) != SQLITE_OK) return fail(Classify(code), "cannot set durability");
    if ((code = Execute(db, kCreateTable)) != SQLITE_OK) return fail(Classify(code), "cannot create its table");
    std::string check;
    if ((code = Execute(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(Classify(code), "cannot check");
    if (check != "ok") {
        result.error = StoreOpenError::Corrupt;
        result.message = "integrity check: " + check;
        sqlite3_close(db);
        return result;
    }

    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(db, path));
    // Checkpoints run on the checkpointer's thread, never inside a write of ours.
    sqlite3_wal_autocheckpoint(db, 0);
    sqlite3_wal_hook(
        db,
        [](void* const checkpointer, sqlite3* const connection, const char* const name, const int pages) {
            if (static_cast<WalCheckpointer*>(checkpointer)->Committed(pages)) {
                sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            return SQLITE_OK;
        },
        database->m_Checkpointer.get());
    if (!database->Prepare()) {
        result.error = StoreOpenError::Unreadable;
        result.message = std::string("unexpected layout: ") + sqlite3_errmsg(db);
        return result;
    }
    result.store = std::move(database);
    return result;
}

SqliteDatabase::SqliteDatabase(sqlite3* const db, std::string path)
    : m_Db(db), m_Path(std::move(path)), m_Checkpointer(std::make_unique<WalCheckpointer>(m_Path)) {}

SqliteDatabase::~SqliteDatabase() {
    m_Checkpointer.reset(); // its connection goes first; closing the last one folds the log back
    for (sqlite3_stmt* const statement : {m_Select, m_SelectAll, m_Upsert, m_Delete, m_DeleteAll}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(m_Db);
}

bool SqliteDatabase::Prepare() {
    const auto prepare = [this](const char* const sql, sqlite3_stmt** const statement) {
        return sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    // Stops at the first failure, so that sqlite3_errmsg in Open still describes it.
    return prepare("SELECT value FROM prefs WHERE key = ?1", &m_Select) &&
           prepare("SELECT key, value FROM prefs ORDER BY key", &m_SelectAll) &&
           prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", &m_Upsert) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &m_Delete) && prepare("DELETE FROM prefs", &m_DeleteAll);
}

void SqliteDatabase::ReportFailure(const std::string_view action, const int code) const {
    Log::Error("preference store " + m_Path + ": cannot " + std::string(action) + ": " + sqlite3_errstr(code) +
               " (" + sqlite3_errmsg(m_Db) + ")");
}

// The key is the primary key, so one step finds the only row. The cell is copied out before the
// guard resets the statement. An absent key and a failed read both give none, but only the failure
// is logged.
std::optional<SqliteCell> SqliteDatabase::Read(const std::string_view key) const {
    const StatementUse use(m_Select);
    use.BindText(1, key);
    const int code = use.Step();
    if (code == SQLITE_ROW) return ColumnCell(m_Select, 0);
    if (code != SQLITE_DONE) ReportFailure("read", code);
    return std::nullopt;
}

bool SqliteDatabase::Contains(const std::string_view key) const { return Read(key).has_value(); }

// Rows come in key order. If a step fails midway, an error line is written and the rows read so
// far are returned.
std::vector<std::pair<std::string, SqliteCell>> SqliteDatabase::ReadAll() const {
    std::vector<std::pair<std::string, SqliteCell>> rows;
    const StatementUse use(m_SelectAll);
    int code = SQLITE_OK;
    while ((code = use.Step()) == SQLITE_ROW) {
        const auto* const key = reinterpret_cast<const char*>(sqlite3_column_text(m_SelectAll, 0));
        rows.emplace_back(key == nullptr ? "" : key, ColumnCell(m_SelectAll, 1));
    }
    if (code != SQLITE_DONE) ReportFailure("read", code);
    return rows;
}

bool SqliteDatabase::Write(const std::string_view key, const SqliteCell& cell) {
    const StatementUse use(m_Upsert);
    use.BindText(1, key);
    BindCell(m_Upsert, 2, cell);
    // No transaction is opened around the statement, so SQLite commits it by itself before the
    // step returns SQLITE_DONE.
    const int code = use.Step();
    if (code == SQLITE_DONE) return true;
    ReportFailure("write \"" + std::string(key) + "\"", code);
    return false;
}

bool SqliteDatabase::Remove(const std::string_view key) {
    const StatementUse use(m_Delete);
    use.BindText(1, key);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it counts as success.
    const int code = use.Step();
    if (code == SQLITE_DONE) return true;
    ReportFailure("delete \"" + std::string(key) + "\"", code);
    return false;
}

bool SqliteDatabase::RemoveAll() {
    const StatementUse use(m_DeleteAll);
    const int code = use.Step();
    if (code == SQLITE_DONE) return true;
    ReportFailure("delete all values", code);
    return false;
}

} // namespace lumora
