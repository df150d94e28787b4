#pragma once
// The board's UI manager: part of the board manager life cycle, with nothing
// of its own to do yet (the HUD is driven by its stored values).
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;

class UIManager {
public:
    // Collaborators: ScoreManager.
    void Init(Object* /*worldTrans*/, Object* /*uiTrans*/, const ManagerList& /*manager*/) {}
    void Update() {}
    void Destroy() {}
    void OnGameOver() {}
};

} // namespace lumora
