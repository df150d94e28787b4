#pragma once
// The loose argument list of a popup request: actions, records and numbers in
// the order the kind expects. An element of the wrong sort counts as none.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/popups/core/PopData.h"

namespace lumora {

using PopAction = std::function<void()>;
using PopArgs = std::vector<std::any>;

// The action at index, or an empty one.
[[nodiscard]] inline PopAction PopArgAction(const PopArgs& args, const std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* action = std::any_cast<PopAction>(&args[index])) return *action;
    return {};
}

// The record of type T at index (held as std::shared_ptr<T>), or null.
template <typename T>
[[nodiscard]] std::shared_ptr<T> PopArgRecord(const PopArgs& args, const std::size_t index) {
    if (index >= args.size()) return nullptr;
    if (const auto* record = std::any_cast<std::shared_ptr<T>>(&args[index])) return *record;
    return nullptr;
}

// The flag at index, or false.
[[nodiscard]] inline bool PopArgBool(const PopArgs& args, const std::size_t index) {
    if (index >= args.size()) return false;
    if (const auto* value = std::any_cast<bool>(&args[index])) return *value;
    return false;
}

// The text at index, or empty.
[[nodiscard]] inline std::string PopArgText(const PopArgs& args, const std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* value = std::any_cast<std::string>(&args[index])) return *value;
    return {};
}

// The 32-bit integer at index, or empty.
[[nodiscard]] inline std::optional<std::int32_t> PopArgInt(const PopArgs& args, const std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const auto* value = std::any_cast<std::int32_t>(&args[index])) return *value;
    return std::nullopt;
}

} // namespace lumora
