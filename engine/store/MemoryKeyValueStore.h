#pragma once
// A store that lives in memory only: for tests, and the fallback when a store
// file cannot be used.
#include <map>
#include <string>

#include "engine/store/IKeyValueStore.h"

namespace lumora {

class MemoryKeyValueStore final : public IKeyValueStore {
public:
    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    [[nodiscard]] std::optional<StoredValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoredValue& value) override;

private:
    std::map<std::string, StoredValue, std::less<>> m_Values;
};

} // namespace lumora
