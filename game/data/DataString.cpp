/*
 * Compiles the text wrapper's template once, matching the header's extern declaration.
 */
#include "game/data/DataString.h"

namespace lumora {

template class DataValue<std::string>;

} // namespace lumora
