#pragma once
// Every live value wrapper by its store key, so that a tool (the scenario
// runner) can write a stored value through its wrapper and raise its change
// event, as the game itself would. Wrappers add themselves when made and
// leave when destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/store/IKeyValueStore.h"

namespace lumora {

class WrapperRegistry {
public:
    // Writes one value through the wrapper; false when the value has the wrong type.
    using Writer = std::function<bool(const StoredValue&)>;

    static std::uint64_t Add(const std::string& key, Writer writer);
    static void Remove(std::uint64_t id);
    // Writes through every wrapper of the key, oldest first; false when none owns the key.
    static bool Write(std::string_view key, const StoredValue& value);
    [[nodiscard]] static bool Owns(std::string_view key);
};

// Joins a wrapper to the registry for its lifetime.
class WrapperRegistration {
public:
    WrapperRegistration(const std::string& key, WrapperRegistry::Writer writer)
        : m_Id(WrapperRegistry::Add(key, std::move(writer))) {}
    ~WrapperRegistration() { WrapperRegistry::Remove(m_Id); }
    WrapperRegistration(const WrapperRegistration&) = delete;
    WrapperRegistration& operator=(const WrapperRegistration&) = delete;

private:
    std::uint64_t m_Id;
};

} // namespace lumora
