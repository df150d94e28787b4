#pragma once
// A marker set in the scene: each time it is enabled it logs the design event
// (sort, "Impression", position).
#include <string>

#include "engine/core/Component.h"

namespace lumora {

class Impression final : public Component {
public:
    std::string sort;
    std::string position;

    void OnEnable() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
