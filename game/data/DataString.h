#pragma once
// A stored text, empty when never stored (see DataValue).
#include <string>

#include "game/data/DataValue.h"

namespace lumora {

extern template class DataValue<std::string>;

class DataString final : public DataValue<std::string> {
public:
    using DataValue::DataValue;
};

} // namespace lumora
