#include "game/data/DataFloat.h"

namespace lumora {

template class DataValue<float>;

} // namespace lumora
