#pragma once
// A component that draws itself in the world layer. The scene renderer draws
// every active and enabled one by SortingOrder, then hierarchy order.
#include "engine/core/Component.h"

namespace lumora {

class Camera;
class IRenderer;

class WorldDrawable : public Component {
public:
    [[nodiscard]] int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    virtual void Draw(IRenderer& renderer, const Camera& camera) = 0;

private:
    int m_SortingOrder = 0;
};

} // namespace lumora
