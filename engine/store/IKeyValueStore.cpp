/*
 * Builds the typed getters and setters on the virtual Read and Write, so a store only has to
 * handle StoredValue. The setter used decides the stored type, and a getter accepts exactly that
 * type.
 */
#include "engine/store/IKeyValueStore.h"

namespace lumora {
namespace {

template <typename T>
T ReadAs(const IKeyValueStore& store, const std::string_view key, T defaultValue) {
    std::optional<StoredValue> stored = store.Read(key);
    if (!stored.has_value()) return defaultValue;
    // Nothing is converted: an int 3 read through GetFloat gives the default. Moving is fine
    // because stored is a local copy.
    if (T* const value = std::get_if<T>(&*stored)) return std::move(*value);
    return defaultValue;
}

} // namespace

int IKeyValueStore::GetInt(const std::string_view key, const int defaultValue) const {
    return ReadAs<int>(*this, key, defaultValue);
}

float IKeyValueStore::GetFloat(const std::string_view key, const float defaultValue) const {
    return ReadAs<float>(*this, key, defaultValue);
}

std::string IKeyValueStore::GetString(const std::string_view key, const std::string_view defaultValue) const {
    return ReadAs<std::string>(*this, key, std::string(defaultValue));
}

void IKeyValueStore::SetInt(const std::string_view key, const int value) { Write(key, StoredValue(value)); }

void IKeyValueStore::SetFloat(const std::string_view key, const float value) { Write(key, StoredValue(value)); }

void IKeyValueStore::SetString(const std::string_view key, const std::string_view value) {
    Write(key, StoredValue(std::string(value)));
}

} // namespace lumora
