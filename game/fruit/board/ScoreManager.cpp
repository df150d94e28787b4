#include "game/fruit/board/ScoreManager.h"

#include "game/data/GameDataMgr.h"

namespace lumora {

void ScoreManager::Init(Object* /*worldTrans*/, Object* /*uiTrans*/, const ManagerList& /*manager*/) {
    m_Score = 0;
    // The HUD shows the stored score: a new match shows 0 from its start, not
    // the last match's score until its first merge.
    GameDataManager::Instance().score.SetValue(0);
}

void ScoreManager::Destroy() { m_Score = 0; }

void ScoreManager::SetScore(const int value) {
    // SetScore(0) right after Init stops here.
    if (value == m_Score) return;
    m_Score = value;
    GameDataManager::Instance().score.SetValue(value);
}

} // namespace lumora
