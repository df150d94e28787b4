#pragma once
// Marker on the root of the first-play layout, whose children are the
// ready-placed, frozen fruits; no behaviour.
#include "engine/core/Component.h"

namespace lumora {

class GuideFruit : public Component {};

} // namespace lumora
