#pragma once
// The box walls, fitted to the screen once per match, and the vertical aim
// line that follows the held fruit while the pointer is down.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;
class Camera;
class FruitManager;

class LineManager {
public:
    // Collaborators: FruitManager.
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);
    void Update();
    void Destroy();

    // Moves each wall to boxOffset inside its screen edge; y and z stay.
    void FitWallsToScreen();
    // Shows, moves or hides the aim line from this frame's pointer state.
    void UpdateAimLine();

    Ref<Object> m_BorderLine_Left;
    Ref<Object> m_BorderLine_Right;
    Ref<Object> m_Aimline;
    Ref<Object> m_Warningline;
    Ref<Object> m_MainCameraTrans;
    Ref<Camera> m_MainCamera;
    FruitManager* m_FruitManager = nullptr;
    // Inset of each wall from the screen edge, world units.
    float boxOffset = 0.35f;

private:
    // True when the aim line must not react: a popup is open, no fruit is
    // held or it was released, or the pointer is over the UI.
    [[nodiscard]] bool AimBlocked() const;
    // World x of a screen point at the depth of `reference`.
    [[nodiscard]] float ScreenXToWorldX(float screenX, const Object& reference) const;
};

} // namespace lumora
