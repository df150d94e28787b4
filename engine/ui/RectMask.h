#pragma once
// Clips everything below it (drawing and pointer hits) to its rectangle on
// screen (the axis-aligned bounds, when rotated).
#include "engine/core/Component.h"

namespace lumora {

class RectMask : public Component {
public:
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
