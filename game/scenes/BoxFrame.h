#pragma once
// The drawn box follows the walls and the floor wherever they stand: the box
// background fills the space between the walls' inner faces from the floor
// up to `top`, the ground runs from beyond one post to beyond the other, and
// the warning line spans the box. The walls are fitted to the screen when a
// match starts, so the pictures are fitted (painted for the size) whenever
// the measured box changes. Sits on "BoxBackground", a child of the world root.
#include <array>
#include <cstdint>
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
    // What the last measure depended on: the walls and floor found under the
    // world (their addresses good while the hierarchy version holds), the
    // transform clock and the colliders' geometry version when it was taken.
    struct MeasureMark {
        bool valid = false;
        const Object* world = nullptr;
        std::array<const Object*, 3> parts{};
        std::uint64_t hierarchy = 0;
        std::uint64_t geometry = 0;
        std::uint64_t clock = 0;
    };
    [[nodiscard]] bool BoxUnchangedSince(const MeasureMark& mark, const Object* world) const;
    [[nodiscard]] MeasureMark MarkNow(const Object* world) const;

    std::optional<BoxGeometry> m_Fitted;
    MeasureMark m_Measured;
    bool m_Reported = false; // the missing-part error is written once
};

} // namespace lumora
