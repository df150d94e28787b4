#pragma once
// The root of the first-play layout, whose children are the ready-placed,
// frozen fruits; no behaviour.
#include "engine/core/Component.h"

namespace lumora {

class GuideFruit : public Component {
public:
    // Inner width of the box the layout was placed for, world units; in a
    // narrower box the layout is shrunk to fit (FruitManager::FirstGuide).
    float boxWidth = 10.15f;
};

} // namespace lumora
