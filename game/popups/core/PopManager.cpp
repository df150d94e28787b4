/*
 * Opens popups by kind, keeps the record of which are open, and parks a request while a popup of
 * higher priority is on screen. Show checks the request, asks BoolCanPop, lets the kind create the
 * popup and records it through ShowData. UpdatePop takes the opening and closing reports by class
 * name and drives the stored Pop flag. A close report reaches CloseData, which lifts the block,
 * and the next Update then shows the parked request again.
 */
#include "game/popups/core/PopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/popups/core/PopFlags.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopLoadingView.h"
#include "game/popups/core/PopUp.h"

namespace lumora {

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Name(const PopType type) { return PopTypeName(type); }

} // namespace

Event<>& PopManager::NativeCoveredAction() {
    static Event<> event;
    return event;
}

DataBool& PopManager::Pop() { return PopFlags::Pop(); }
DataBool& PopManager::withdrawalMainPop() { return PopFlags::WithdrawalMainPop(); }

void PopManager::DataAwake() {
    // Plain class names without the type prefix, since UpdatePop strips the prefix before it
    // compares.
    nativePopName = {"GameOverPopUp", "SettingPopUPView", "VideoPopUP", "LuckTimeResult", "UnlockFruitPopUP"};
    // Earlier entries have priority: an open VideoPopUP holds back WithdrawTipPopUpView, but not
    // the other way round.
    popOrder = {PopType::VideoPopUP, PopType::WithdrawTipPopUpView};
    specialPop = {PopType::LuckTimeResult, PopType::WithdrawalPIX, PopType::WithdrawalTag, PopType::LuckTimePopUP};
}

void PopManager::DataStart() {
    // Unless this run has opened the withdrawal screen, a flag left by a run
    // killed while it was open would pause every later match. The loading
    // popup is recorded before this, so this does not wait for startPopValue.
    if (withdrawalMainPop().Value() && !PopDic.contains(PopType::WithdrawalMain)) withdrawalMainPop().SetValue(false);
    // Once a popup has reported itself in this run, the Pop flag is current and must not be reset.
    if (startPopValue) return;
    startPopValue = true;
    Pop().SetValue(false);
}

bool PopManager::ArgumentsMissing(const PopTypeInfo& info, const PopArgs& other) const {
    if (info.argsNeeded <= 0) return false;
    // The count is tested first; for an Integer kind, a list that is long enough still fails when
    // its first element is not a 32-bit integer.
    if (other.size() < static_cast<std::size_t>(info.argsNeeded)) return true;
    // Kinds opened with a failure type need a 32-bit integer first.
    return info.args == PopArgsKind::Integer && !PopArgInt(other, 0).has_value();
}

void PopManager::Show(const PopType popType, const PopArgs& other) {
    Log::Info("弹窗:" + Name(popType));
    const PopTypeInfo* info = FindPopTypeInfo(popType);
    const PopKind* kind = PopKinds::Find(popType);
    if (info == nullptr || kind == nullptr) {
        Log::Error("弹窗:此弹窗并未处理");
        return;
    }
    if (info->args == PopArgsKind::Special) {
        Log::Error("弹窗:参数过于特殊，要用别的方法调用，并且暂时无法处理顺序问题");
        return;
    }
    // A second reward offer refills the open one instead of being refused.
    if (popType != PopType::VideoPopUP && kind->boolPop && kind->boolPop()) return;
    if (ArgumentsMissing(*info, other)) {
        Log::Error("弹窗:" + Name(popType) + " (other==null||other.Length<" + std::to_string(info->argsNeeded) + ")");
        return;
    }
    // Not an error for the caller: the request is parked with its arguments and shown later by
    // Update.
    if (!BoolCanPop(popType, other)) return;
    PopUp* popup = kind->show(other);
    ShowData(popType, popup);
}

// Skips the argument and priority checks of Show, so the caller must pass the full list in the
// kind's order, and a request made here is never parked.
void PopManager::ShowSpecial(const PopType popType, const PopArgs& other) {
    const PopKind* kind = PopKinds::Find(popType);
    if (kind == nullptr) {
        Log::Error("弹窗:此弹窗并未处理");
        return;
    }
    if (kind->boolPop && kind->boolPop()) return;
    ShowData(popType, kind->show(other));
}

void PopManager::ShowLuckTimePopUP(const PushSlotType type) {
    // Cast because std::any_cast matches the exact type: PopArgInt would not read an element held
    // as PushSlotType.
    ShowSpecial(PopType::LuckTimePopUP, {static_cast<std::int32_t>(type)});
}

void PopManager::ShowLuckTimeResult(const bool success, const std::string& sceneText, const int result,
                                    const int number, PopAction _callback, const std::string& text) {
    ShowSpecial(PopType::LuckTimeResult, {success, sceneText, result, number, std::move(_callback), text});
}

void PopManager::ShowWithdrawalPIX(const std::string& json, const OpenPixType type,
                                   const std::shared_ptr<WithDrawalGoodsData>& goodsData) {
    ShowSpecial(PopType::WithdrawalPIX, {json, type, goodsData});
}

void PopManager::ShowWithdrawalTag(const WithDrawalGoodsData& goodsdata, const int countt) {
    // The record is copied into a shared pointer of its own, so the popup does not depend on the
    // caller's object staying alive.
    ShowSpecial(PopType::WithdrawalTag, {std::make_shared<WithDrawalGoodsData>(goodsdata), countt});
}

