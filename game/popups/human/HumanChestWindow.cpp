/*
 * Switches the reward chest between waiting and running through the shared window type and the
 * main screen's progress, which may be absent.
 */
#include "game/popups/human/HumanChestWindow.h"

#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/ui/MainUIManager.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora::human_chest {

void Pause(const EuBoxTimeType windowType) {
    if (VideoPopUP::BoolPop()) {
        if (VideoPopUP* offer = VideoPopUP::Instance()) offer->OnClose();
    }
    UserInfoManager::boxTimeType = windowType;
    if (MainUIManager* hud = MainUIManager::Current()) hud->StopBoxProgress();
}

void Restart() {
    UserInfoManager::boxTimeType = EuBoxTimeType::window02;
    MainUIManager* hud = MainUIManager::Current();
    if (hud != nullptr) hud->StopBoxProgress();
    // The interval is stored between stopping and starting, so the timer starts with the new
    // value. Without a main screen, the window type and interval are still set.
    GameDataManager::Instance().Compound_Reward_TimeInter.SetValue(StaticOnlineParams::intCompound_Reward_TimeInter());
    if (hud != nullptr) hud->StartTimer_CompoundSlider();
}

} // namespace lumora::human_chest
