#pragma once
// The score of one match. Writing a new total also writes the stored `score`
// that the HUD shows; the merge resolver adds to it.
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;

class ScoreManager {
public:
    // Board manager life cycle; no collaborators. Init starts the match and
    // the stored score that the HUD shows at 0.
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);
    void Update() {}
    void Destroy();

    [[nodiscard]] int Score() const { return m_Score; }
    // Stores and writes through only when the value changes.
    void SetScore(int value);

private:
    int m_Score = 0;
};

} // namespace lumora
