#pragma once
// Any operation of the game's bridge wrapper by name, with its arguments as
// a JSON array in the wrapper's order, as a QA panel would call it.
#include <string>

#include <nlohmann/json.hpp>

namespace lumora {
class VelquinCurrentcyAdSingle;
}

namespace lumora::app {

// result: what the operation answered (null for operations without an
// answer). False and error for an unknown name or arguments of the wrong
// count or type.
bool CallNative(VelquinCurrentcyAdSingle& wrapper, const std::string& method, const nlohmann::json& args,
                nlohmann::json& result, std::string& error);

} // namespace lumora::app
