#pragma once
// The tables of the reward server's database, created when missing.
#include <vector>

namespace lumora::desktop {

[[nodiscard]] const std::vector<const char*>& SchemaStatements();

} // namespace lumora::desktop
