#pragma once
// One online parameter: the SDK's name for it and the text the game uses when
// the SDK has no value. Built once, never changed.
#include <string>
#include <utility>

namespace lumora {

struct VelquinOnlineParam {
    VelquinOnlineParam(std::string key, std::string defaultValue)
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    const std::string Key;
    const std::string DefaultValue;
};

} // namespace lumora
