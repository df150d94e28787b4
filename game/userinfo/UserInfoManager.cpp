/*
 * Receives the SDK's JSON answers and turns them into stored records, game values and popups.
 * Awake subscribes the handlers except OnRefrah, which waits for AddUserInfoEvent, and OnDestroy
 * removes them all. ReadServerAnswer sorts an answer into error, unreadable or record, and only a
 * record replaces the stored copy. User records go on through ApplyUserRecord into
 * GameDataManager, after which UserRecordAppliedAction is raised. Reward answers pass the refusal
 * and unlock-popup checks in AddPrem before OpenRewardScreen picks a popup, and the verdict of a
 * human check resumes or closes the reward dialog.
 */
#include "game/userinfo/UserInfoManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/base/MoneyFormat.h"
#include "game/data/DataUser.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopupRecords.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/SDKInterfaceCallBackConst.h"
#include "game/server/ServerAnswer.h"

namespace lumora {
namespace {

// The one reference behind Existing, Instance, Awake and OnDestroy.
Ref<UserInfoManager>& Known() {
    static Ref<UserInfoManager> known;
    return known;
}

// A success answer that does not decode: one line, nothing stored.
void LogUnreadable(const char* handler, const std::string& problem) {
    Log::Error(std::string("UserInfoManager ") + handler + ": the answer cannot be read, nothing kept: " + problem);
}

bool VideoPopupOpen() { return PopManager::Instance().IsRegistered(PopType::VideoPopUP); }

// A plain pointer that is not owned here: whoever installs a dialog must take it out through
// SetRewardDialog before the dialog is destroyed, since later answers call through it.
IRewardDialog*& RewardDialog() {
    static IRewardDialog* dialog = nullptr;
    return dialog;
}

// The reward dialog on screen, or nullptr.
IRewardDialog* OpenVideoPopup() {
    return VideoPopupOpen() && RewardDialog() != nullptr && RewardDialog()->IsShown() ? RewardDialog() : nullptr;
}

// Does nothing when no reward dialog is on screen, so the verdict handler can call it on its
// failure paths without asking first.
void CloseVideoPopup() {
    if (IRewardDialog* popup = OpenVideoPopup()) popup->Close();
}

void HidePopLoadingView() { PopManager::Instance().HidePopLoadingView(); }

void ShowRewardPopup(const char* position, const std::string& random, const bool collect, const PremData& prem) {
    auto data = std::make_shared<VideoPopUpShowData>();
    data->video_position = position;
    data->random = random;
    data->collect = collect;
    data->jsonData = prem;
    PopManager::Instance().Show(PopType::VideoPopUP, {data});
}

} // namespace

// A manager that is marked destroyed counts as none, which lets Instance() look for or make
// another.
UserInfoManager* UserInfoManager::Existing() {
    UserInfoManager* known = Known().Get();
    return known != nullptr && !known->IsDestroyed() ? known : nullptr;
}

Event<>& UserInfoManager::UserRecordAppliedAction() {
    static Event<> event;
    return event;
}

void UserInfoManager::SetRewardDialog(IRewardDialog* const dialog) { RewardDialog() = dialog; }

// Tries the known manager, then the current scene, then the template, and last a bare object, so
// the caller gets a usable reference in each case. Code that must not create a manager as a side
// effect, such as teardown, should call Existing() instead.
UserInfoManager& UserInfoManager::Instance() {
    if (UserInfoManager* known = Existing()) return *known;
    UserInfoManager* found = nullptr;
    if (Scene::HasCurrent()) {
        for (const auto& root : Scene::Current().Roots()) {
            if (root->IsDestroyed()) continue;
            found = root->GetComponentInChildren<UserInfoManager>();
            if (found != nullptr && !found->IsDestroyed()) break;
            found = nullptr;
        }
    }
    if (found == nullptr) {
        Object* host = Resources::Instantiate(kTemplatePath);
        found = host != nullptr ? host->GetComponentInChildren<UserInfoManager>() : nullptr;
        if (found == nullptr) {
            // The manager is needed for every answer: make it bare rather than lose them.
            Log::Error("UserInfoManager: the template " + std::string(kTemplatePath) + " gave no manager");
            // A template without the component is of no use, so its object is removed before the
            // bare one takes its place.
            if (host != nullptr) Object::Destroy(host);
            host = &Object::Create(kObjectName);
            found = &host->AddComponent<UserInfoManager>();
        }
        Object::DontDestroyOnLoad(host);
    }
    // Set here as well as in Awake, so the next call returns at once whichever path gave the
    // manager.
    Known() = Ref<UserInfoManager>(found);
    return *found;
}

void UserInfoManager::Subscribe(Event<const std::string&>& event,
                                void (UserInfoManager::*handler)(const std::string&)) {
    // The callback holds a plain pointer to this manager. The token has to be kept, because an
    // event that still held the callback after the manager's end would call into a dead object.
    const auto token = event.Subscribe([this, handler](const std::string& json) { (this->*handler)(json); });
    m_Subscriptions.emplace_back(&event, token);
}

void UserInfoManager::Awake() {
    // Leaves a live manager in place, so a second instance waking up does not take over from the
    // first.
    if (Existing() == nullptr) Known() = Ref<UserInfoManager>(this);
    Subscribe(VelquinAdverManager::onwithDrawListFinishAction(), &UserInfoManager::OnHistoryFinsh);
    Subscribe(VelquinAdverManager::onqueryGoodsFinishAction(), &UserInfoManager::OnqueryGoodsFinsh);
    Subscribe(VelquinAdverManager::onwithDrawFinishAction(), &UserInfoManager::OnwithDrawResultDataFinsh);
    Subscribe(VelquinAdverManager::onPremDataAction(), &UserInfoManager::AddPrem);
    Subscribe(VelquinAdverManager::onHumanMachineVerification(), &UserInfoManager::OnHumanMachineVerificationFinish);
    // The reader fetches the static boxTimeType at the moment it is called, so later changes are
    // seen; it captures nothing and does not depend on this instance.
    StaticOnlineParams::SetBoxTimeTypeReader([] { return boxTimeType; });
}

void UserInfoManager::OnDestroy() {
    for (const auto& [event, token] : m_Subscriptions) event->Unsubscribe(token);
    m_Subscriptions.clear();
    // Cleared with the subscriptions, otherwise a later AddUserInfoEvent on this object would
    // return early and leave user answers unhandled.
    m_RefrahSubscribed = false;
    // Another manager may be the known one; its entry must survive the end of this one.
    if (Known().Get() == this) Known().Reset();
}

void UserInfoManager::AddUserInfoEvent() {
    if (m_RefrahSubscribed) return;
    m_RefrahSubscribed = true;
    Subscribe(VelquinAdverManager::OnRefrahFinishAction(), &UserInfoManager::OnRefrah);
    Log::Info("OnRefrah              VelquinAdverManager.OnRefrahFinishAction += OnRefrah;");
}

void UserInfoManager::Init() { GameDataManager::Instance().UpdateJson(); }

void UserInfoManager::UpdataUserInfo(const std::string& scene) { VelquinCurrentcyAdSingle().queryUserInfo(scene); }

void UserInfoManager::ReportNetError(const std::string& json, const std::string& interfaceName) {
    Decoded<ErrorException> decoded = DecodeErrorException(json);
    if (!decoded) Log::Error("ToastNetError: the error answer cannot be read: " + decoded.error);
    // An answer that does not decode falls back to a default record, so the net-error event is
    // still sent, with the callback's name filled in below.
    ErrorException error = decoded.record.value_or(ErrorException{});
    error.interfaceName = interfaceName;
    FinderAndReyunEvent::Instance().FinderNetErrorEvent(error.sceneParams, error.interfaceName, error.Code(),
                                                       error.Message(), error.query_duration);
}

void UserInfoManager::ToastNetError(const std::string& json, const std::string& interfaceName) {
    ReportNetError(json, interfaceName);
    VelquinCurrentcyAdSingle().toast(Localization::Get("NetError"));
}

// Tests bit num of n, counted from 0. For n = 128, bit 7 gives 128 >> 7 = 1 and so true, while bit
// 3 gives 128 >> 3 = 16, whose lowest bit is 0, and so false. The range check comes first because
// shifting a 32-bit value by a negative count or by 32 and more is undefined; such a num yields
// false.
bool UserInfoManager::IsThirdBitOne(const int n, const int num) {
    const bool set = num >= 0 && num < 32 && ((static_cast<unsigned>(n) >> num) & 1U) != 0;
    Log::Info(set ? "IsThirdBitOne 1" : "IsThirdBitOne 0");
    return set;
}

void UserInfoManager::OnRefrah(const std::string& json) {
    Log::Info("OnRefrah" + json);
    ServerAnswer<UseInfo> answer = ReadServerAnswer<UseInfo>(json);
    if (answer.kind == AnswerKind::Error) {
        ToastNetError(json, SDKInterfaceCallBackConst::queryUserInfo_Finish);
        return;
    }
    if (answer.kind != AnswerKind::Record) {
        LogUnreadable("OnRefrah", answer.problem);
        return;
    }
    // Stored and applied before the event is raised, so listeners find both the record and the
    // game values up to date.
    useInfodata = std::move(answer.record);
    ApplyUserRecord(*useInfodata);
    UserRecordAppliedAction().Invoke();
}

void UserInfoManager::ApplyUserRecord(const UseInfo& info) {
    GameDataManager& data = GameDataManager::Instance();
    // The server's durian count is taken over only while earning is shown and switched on. The
    // next line reads the count back from DataUser, so the game value follows the stored count in
    // either case.
    if (!DataUser::IsDontShowEarn() && data.OnlineEarningSwitch.Value()) DataUser::SetCountMaxFruit(info.durian);
    data.maxFruitNumber.SetValue(DataUser::CountMaxFruit());
    // Must run before coinNumber is overwritten below, since afterwards the two would be equal and
    // a rise could not be seen. A balance going from 300 to 500 asks for the goods again; an equal
    // or lower one does not.
    if (data.coinNumber.Value() < info.coin) {
        VelquinCurrentcyAdSingle().queryGoods(GameInterfaceSceneConst::interfaceSceneQueryGoodsIsWithDraw);
    }
    data.coinNumber.SetValue(info.coin);
    data.slotProgressMax.SetValue(info.next_slots_score);
    // A record without its next goods keeps the goods values of the last one.
    if (info.goods) {
        // The coins still missing for the next goods: with goods at 2000 and a balance of 500 this
        // is 1500.
        data.GetAnotherCoin.SetValue(info.goods->coin - info.coin);
        data.NextNeedCoin.SetValue(info.goods->coin);
        data.UpdatePR(info.cash, info.goods->cash);
        data.PRSymbol.SetValue(info.goods->symbol);
    } else {
        Log::Warning("OnRefrah: the user record names no next goods; the goods values stay");
    }
    // The local mark outranks the record: once it is 1 the value is false, even if the server
    // still sends draw_guide 1. With neither set, the value stays as it was.
    if (Prefs::Secure().GetInt(kDrawGuideMark, 0) == 1) {
        data.firstAchievement.SetValue(false);
    } else if (info.draw_guide == 1) {
        data.firstAchievement.SetValue(true);
    }
    if (info.goods) data.RP.SetValue(info.goods->name);
    MoneyFormat::SetUserDecimals(info.decimals);
    // Two bits of the same number that UnlockFruitMgr::IsNewPlayer compares as a whole. A flag of
    // 136 (128 + 8) sets both, 128 sets only the first.
    flag = IsThirdBitOne(info.flag, kFlagBit);
    newflag = IsThirdBitOne(info.flag, kNewFlagBit);
}

// Stores the goods list, then decides between the withdrawal screen, a notice about a goods, or no
// popup. The loading view is hidden on the failure paths too, so a bad answer does not leave it
// over the game.
void UserInfoManager::OnqueryGoodsFinsh(const std::string& json) {
    Log::Info("OnqueryGoodsFinsh" + json);
    ServerAnswer<WithDrawalData> answer = ReadServerAnswer<WithDrawalData>(json);
    if (answer.kind == AnswerKind::Error) {
        ToastNetError(json, SDKInterfaceCallBackConst::queryGoods_Finish);
        HidePopLoadingView();
        return;
    }
    if (answer.kind != AnswerKind::Record) {
        LogUnreadable("OnqueryGoodsFinsh", answer.problem);
        HidePopLoadingView();
        return;
    }
    withDrawalData = std::move(answer.record);
    HidePopLoadingView();

    const auto& goods = withDrawalData->goods;
    // Picks the first enabled goods without a mark saved under its own name, so one answer
    // announces at most one goods.
    const auto announced = std::find_if(goods.begin(), goods.end(), [](const WithDrawalGoodsData& item) {
        return item.enable == 1 && Prefs::Plain().GetInt(item.name, 0) == 0;
    });
    const bool found = announced != goods.end();
    if (found) isShowWithDrawTip = true;
    // A notice that leads to the withdrawal screen is pointless while that screen is already open
    // or registered.
    if (PopManager::withdrawalMainPop().Value() || PopManager::Instance().IsRegistered(PopType::WithdrawalMain)) {
        isShowWithDrawTip = false;
    }
    // The flag says that this answer was requested in order to open the withdrawal screen. It is
    // cleared once used, so a later background query, such as the one from ApplyUserRecord, does
    // not open the screen.
    if (isCoinOrWithdrawQueryGoods) {
        PopManager::Instance().Show(PopType::WithdrawalMain, {});
        isShowWithDrawTip = false;
        isCoinOrWithdrawQueryGoods = false;
        return;
    }
    // found is tested again because isShowWithDrawTip may still be true from an earlier answer
    // that came before loading had finished, and announced may be dereferenced only when it is not
    // the end. The popup gets its own copy of the goods, which outlasts a new answer replacing
    // withDrawalData.
    if (found && isShowWithDrawTip && GameDataManager::Instance().loadFinish.Value() == 1) {
        const PopAction ok = [] {
            Log::Info("点击了确定按钮");
            Instance().isCoinOrWithdrawQueryGoods = false;
            PopManager::Instance().Show(PopType::WithdrawalMain, {});
        };
        // The notice marks the goods announced when it opens: refused or
        // parked, the goods is announced again later.
        PopManager::Instance().Show(PopType::WithdrawTipPopUpView,
                                    {std::make_shared<WithDrawalGoodsData>(*announced), ok});
    }
}

void UserInfoManager::OnwithDrawResultDataFinsh(const std::string& json) {
    Log::Info("OnwithDrawResultDataFinsh" + json);
    ServerAnswer<WithdrawResult> answer = ReadServerAnswer<WithdrawResult>(json);
    if (answer.kind == AnswerKind::Error) {
        ToastNetError(json, SDKInterfaceCallBackConst::withDraw_Finish);
        HidePopLoadingView();
        return;
    }
    if (answer.kind != AnswerKind::Record) {
        LogUnreadable("OnwithDrawResultDataFinsh", answer.problem);
        HidePopLoadingView();
        return;
    }
    WithDrawalResultData = std::move(answer.record);
    HidePopLoadingView();
    PopManager::Instance().Show(PopType::WithdrawalSuccess, {});
    // Asks for a fresh user record after the withdrawal; the new balance reaches the game values
    // through OnRefrah, not from this answer.
    UpdataUserInfo(GameInterfaceSceneConst::interfaceSceneQueryUserInfoWithDrawFinish);
}

void UserInfoManager::OnHistoryFinsh(const std::string& json) {
    Log::Info("OnHistoryFinsh" + json);
    ServerAnswer<WithdrawHistorydata> answer = ReadServerAnswer<WithdrawHistorydata>(json);
    if (answer.kind == AnswerKind::Error) {
        ToastNetError(json, SDKInterfaceCallBackConst::withDrawList_Finish);
        HidePopLoadingView();
        return;
    }
    if (answer.kind != AnswerKind::Record) {
        LogUnreadable("OnHistoryFinsh", answer.problem);
        HidePopLoadingView();
        return;
    }
    // Kept before the popup is shown, so the list is already available through
    // M_WithdrawHistorydata when the history opens.
    withdrawHistorydata = std::move(answer.record);
    HidePopLoadingView();
    PopManager::Instance().Show(PopType::WithdrawalHistory, {});
}

// The order of the checks matters: a readable refusal is dealt with first, then the unlock popup's
// case, and only then is the answer read as a reward. The first two leave m_jsonData and
// withDrawRebatesGoodId untouched.
void UserInfoManager::AddPrem(const std::string& json) {
    // The server's error form also holds "message", "code" and
    // "exception_data" (as an object): only a readable refusal is one, the
    // error form goes on to the failure below, which reports it.
    if (IsRewardRefusal(json)) {
        if (const Decoded<RewardRefusal> refusal = DecodeRewardRefusal(json)) {
            Log::Error("数据异常        " + json);
            // The code decides, not a digit run that a time stamp may also hold.
            if (refusal.record->NeedsHumanVerification()) {
                // Only the waiting state is hidden and the dialog stays open, because a passed
                // check later calls RunSavedCoinReward on it.
                VelquinCurrentcyAdSingle().showVerify();
                if (IRewardDialog* popup = OpenVideoPopup()) popup->HideServerWaiting();
            } else if (refusal.record->RefusedForToday()) {
                PopManager::Instance().Show(PopType::HumanMachineFailed_Tomorrow, {std::int32_t{1}});
            }
            return;
        }
    }
    // An answer that arrives while the unlock popup is open is never stored as a reward, and a
    // failed one raises no toast.
    if (UnlockFruitMgr::Instance().isOpendUi) {
        Log::Error("如果是打开了解锁水果的界面， 强制不让出飞金币的。");
        // No coins fly for the unlock report, but what the server credited for it shows:
        // otherwise the balance stays behind the server's until some later refresh.
        if (!IsErrorAnswer(json)) UpdataUserInfo(GameInterfaceSceneConst::interfaceSceneQueryUserInfoCoinRewardFinish);
        return;
    }
    // Done before the answer is read, so the chest window type goes back to normal even when the
    // reward fails.
    if (VideoPopupOpen()) boxTimeType = EuBoxTimeType::normal;
    Log::Info("AddPrem" + json);
    ServerAnswer<PremData> answer = ReadServerAnswer<PremData>(json);
    if (answer.kind != AnswerKind::Record) {
        // A failed reward also drops the rebate id; left above 0, it would send a later reward to
        // the collect popup.
        withDrawRebatesGoodId = 0;
        if (answer.kind == AnswerKind::Error) {
            ToastNetError(json, SDKInterfaceCallBackConst::coinReward_Finish);
        } else {
            LogUnreadable("AddPrem", answer.problem);
        }
        return;
    }
    m_jsonData = std::move(answer.record);
    // Other reward types open no screen and leave the reward interval alone; they just refresh the
    // account.
    if (m_jsonData->reward_type != PremData::kCoinRewardType) {
        UpdataUserInfo(GameInterfaceSceneConst::interfaceSceneQueryUserInfoCoinRewardFinish);
        return;
    }
    OpenRewardScreen(*m_jsonData);
    GameDataManager::Instance().Compound_Reward_TimeInter.SetValue(m_jsonData->interval_time);
}

// The first match wins. With has_next 1 and a rebate id of 5 the "DOUBEL" popup opens; with
// has_next 0 and the same id it is "COLLECT"; with has_next 0, id 0 and no dialog that collects
// coins it is the plain success popup.
void UserInfoManager::OpenRewardScreen(const PremData& prem) {
    if (prem.has_next == 1) {
        ShowRewardPopup("DOUBEL", prem.random, false, prem);
        return;
    }
    // The dialog is optional, hence the null test; without one, the rebate id alone decides.
    if ((RewardDialog() != nullptr && RewardDialog()->CollectsCoins()) || withDrawRebatesGoodId > 0) {
        ShowRewardPopup("COLLECT", "", true, prem);
        return;
    }
    Log::Error("飞金币         PremPopUPSuccess    UserMgr——————AddPrem()");
    PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::make_shared<PremData>(prem)});
}

