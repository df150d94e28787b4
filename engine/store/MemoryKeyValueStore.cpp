/*
 * Keeps the values in a map with no file behind it, so they vanish with the object.
 */
#include "engine/store/MemoryKeyValueStore.h"

namespace lumora {

bool MemoryKeyValueStore::HasKey(const std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

void MemoryKeyValueStore::DeleteKey(const std::string_view key) {
    // The transparent comparator searches by string_view without building a string, and deleting
    // an absent key does nothing.
    if (const auto it = m_Values.find(key); it != m_Values.end()) m_Values.erase(it);
}

void MemoryKeyValueStore::DeleteAll() { m_Values.clear(); }

std::optional<StoredValue> MemoryKeyValueStore::Read(const std::string_view key) const {
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) return std::nullopt;
    return it->second;
}

void MemoryKeyValueStore::Write(const std::string_view key, const StoredValue& value) {
    m_Values.insert_or_assign(std::string(key), value);
}

} // namespace lumora
