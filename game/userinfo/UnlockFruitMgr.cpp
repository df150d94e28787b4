/*
 * Turns a burst of merges into a single unlock check. An accepted merge stores its kind and
 * restarts a timer; when the timer runs out, the last kind goes to IsShow, which decides and also
 * records the unlock, and a yes leads to OpenUnlockPopup. The end of the durian's flight takes the
 * same decision without the timer. The new-player flag and the unlock value come from the user
 * record in UserInfoManager, unless the local mode is on.
 */
#include "game/userinfo/UnlockFruitMgr.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameDataMgr.h"
#include "game/data/SaveFileUnlockFruit.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/popups/core/PopupRecords.h"
#include "game/server/RewardEventIds.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/sdk/VelquinUtils.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

namespace {

// Returns the pointer itself by reference so that ResetForTests can swap the object; a reference
// taken from Instance() before a swap must not be used after it.
std::unique_ptr<UnlockFruitMgr>& Slot() {
    static std::unique_ptr<UnlockFruitMgr> instance = std::make_unique<UnlockFruitMgr>();
    return instance;
}

std::int32_t ServerUnlockValue() {
    const std::optional<UseInfo>& record = UserInfoManager::Instance().M_UseInfoData();
    return record ? record->unlock_fruit : 0;
}

} // namespace

UnlockFruitMgr& UnlockFruitMgr::Instance() { return *Slot(); }

void UnlockFruitMgr::ResetForTests() {
    // The timer's callback looks up Instance() when it fires, so a timer left running would end
    // its countdown on the new object.
    Slot()->timerCompound.Cancel();
    std::function<void()> pause = std::move(Slot()->pauseMatch); // a live match keeps its hook
    Slot() = std::make_unique<UnlockFruitMgr>();
    Slot()->pauseMatch = std::move(pause);
}

bool UnlockFruitMgr::IsNewPlayer() const {
    if (isUseLocalUnlockFruit) return false;
    const std::optional<UseInfo>& record = UserInfoManager::Instance().M_UseInfoData();
    // Until the first good user answer there is no record and the flag counts as 0, which is a new
    // player, so no unlock is judged that early.
    const int flag = record ? record->flag : 0;
    Log::Info("是否是新手 服务器flag值————" + std::to_string(flag));
    const bool newPlayer = flag <= UseInfo::kNewPlayerMaxFlag;
    if (newPlayer) Log::Info("越过新手————");
    return newPlayer;
}

int UnlockFruitMgr::SmallestFruitCanBeUnlock() const {
    const std::int32_t value = isUseLocalUnlockFruit
                                   ? unlockFruitMinValue
                                   : VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::minNumberOfUnlockFruit);
    return SaveFileUnlockFruit::Amount2Index(value);
}

void UnlockFruitMgr::StartCountDownWhileCompound(const FruitSeriesType newFruitType) {
    const int open = VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::isOpenFruitUnlock);
    Log::Info("新水果解锁开启？" + std::to_string(open));
    if (open <= 0) return;
    if (IsNewPlayer()) {
        Log::Error("新手引导不进行解锁");
        return;
    }
    compoundedType.push_back(newFruitType);
    Log::Error("wb合成了：" + FruitSeriesTypeName(newFruitType));
    // Each merge restarts the window, so a chain is judged once, by its last fruit.
    timerCompound.Cancel();
    // With a window of 0.5 s, merges at 0.0, 0.3 and 0.6 s give one check at 1.1 s, for the third
    // kind.
    timerCompound = Timers::Once(WaitUnluckTime, [] { Instance().EndCountDown(); });
}

void UnlockFruitMgr::EndCountDown() {
    timerCompound.Cancel();
    timerCompound = TimerHandle();
    if (compoundedType.empty()) return;
    const FruitSeriesType kind = compoundedType.back();
    Log::Error("解锁---" + FruitSeriesTypeName(kind));
    if (IsShow(kind)) OpenUnlockPopup(kind);
    compoundedType.clear();
}

void UnlockFruitMgr::UnlockFinalFruit_OnEndBigFly() {
    // Set before the check, because IsShow turns a durian away while this is still false.
    playedPipleAni = true;
    if (IsShow(Eleven_11)) OpenUnlockPopup(Eleven_11);
}

void UnlockFruitMgr::OpenUnlockPopup(const FruitSeriesType kind) {
    if (pauseMatch) pauseMatch();
    curUnlockType = kind;
    auto data = std::make_shared<UnluckFruit_VideoPopUpShowData>();
    data->fruitType = kind;
    data->video_position = kUnlockPosition;
    PopManager::Instance().Show(PopType::UnlockFruitPopUP, {std::any(data)});
}

// Drops the pending check but keeps sendedAmount, so an amount reported in one match is not
// reported again in the next.
void UnlockFruitMgr::Clear() {
    timerCompound.Cancel();
    timerCompound = TimerHandle();
    compoundedType.clear();
}

// Has side effects, so call it once per decision: a yes has already stored the amount and sent or
// saved the unlock.
bool UnlockFruitMgr::IsShow(const FruitSeriesType kind) {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value()) return false;
    if (IsNewPlayer()) return false;
    if (kind == Eleven_11 && !playedPipleAni) {
        // The durian's merge itself never opens the popup; the end of its flight does.
        playedPipleAni = true;
        return false;
    }
    if (static_cast<int>(kind) < SmallestFruitCanBeUnlock()) return false;
    const std::int32_t serverValue = isUseLocalUnlockFruit ? SaveFileUnlockFruit::GetUnlockFruit() : ServerUnlockValue();
    const std::int32_t amount = SaveFileUnlockFruit::GetAmountFromUnlockFruit(serverValue, kind);
    if (amount == 0) return false;
    if (std::find(sendedAmount.begin(), sendedAmount.end(), amount) != sendedAmount.end()) return false;
    // Noted before the report goes out, so a report that fails is not repeated while this object
    // lives.
    sendedAmount.push_back(amount);
    if (isUseLocalUnlockFruit) {
        SaveFileUnlockFruit::SetUnlockFruitByAmount(amount);
    } else {
        VelquinCurrentcyAdSingle().UnlockFruit(RewardEventId::unlock_fruit, UnlockFruitPopUPArgs::m_random,
                                               UnlockFruitPopUPArgs::ad_value, UnlockFruitPopUPArgs::ad_currency, amount,
                                               GameInterfaceSceneConst::interfaceSceneCoinRewardUnlockFruitIsUnlock);
    }
    return true;
}

} // namespace lumora
