#pragma once
// Marker component of the fruit objects' controller; no behaviour.
#include "engine/core/Component.h"

namespace lumora {

class FruitContrl : public Component {};

} // namespace lumora