void PopManager::HidePopLoadingView() { PopLoadingView::Hide(); }

void PopManager::ShowData(const PopType popType, PopUp* popUp) {
    if (PopDic.contains(popType) && popType != PopType::VideoPopUP) {
        Log::Error("弹窗:已弹出，ShowData PopDic.ContainsKey " + Name(popType));
        return;
    }
    if (popUp == nullptr) {
        Log::Error("弹窗:ShowData " + Name(popType) + "popUp = null");
        return;
    }
    // For a refilled VideoPopUP the key exists already and the first entry stays; the current
    // popup is updated either way.
    PopDic.try_emplace(popType, Ref<PopUp>(popUp));
    currentPopType = popType;
    currentPopUp = Ref<PopUp>(popUp);
    waitPop.erase(popType);
}

void PopManager::CloseData(const PopType popType) {
    if (PopDic.erase(popType) == 0) {
        Log::Error("弹窗:CloseData !PopDic.ContainsKey " + Name(popType));
        return;
    }
    // Removing the blocker from waitClose is what allows Update to release the requests parked
    // behind it.
    std::erase(waitClose, popType);
}

void PopManager::UpdatePop(const bool pop, std::string name) {
    if (name.empty()) {
        Log::Error("弹窗:UpdatePop string.IsNullOrEmpty(name)");
        return;
    }
    if (const auto at = name.find(kPopUpTypePrefix); at != std::string::npos) {
        name.erase(at, std::char_traits<char>::length(kPopUpTypePrefix));
    }
    if (pop) {
        // A repeated opening report is ignored, so one closing report is enough to balance it.
        if (Contains(popName, name)) return;
        // A native card belongs to the popup under this one: it would cover
        // the new popup unless that one is made to share the screen with it.
        if (!popName.empty() && !Contains(nativePopName, name)) NativeCoveredAction().Invoke();
        popName.push_back(name);
        Log::Info("弹窗:popName Add：" + name + " count:" + std::to_string(popName.size()));
        startPopValue = true;
        Pop().SetValue(true);
        return;
    }
    CloseData(GetPopType(name));
    if (!Contains(popName, name)) Log::Error("弹窗:!popName.Contains(name):" + name);
    std::erase(popName, name);
    Log::Info("弹窗:popName Remove：" + name + " count:" + std::to_string(popName.size()));
    // The flag falls only with the last popup: with two open, closing one leaves Pop true.
    if (popName.empty()) {
        Log::Info("弹窗:所有界面都关闭了！");
        startPopValue = true;
        Pop().SetValue(false);
    }
}

// Returns the first open popup that stands ahead of popType in popOrder, or None when nothing
// blocks it. For WithdrawTipPopUpView with VideoPopUP open the answer is VideoPopUP; for
// VideoPopUP itself the loop ends at once with None.
PopType PopManager::PriorityPop(const PopType popType) const {
    if (PopDic.empty() || !Contains(popOrder, popType) || Contains(specialPop, popType)) return PopType::None;
    for (const PopType ahead : popOrder) {
        if (ahead == popType) break;
        if (PopDic.contains(ahead)) return ahead;
    }
    return PopType::None;
}

bool PopManager::BoolCanPop(const PopType popType, const PopArgs& other) {
    const PopType blocker = PriorityPop(popType);
    if (blocker == PopType::None) {
        Log::Info("弹窗:" + Name(popType) + " 弹窗可弹出，没有优先级更高的弹窗");
        return true;
    }
    if (!Contains(waitClose, blocker)) waitClose.push_back(blocker);
    // One request is parked per kind; while it waits, a later one of the same kind does not
    // replace its arguments.
    waitPop.try_emplace(popType, PopOther{other, blocker});
    Log::Error("弹窗:" + Name(popType) + " 弹窗不可弹出，" + Name(blocker) + " 优先级更高的弹窗暂未关闭");
    return false;
}

PopType PopManager::GetPopType(const std::string& strType) {
    if (const auto type = ParsePopType(strType)) return *type;
    Log::Error("弹窗:" + strType + " strType 无法转换为 对应 enum ");
    return PopType::None;
}

void PopManager::Update() {
    // Parked requests wait until every blocker noted in waitClose has closed.
    if (!waitClose.empty() || waitPop.empty()) return;
    ReleaseParked();
}

void PopManager::ReleaseParked() {
    bool found = false;
    // Walking popOrder instead of the map releases the parked kinds by priority.
    for (const PopType kind : std::vector<PopType>(popOrder)) {
        const auto entry = waitPop.find(kind);
        if (entry == waitPop.end()) continue;
        found = true;
        Log::Info("弹窗:等待开启的弹窗中优先级最高的是：" + Name(kind) + " 准备弹出");
        // Copied because a successful Show reaches ShowData, which erases this entry while the
        // arguments are still in use.
        const PopArgs other = entry->second.other; // Show may drop the entry
        Show(kind, other);
    }
    if (found) return;
    Log::Error("弹窗:waitPop字典里不包含 order按顺序弹出的内容 ");
    for (const auto& [kind, entry] : waitPop) Log::Error("弹窗:" + Name(kind) + " " + Name(entry.popType));
}

void PopManager::OnDestroy() {
    // Parked requests are dropped unopened, and the stored flags are not written here.
    PopDic.clear();
    popName.clear();
    waitPop.clear();
    waitClose.clear();
    currentPopUp.Reset();
}

} // namespace lumora
