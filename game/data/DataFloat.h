#pragma once
// A stored 32-bit float, 0.0 when never stored (see DataValue).
#include "game/data/DataValue.h"

namespace lumora {

extern template class DataValue<float>;

class DataFloat final : public DataValue<float> {
public:
    using DataValue::DataValue;
};

} // namespace lumora
