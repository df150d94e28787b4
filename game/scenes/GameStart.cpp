#include "game/scenes/GameStart.h"

#include "engine/render/PaintQueue.h"
#include "game/data/ExchangeData.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopManager.h"
#include "game/scenes/LaunchPreparation.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

void GameStart::Awake() {
    if (!first) {
        first = true;
        GameDataManager::Instance().GameDataAwake();
        ExchangeData::Instance().ExchangeDataAwake();
        PopManager::Instance().DataAwake();
        {
            // The first frame shows the loading popup: its pictures are painted
            // now, what it covers comes in behind it (LaunchPreparation).
            const PaintQueue::PaintingAtOnce atOnce;
            PopManager::Instance().Show(PopType::LoadingPopUp, {});
        }
        LaunchPreparation::PrepareDuringLoading(*this);
    }
    GameManager::Instance().Awake(*this);
    UserInfoManager::Instance().AddUserInfoEvent();
}

void GameStart::Start() { GameManager::Instance().Start(); }

void GameStart::Update() { GameManager::Instance().Update(); }

void GameStart::OnDestroy() { GameManager::Instance().Destroy(); }

} // namespace lumora