// Ends the check that AddPrem started with showVerify. An error answer closes the dialog quietly,
// while an unreadable one is logged first; in both cases dataHumanMachine keeps the previous
// verdict.
void UserInfoManager::OnHumanMachineVerificationFinish(const std::string& json) {
    ServerAnswer<HumanMachineData> answer = ReadServerAnswer<HumanMachineData>(json);
    if (answer.kind != AnswerKind::Record) {
        if (answer.kind == AnswerKind::Unreadable) LogUnreadable("OnHumanMachineVerificationFinish", answer.problem);
        CloseVideoPopup();
        return;
    }
    Log::Error("verify  返回验证结果      " + json);
    dataHumanMachine = std::move(answer.record);
    switch (dataHumanMachine->pass) {
    case HumanMachineData::kPassed:
        Log::Error("通过了，继续发奖");
        // Returns after this instead of breaking out of the switch, since the close below would
        // shut the dialog that is running the saved reward. If the dialog has gone in the
        // meantime, no reward is resumed here.
        if (IRewardDialog* popup = OpenVideoPopup()) popup->RunSavedCoinReward();
        Log::Error("OnHumanMachineVerification     " + json);
        return;
    case HumanMachineData::kFailedMayRetry:
        Log::Error("没通过，弹窗，还有机会");
        PopManager::Instance().Show(PopType::HumanMachineFailed, {std::int32_t{0}});
        break;
    case HumanMachineData::kFailedForToday:
        Log::Error("没通过，弹窗，没机会了");
        PopManager::Instance().Show(PopType::HumanMachineFailed_Tomorrow, {std::int32_t{2}});
        break;
    // A value outside the three known verdicts opens no popup, yet still closes the dialog and the
    // loading view below.
    default: break;
    }
    CloseVideoPopup();
    HidePopLoadingView();
    Log::Error("OnHumanMachineVerification     " + json);
}

} // namespace lumora
