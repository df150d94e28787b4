/*
 * Shows a granted reward and then runs by itself to its end. Show keeps the record and the amount
 * in statics before it creates the view, because Awake fills the labels from there. Awake starts
 * Display, which waits, sends the coin burst, asks for a fresh user record and closes. The claim
 * button only adds another burst; it neither closes the popup nor shortens the wait.
 */
#include "game/popups/withdrawal/PremPopUPSuccess.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/withdrawal/WithdrawalMain.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/MainUIManager.h"
#include "game/base/MoneyFormat.h"
#include "game/ui/money/UICurrencyCollect.h"

namespace lumora {

const char* PremPopUPSuccess::ResourceFor(const PremData& jsonData) {
    const bool cashLayout = VelquinUtils::On(StaticOnlineParams::use_new_ui) && !jsonData.isWithdrawRebate;
    return cashLayout ? kCashResource : kCoinResource;
}

PremPopUPSuccess* PremPopUPSuccess::Show(const PremData& jsonData) {
    // Refused before the statics are touched, so a second call cannot replace the reward on show.
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    m_jsonData = std::make_shared<PremData>(jsonData);
    m_resultNumber = jsonData.amount;
    return CreateView(ResourceFor(jsonData));
}

void PremPopUPSuccess::RegisterKind() {
    PopKinds::Register(PopType::PremPopUPSuccess,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* {
                                   const auto data = PopArgRecord<PremData>(args, 0);
                                   if (!data) {
                                       Log::Error("PremPopUPSuccess: opened without its reward record");
                                       return nullptr;
                                   }
                                   // Show can return nullptr as well, when the popup is already
                                   // up; only the log tells the two cases apart.
                                   return Show(*data);
                               }});
}

void PremPopUPSuccess::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    ResultNumber = view::Find<Text>(root, kClassName, "ResultNumber");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_iamButton = view::Find<Object>(root, kClassName, "m_iamButton");
    if (Object* burst = view::Find<Object>(root, kClassName, "uICurrencyCollect").Get()) {
        uICurrencyCollect = burst->GetComponentInChildren<UICurrencyCollect>();
        if (!uICurrencyCollect) Log::Error("PremPopUPSuccess: uICurrencyCollect carries no coin burst");
    }
    view::SetLabel(ResultNumber, "+" + MoneyFormat::Whole(m_resultNumber));
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    const PremData record = m_jsonData ? *m_jsonData : PremData{};
    // ResourceFor is asked again to learn which template was built, as only the cash layout is
    // searched for RPResultNumber. The std::string makes this a comparison of texts, not of
    // pointers.
    if (ResourceFor(record) == std::string(kCashResource)) {
        RPResultNumber = view::Find<Text>(root, kClassName, "RPResultNumber");
        // A point in the server's text asks for decimals: "12.50" gives true, "12" false.
        const bool decimal = record.reward_cash.find('.') != std::string::npos;
        // In the user record's decimals (2 until the record arrives).
        view::SetLabel(RPResultNumber, "≈" + record.symbol + MoneyFormat::Cash(record.reward_cash, decimal));
    }
    StartRoutine(Display());
}

Routine PremPopUPSuccess::Display() {
    // The burst comes 0.5 s after the start and the close another 1.5 s later, about 2 s in all.
    co_await WaitSeconds{kBurstDelaySeconds};
    Burst(m_resultNumber);
    co_await WaitSeconds{kAfterBurstSeconds};
    // The query is not awaited, so the popup closes whether or not the answer has come.
    VelquinCurrentcyAdSingle().queryUserInfo(GameInterfaceSceneConst::interfaceSceneQueryUserInfoPremPopUPSuccess);
    // Only a rebate refreshes the withdrawal screen, and only while that screen has its callback
    // set; it is emptied when the screen is destroyed.
    if (m_jsonData && m_jsonData->isWithdrawRebate && WithdrawalMain::m_OnBuyRefresh) WithdrawalMain::m_OnBuyRefresh();
    OnClose();
}

void PremPopUPSuccess::Burst(const int count) {
    Log::Info("PremPopUPSuccess: coin burst of " + std::to_string(count));
    UICurrencyCollect* const burst = uICurrencyCollect.Get();
    if (burst == nullptr) return; // the view lacks it: logged when it was built
    // Over the match the coins land in the HUD's cash-out button, where the
    // balance then counts up; elsewhere in the popup's own coin picture.
    const MainUIManager* const hud = MainUIManager::Current();
    // Empty without a HUD or when the HUD gives no point; then m_iamButton is the target, and
    // without that one no coins fly.
    if (const std::optional<Vec3> button = hud != nullptr ? hud->MoneyButtonWorldPoint() : std::nullopt) {
        burst->BoombToCollectCurrency(count, *button);
    } else if (const Object* const target = m_iamButton.Get()) {
        burst->BoombToCollectCurrency(count, target->Position());
    }
}

// A fixed 10 coins for show, whatever the reward was; no reward is granted here.
void PremPopUPSuccess::OnOK() { Burst(kClaimBurstCount); }

void PremPopUPSuccess::OnClose() {
    if (ClosedAlready()) return;
    PopUp::OnClose();
    Log::Info("OnClose");
}

void PremPopUPSuccess::OnDestroy() {
    // Only the registered view empties the slot, so the late destruction of an older one cannot
    // unregister a newer one.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
