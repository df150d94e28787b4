#pragma once
// The full-screen dark image behind a panel.
#include "engine/core/Component.h"

namespace lumora {

class PanelMask : public Component {
public:
    // Black at the UI's mask opacity (UIMgr::maskAlpha).
    void SetToUimgrAlpha();
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
