/*
 * Access to the one holder goes through PersistentSingleton; the rest sets the launch state and
 * decides whether the exchange is open, reading the durian count from GameDataManager.
 */
#include "game/data/ExchangeData.h"

#include "game/base/PersistentSingleton.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

ExchangeData& ExchangeData::Instance() { return PersistentSingleton<ExchangeData>::Instance(); }

ExchangeData* ExchangeData::Existing() { return PersistentSingleton<ExchangeData>::Existing(); }

void ExchangeData::ExchangeDataAwake() {
    exchangeSwitch.SetValue(false);
    unlock_exchange_max_Durian.SetValue(kUnlockExchangeMaxDurian);
}

bool ExchangeData::OpenExchange() const {
    if (!exchangeSwitch.Value()) return false;
    const int need = unlock_exchange_max_Durian.Value();
    if (need == 0) return false;
    // Whole-number division makes the target a threshold: with 10, 9 / 10 is 0 and stays closed
    // while 10 / 10 opens.
    return GameDataManager::Instance().maxFruitNumber.Value() / need > 0;
}

void ExchangeData::StartStarCountDownTime() {
    starCountDownTime.SetValue(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::starCountDownMaxTime));
}

} // namespace lumora
