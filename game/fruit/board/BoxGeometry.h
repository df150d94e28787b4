#pragma once
// The box as its walls and floor really stand, read from their colliders: the
// walls move to the screen edges when a match starts, so every picture and
// layout that must fit the box measures it here rather than assuming one
// screen shape.
#include <optional>

namespace lumora {

class Object;

struct BoxGeometry {
    float innerLeft = 0.0f;  // inner face of the left wall
    float innerRight = 0.0f; // inner face of the right wall
    float outerLeft = 0.0f;  // outer face of the left wall
    float outerRight = 0.0f; // outer face of the right wall
    float floorTop = 0.0f;

    [[nodiscard]] float InnerWidth() const { return innerRight - innerLeft; }
    [[nodiscard]] float Middle() const { return 0.5f * (innerLeft + innerRight); }
    friend bool operator==(const BoxGeometry&, const BoxGeometry&) = default;
};

// The box of the world root's "BorderLine_Left", "BorderLine_Right" and
// "Floor"; none when one of them or its box collider is missing (callers say
// what they could not fit).
[[nodiscard]] std::optional<BoxGeometry> MeasureBox(const Object& worldRoot);

} // namespace lumora
