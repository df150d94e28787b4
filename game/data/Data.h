#pragma once
// A stored 32-bit integer, 0 when never stored (see DataValue).
#include "game/data/DataValue.h"

namespace lumora {

extern template class DataValue<int>;

class Data final : public DataValue<int> {
public:
    using DataValue::DataValue;
};

} // namespace lumora
