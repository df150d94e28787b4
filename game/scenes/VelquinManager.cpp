#include "game/scenes/VelquinManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/ad/VelquinAdManager.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/base/StaticStringsEvent.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/sdk/LogTool.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

void VelquinManager::Awake() {
    // Stored values that depend on online switches read them from here on.
    StaticOnlineParams::InstallStoredValueReaders();

    Log::Info("Velquin manager init");
    if (VelquinUtils::On(StaticOnlineParams::LOGSwitch)) Log::Info("游戏 Log 与 SDK Log 均已打开");
    LogTool::Init(true);

    VelquinAnalyticsManager::Instance().Init();
    VelquinAdManager::Instance().Init(); // counts the launch, sends the SDK init, the first native 2 s later

    VelquinAnalyticsManager::DesignEvent(StaticStringsEvent::Basic, StaticStringsEvent::PRE_START,
                                         StaticStringsEvent::PRE_START);
    FinderAndReyunEvent& finder = FinderAndReyunEvent::Instance();
    finder.AppFunShow(StaticStringsEvent::MainPage, "");
    finder.AppOperation(StaticStringsEvent::PlayGame, StaticStringsEvent::MainPage, StaticStringsEvent::Enter, "", "",
                        "App_Operation");

    Object::DontDestroyOnLoad(&GetObject());
}

} // namespace lumora
