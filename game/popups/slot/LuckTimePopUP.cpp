/*
 * Runs one spin from request to result. Awake sends the request, starts the reels and arms a
 * timeout; StopItemLuck takes the answer and gives all three reels the same stop position. Settled
 * reels then call ItemStop, which releases the next reel and, after the last, closes the machine
 * and opens the result popup. m_answered marks the spin as decided, so a late answer or the
 * timeout cannot act a second time.
 */
#include "game/popups/slot/LuckTimePopUP.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/store/Prefs.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/slot/LuckTimeItem.h"
#include "game/popups/slot/LuckTimeResult.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/SDKInterfaceCallBackConst.h"
#include "game/server/ServerAnswer.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

LuckTimePopUP* LuckTimePopUP::Show(const PushSlotType type) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    // Set before the view is created, because Awake reads it for the request and the analytics. A
    // refused Show leaves the open machine's type alone.
    m_pushType = type;
    return CreateView(kResourcePath);
}

void LuckTimePopUP::RegisterKind() {
    PopKinds::Register(PopType::LuckTimePopUP,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* {
                                   const int type = PopArgInt(args, 0).value_or(0);
                                   return Show(type == 1 ? PushSlotType::pushslots : PushSlotType::slots);
                               }});
}

// Turns the symbol's name into a strip position. Callers test for a negative value, so a real
// symbol's position must not be below zero.
float LuckTimePopUP::SlotsReward(const std::string& reward) {
    const std::optional<SlotType> symbol = ParseSlotType(reward);
    if (!symbol) return -1.0f;
    switch (*symbol) {
    case SlotType::rwd_coin: return StaticConst::rwd_coin;
    case SlotType::rwd_withdraw: return StaticConst::rwd_withdraw;
    case SlotType::rwd_durian: return StaticConst::rwd_durian;
    default: return StaticConst::rwd_seven;
    }
}

void LuckTimePopUP::Awake() {
    PopUp::Awake();
    m_currAdSingle = VelquinCurrentcyAdSingle();
    // The answer is static and outlives the popup; one left from an earlier spin would let
    // ItemStop finish this one with the wrong reward.
    m_jsonData.reset();
    m_currAdSingle.querySlots(std::string(PushSlotTypeName(m_pushType)),
                              GameInterfaceSceneConst::interfaceSceneQuerySlotsLuckTimePopUP);
    SetInstance(this);
    const char* reelNames[] = {"reel1", "reel2", "reel3"};
    for (std::size_t i = 0; i < luckTimeItems.size(); ++i) {
        Object* reel = GetObject().FindDescendant(reelNames[i]);
        luckTimeItems[i] = Ref<LuckTimeItem>(reel != nullptr ? reel->GetComponent<LuckTimeItem>() : nullptr);
        if (!luckTimeItems[i]) Log::Error(std::string(kClassName) + ": the view lacks " + reelNames[i]);
    }
    m_reelStart = StartRoutine(StartReels());
    m_slotsToken = VelquinAdverManager::onslotsDataAction().Subscribe([this](const std::string& json) { StopItemLuck(json); });
    // A missing answer must not leave the reels running for ever.
    const Ref<LuckTimePopUP> self(this);
    // Holds a reference instead of this, since the popup may be gone when the timer fires.
    m_answerGuard = Timers::Once(kAnswerGuardSeconds, [self] {
        if (LuckTimePopUP* popup = self.Get(); popup != nullptr && !popup->ClosedAlready() && !popup->m_answered) {
            popup->CloseWithToast("no slot answer within " + std::to_string(static_cast<int>(kAnswerGuardSeconds)) + " s");
        }
    });

    GameDataManager& data = GameDataManager::Instance();
    // Sent on each opening, whatever the spin's own answer turns out to be.
    m_currAdSingle.coinReward("durian_score", "", 0.0, "", data.slotProgressCumulative.Value(), 0,
                              GameInterfaceSceneConst::interfaceSceneCoinRewardDurianScore);
    // The count is stored before it is reported, so the first spin reports 1.
    const int plays = Prefs::Secure().GetInt(kSlotsCountKey, 0) + 1;
    Prefs::Secure().SetInt(kSlotsCountKey, plays);
    FinderAndReyunEvent& finder = FinderAndReyunEvent::Instance();
    finder.AppOperation("PlayGame", "", "Slots", "", std::to_string(plays), "App_Slots");
    finder.FinderDesignEvent("APP_SlotsSum");
    if (m_pushType == PushSlotType::pushslots) finder.FinderDesignEvent("APP_InfoCash");
}

