#pragma once
// Lays its active children out as a grid of equal cells, filled column by
// column from the top-left: `rows` cells per column, `cellSize` each,
// `spacing` between them. The element is sized to hold every column (a
// horizontal strip of pages when rows is 1). Runs once when created and after
// every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumora {

class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    int rows = 1;

    // Places the children now.
    void SetLayout();
    [[nodiscard]] int ActiveChildCount() const;
    [[nodiscard]] int ColumnCount() const;

    void Start() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }
};

} // namespace lumora
