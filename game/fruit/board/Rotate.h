#pragma once
// A spinner: turns its object clockwise on screen by `speed` degrees per frame.
#include "engine/core/Component.h"

namespace lumora {

class Rotate : public Component {
public:
    int speed = 2;

    void Update() override;
};

} // namespace lumora
