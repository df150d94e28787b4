#include "game/data/Data.h"

namespace lumora {

template class DataValue<int>;

} // namespace lumora
