#include "game/fruit/GameStart.h"

#include "game/data/GameDataMgr.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/withdrawal/ExchangeData.h"
#include "game/scenes/LaunchPreparation.h"

namespace lumora {

void GameStart::Awake() {
    if (!first) {
        first = true;
        GameDataManager::Instance().GameDataAwake();
        ExchangeData::Instance().ExchangeDataAwake();
        PopManager::Instance().DataAwake();
        // Still to be wired: PopManager::Instance().Show(PopType::LoadingPopUp, {}) once the
        // loading popup exists; until then the host's launch loading stands for it.
        LaunchPreparation::PrepareMatchPresentation();
    }
    GameManager::Instance().Awake(*this);
    // The user-info manager subscribes to the server's user-info answers here.
}

void GameStart::Start() { GameManager::Instance().Start(); }

void GameStart::Update() { GameManager::Instance().Update(); }

void GameStart::OnDestroy() { GameManager::Instance().Destroy(); }

} // namespace lumora
