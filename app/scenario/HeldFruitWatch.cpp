#include "app/scenario/HeldFruitWatch.h"

#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopManager.h"

namespace lumora::app {
namespace {

// The board is meant to move on by itself: loaded, no screen over it, the match on.
bool BoardIsLive(const bool advertShown) {
    if (advertShown || FruitManager::InterstitialOnScreen()) return false;
    const GameManager& match = GameManager::Instance();
    // The game-over popup covers the asked end; a revive plays on and is watched again.
    if (match.M_FruitManager() == nullptr || match.GameOver()) return false;
    const GameDataManager* data = PersistentSingleton<GameDataManager>::Existing();
    if (data == nullptr || data->loadFinish.Value() != 1) return false;
    if (PopManager::Pop().Value() || PopManager::withdrawalMainPop().Value()) return false;
    const PopManager* popups = PopManager::Existing();
    return popups == nullptr || popups->PopNames().empty();
}

bool FruitHeld() {
    const FruitManager* board = GameManager::Instance().M_FruitManager();
    return board != nullptr && board->CurFruit() != nullptr && !board->m_IsFalled;
}

} // namespace

bool HeldFruitWatch::AfterFrame(const long frame, const bool advertShown, std::string& error) {
    if (!BoardIsLive(advertShown) || FruitHeld()) {
        m_FramesWithoutFruit = 0;
        return true;
    }
    if (++m_FramesWithoutFruit <= kGraceFrames) return true;
    error = "the board stalled at frame " + std::to_string(frame) + ": no fruit held for " +
            std::to_string(kGraceFrames) + " frames while no popup or advert is on screen and the match goes on";
    return false;
}

} // namespace lumora::app
