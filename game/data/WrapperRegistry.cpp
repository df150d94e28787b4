/*
 * Keeps one list of writers in order of registration, which Write searches by key and Remove by
 * id.
 */
#include "game/data/WrapperRegistry.h"

#include <algorithm>
#include <vector>

namespace lumora {
namespace {

struct Entry {
    std::uint64_t id;
    std::string key;
    WrapperRegistry::Writer writer;
};

// Built on first use, so wrappers made during static initialisation can already register.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::uint64_t s_NextId = 0;

} // namespace

std::uint64_t WrapperRegistry::Add(const std::string& key, Writer writer) {
    // Ids start at 1 and are not reused, so a late Remove cannot hit a newer entry.
    Entries().push_back({++s_NextId, key, std::move(writer)});
    return s_NextId;
}

void WrapperRegistry::Remove(const std::uint64_t id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

bool WrapperRegistry::Write(const std::string_view key, const StoredValue& value) {
    std::vector<Writer> writers; // a change handler may make or drop wrappers
    for (const auto& e : Entries()) {
        if (e.key == key) writers.push_back(e.writer);
    }
    bool wrote = false;
    // The call stands left of ||, so later writers still run after one succeeds.
    for (const auto& w : writers) wrote = w(value) || wrote;
    return wrote;
}

bool WrapperRegistry::Owns(const std::string_view key) {
    return std::any_of(Entries().begin(), Entries().end(), [key](const Entry& e) { return e.key == key; });
}

} // namespace lumora
