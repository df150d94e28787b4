/*
 * Keeps one process-wide table from popup kind to its functions.
 */
#include "game/popups/core/PopKinds.h"

namespace lumora {

std::map<PopType, PopKind>& PopKinds::Table() {
    static std::map<PopType, PopKind> table;
    return table;
}

// Registering a type again replaces its earlier entry.
void PopKinds::Register(const PopType type, PopKind kind) { Table()[type] = std::move(kind); }

const PopKind* PopKinds::Find(const PopType type) {
    const auto& table = Table();
    const auto it = table.find(type);
    // Points into the table, so ClearForTests invalidates it.
    return it == table.end() ? nullptr : &it->second;
}

void PopKinds::ClearForTests() { Table().clear(); }

} // namespace lumora
