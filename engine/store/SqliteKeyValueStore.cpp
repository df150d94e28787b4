/*
 * Fits the SQLite wrapper to the key-value interface by turning values into cells on the way in
 * and back on the way out. An int, float or string comes back as the type it was written as. The
 * interface returns nothing from writes and deletes, so their result is dropped here; the database
 * layer has already logged a failure.
 */
#include "engine/store/SqliteKeyValueStore.h"

#include <limits>
#include <utility>

namespace lumora {
namespace {

// A cell written by this store maps back to its type; an integer beyond 32 bits
// or a blob was not, and reads as absent (the caller's default).
std::optional<StoredValue> ToStoredValue(const SqliteCell& cell) {
    if (const auto* const integer = std::get_if<std::int64_t>(&cell)) {
        // 2147483647 still fits an int; 2147483648 would turn into another number in the cast, so
        // it reads as absent.
        if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return StoredValue(static_cast<int>(*integer));
    }
    if (const auto* const real = std::get_if<double>(&cell)) return StoredValue(static_cast<float>(*real));
    if (const auto* const text = std::get_if<std::string>(&cell)) return StoredValue(*text);
    return std::nullopt;
}

SqliteCell ToCell(const StoredValue& value) {
    if (const auto* const integer = std::get_if<int>(&value)) return SqliteCell(std::int64_t{*integer});
    // Each float is exactly a double, so the narrowing in ToStoredValue gives back the same float.
    if (const auto* const real = std::get_if<float>(&value)) return SqliteCell(double{*real});
    return SqliteCell(std::get<std::string>(value));
}

} // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open(const std::string& path, const Durability durability) {
    SqliteDatabase::OpenResult opened = SqliteDatabase::Open(path, durability);
    OpenResult result;
    result.error = opened.error;
    result.message = std::move(opened.message);
    // On failure store stays null and only the error and message pass through. An object therefore
    // exists only with an open database, which is why the methods use m_Database without a check.
    if (opened.store) result.store.reset(new SqliteKeyValueStore(std::move(opened.store)));
    return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<SqliteDatabase> database)
    : m_Database(std::move(database)) {}

bool SqliteKeyValueStore::HasKey(const std::string_view key) const { return m_Database->Contains(key); }

void SqliteKeyValueStore::DeleteKey(const std::string_view key) { m_Database->Remove(key); }

void SqliteKeyValueStore::DeleteAll() { m_Database->RemoveAll(); }

std::optional<StoredValue> SqliteKeyValueStore::Read(const std::string_view key) const {
    const std::optional<SqliteCell> cell = m_Database->Read(key);
    if (!cell.has_value()) return std::nullopt;
    return ToStoredValue(*cell);
}

void SqliteKeyValueStore::Write(const std::string_view key, const StoredValue& value) {
    m_Database->Write(key, ToCell(value));
}

} // namespace lumora
