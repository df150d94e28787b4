/*
 * Places the active children by their running index and then sizes the element around them. Hidden
 * and destroyed children take no index, so the cells after them close up.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

int GridLayoutGroup::ActiveChildCount() const {
    int n = 0;
    for (const auto& child : GetObject().Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) ++n;
    }
    return n;
}

int GridLayoutGroup::ColumnCount() const {
    const int perColumn = std::max(1, rows);
    // Rounds up: 7 children with 3 rows give (7 + 2) / 3 = 3 columns, and no children give 0.
    return (ActiveChildCount() + perColumn - 1) / perColumn;
}

void GridLayoutGroup::SetLayout() {
    const int perColumn = std::max(1, rows);
    int index = 0;
    for (const auto& child : GetObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        RectTransform& cell = RectTransform::Ensure(*child);
        cell.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        cell.SetPivot({0.0f, 1.0f});
        cell.SetSizeDelta(cellSize);
        const int column = index / perColumn;
        const int row = index % perColumn;
        // Y runs up, so lower rows get negative offsets. With 3 rows, index 4 lands in column 1,
        // row 1.
        cell.SetAnchoredPosition({static_cast<float>(column) * (cellSize.x + spacing.x),
                                  -static_cast<float>(row) * (cellSize.y + spacing.y)});
        ++index;
    }
    const int columns = ColumnCount();
    const int usedRows = std::min(perColumn, index);
    RectTransform& rect = RectTransform::Ensure(GetObject());
    const auto span = [](const int n, const float cell, const float gap) {
        // There is one gap fewer than there are cells; an empty grid gets 0, not a negative gap.
        return n > 0 ? static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap : 0.0f;
    };
    rect.SetSizeWithCurrentAnchors(false, span(columns, cellSize.x, spacing.x));
    rect.SetSizeWithCurrentAnchors(true, span(usedRows, cellSize.y, spacing.y));
}

} // namespace lumora
