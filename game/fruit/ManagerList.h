#pragma once
// The collaborators handed to a board manager's Init(worldTrans, uiTrans, manager),
// read by position. Each entry holds a plain pointer to the collaborator of the
// exact type the receiver reads (the host as Component*, the others as
// FruitManager*, EffectManager*, AudioManager*, ScoreManager*, MainUIManager*,
// SpecialFruitManager*), or is empty.
#include <any>
#include <cstddef>
#include <vector>

namespace lumora {

using ManagerList = std::vector<std::any>;

// The collaborator at `index` as T*, or nullptr when the entry is missing,
// empty or of another type.
template <typename T>
[[nodiscard]] T* ManagerAt(const ManagerList& manager, const std::size_t index) {
    if (index >= manager.size()) return nullptr;
    if (const auto* const entry = std::any_cast<T*>(&manager[index])) return *entry;
    return nullptr;
}

} // namespace lumora
