#pragma once
// The drawn box follows the walls and the floor wherever they stand: the box
// background fills the space between the walls' inner faces from the floor
// up to `top`, the ground runs from beyond one post to beyond the other, and
// the warning line spans the box. The walls are fitted to the screen when a
// match starts, so the pictures are fitted (painted for the size) whenever
// the measured box changes. Sits on "BoxBackground", a child of the world root.
#include <optional>

#include "engine/core/Component.h"
#include "game/fruit/board/BoxGeometry.h"

namespace lumora {

class BoxFrame : public Component {
public:
    // World y of the box's upper edge.
    float top = 0.0f;

    void LateUpdate() override;
    // Fits the three pictures to `box`.
    void Fit(const BoxGeometry& box);

private:
    std::optional<BoxGeometry> m_Fitted;
    bool m_Reported = false; // the missing-part error is written once
};

} // namespace lumora
