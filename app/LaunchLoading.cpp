/*
 * Marks the launch as loading or loaded by writing 0 or 1 to the shared loadFinish value.
 */
#include "app/LaunchLoading.h"

#include "engine/core/Log.h"
#include "game/data/GameDataMgr.h"

namespace lumora::app {

void BeginLaunchLoading() { GameDataManager::Instance().loadFinish.SetValue(0); }

void FinishLaunchLoading() {
    Log::Info("launch: loading finished");
    GameDataManager::Instance().loadFinish.SetValue(1);
}

} // namespace lumora::app