Routine LuckTimePopUP::StartReels() {
    co_await WaitSeconds{0.2f};
    // The first reel has no reel before it to release it, so it gets its turn here; the others
    // wait for ItemStop.
    if (LuckTimeItem* first = luckTimeItems[0].Get()) first->m_upstop = true;
    // With the first wait the reels start at about 0.2, 0.7 and 1.2 seconds.
    for (const Ref<LuckTimeItem>& reel : luckTimeItems) {
        if (LuckTimeItem* item = reel.Get()) item->DrawLuck([this] { ItemStop(); });
        co_await WaitSeconds{0.5f};
    }
}

void LuckTimePopUP::StopItemLuck(const std::string& json) {
    Log::Info("StopItemLuck" + json);
    // Only the first answer counts; later ones, or one that comes after the close, are dropped.
    if (ClosedAlready() || m_answered) return;
    if (IsErrorAnswer(json)) {
        m_answered = true;
        UserInfoManager::Instance().ToastNetError(json, SDKInterfaceCallBackConst::querySlots_Finish);
        OnClose();
        return;
    }
    ServerAnswer<SlotsData> answer = ReadServerAnswer<SlotsData>(json);
    if (answer.kind != AnswerKind::Record) {
        CloseWithToast("unreadable slot answer: " + answer.problem);
        return;
    }
    const float result = SlotsReward(answer.record.reward);
    if (result < 0.0f) {
        // The reels only ever stop on a symbol the server sent.
        CloseWithToast("the slot answer names no symbol of ours: " + answer.record.reward);
        return;
    }
    m_answered = true;
    m_answerGuard.Cancel();
    m_jsonData = std::move(answer.record);
    for (const Ref<LuckTimeItem>& reel : luckTimeItems) {
        // All reels get the same position at the same time; the left-to-right order comes from
        // m_upstop alone.
        if (LuckTimeItem* item = reel.Get()) item->StopLuck(result);
    }
}

void LuckTimePopUP::CloseWithToast(const std::string& reason) {
    // Marks the spin as decided before closing, so that an answer arriving afterwards is ignored.
    m_answered = true;
    m_answerGuard.Cancel();
    Log::Error(std::string(kClassName) + ": " + reason + "; closed, nothing claimed");
    VelquinCurrentcyAdSingle().toast(Localization::Get("NetError"));
    OnClose();
}

// Called every frame by each settled reel, so everything here must bear repeating: the turn flags
// are only ever set to true, and the closed check lets the result open once.
void LuckTimePopUP::ItemStop() {
    LuckTimeItem* first = luckTimeItems[0].Get();
    LuckTimeItem* second = luckTimeItems[1].Get();
    LuckTimeItem* last = luckTimeItems[2].Get();
    if (first != nullptr && first->m_stop && second != nullptr) second->m_upstop = true;
    if (second != nullptr && second->m_stop && last != nullptr) last->m_upstop = true;
    if (last == nullptr || !last->m_stop || ClosedAlready() || !m_jsonData) return;
    // Copied before the close; from there on the method uses only this copy, the index and static
    // state, not the popup's own fields.
    const SlotsData answer = *m_jsonData;
    // Four symbols share the strip's length, so position 0.75 becomes 3.5 and is cut to index 3;
    // the half guards against a float just under a whole number. It is taken from the answer, not
    // from the reel, which stops at 1 for a position of 0.
    const int index = static_cast<int>(SlotsReward(answer.reward) * 4.0f + 0.5f);
    OnClose();
    // Must be set before the result popup opens, which reads the prize name and the claim's token
    // from it.
    LuckTimeResult::s_slotAnswer = answer;
    PopManager::Instance().ShowLuckTimeResult(true, {}, index, answer.amount, {}, "");
}

void LuckTimePopUP::OnDestroy() {
    m_answerGuard.Cancel();
    // The handler captures this, so it must not stay subscribed after the popup is gone.
    VelquinAdverManager::onslotsDataAction().Unsubscribe(m_slotsToken);
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
