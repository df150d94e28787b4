#pragma once
// The fragment badge: a small child of a fruit that keeps its world rotation
// (upright) while the fruit rolls, shown on fragment fruits only.
//
// The class lives in lumora::special because the special kind `Fragment` of
// FruitSpecialType is an unscoped enumerator of lumora, which would hide a
// class of that name there. Name it as special::Fragment.
#include "engine/core/Component.h"

namespace lumora::special {

class Fragment : public Component {
public:
    // World rotation the badge keeps, degrees; none at creation.
    float m_rotation = 0.0f;

    void Awake() override;
    void LateUpdate() override;

    // Activate or deactivate the badge's object.
    void Show();
    void Hide();
};

} // namespace lumora::special
