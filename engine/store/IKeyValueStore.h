#pragma once
// A key-value preference store: 32-bit integers, floats and texts under text
// keys. A read answers the default when the key is absent or holds another type
// (a text is never read as an integer). Writes are kept when they return.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lumora {

using StoredValue = std::variant<int, float, std::string>;

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0F) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The value under key as stored, or none when absent or unreadable.
    [[nodiscard]] virtual std::optional<StoredValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const StoredValue& value) = 0;
};

} // namespace lumora
