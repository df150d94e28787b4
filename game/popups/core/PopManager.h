#pragma once
// The one entry point that opens popups: maps a kind and a loose argument
// list to its popup class, refuses kinds already on screen and calls with
// missing arguments, parks a lower-priority request behind an open
// higher-priority popup and reopens it once the blocker closed, keeps the
// names of the open popups and the stored flag "Pop", and owns
// "withdrawalMainPop". Created on first use; survives scene loads.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/PersistentSingleton.h"
#include "game/base/SlotTypes.h"
#include "game/popups/core/OpenPixType.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopOther.h"
#include "game/popups/core/PopType.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class DataBool;
class PopUp;

class PopManager : public Component, public PersistentSingleton<PopManager> {
public:
    static constexpr const char* kObjectName = "PopManager";

    // Fills the native-advert, priority and special lists; once, before any
    // popup opens.
    void DataAwake();
    // Clears a stale "Pop" (and "withdrawalMainPop") of an earlier run, unless
    // a popup has already been recorded in this one.
    void DataStart();

    // Opens a popup of the kind with its arguments; refusals and parking are
    // log lines only.
    void Show(PopType popType, const PopArgs& other = {});
    // The kinds with their own arguments, past the argument checks and the
    // priority rule: opened unless one is showing, then registered.
    void ShowLuckTimePopUP(PushSlotType type);
    void ShowLuckTimeResult(bool success, const std::string& sceneText, int result, int number, PopAction _callback,
                            const std::string& text);
    void ShowWithdrawalPIX(const std::string& json, OpenPixType type, const std::shared_ptr<WithDrawalGoodsData>& goodsData);
    void ShowWithdrawalTag(const WithDrawalGoodsData& goodsdata, int countt);
    // Hides the small loading overlay (an error line when none was made).
    void HidePopLoadingView();
    // Registers an opened popup / unregisters a closed one.
    void ShowData(PopType popType, PopUp* popUp);
    void CloseData(PopType popType);
    // A popup view appearing (pop true) or going away, by its full class name.
    void UpdatePop(bool pop, std::string name);
    // Raised when a popup view appears over another one and is not in
    // nativePopName: a native card on screen must make way for it.
    [[nodiscard]] static Event<>& NativeCoveredAction();

    // The open popup that blocks the kind, or None.
    [[nodiscard]] PopType PriorityPop(PopType popType) const;
    // False (and the request parked) when a higher-priority popup is open.
    bool BoolCanPop(PopType popType, const PopArgs& other);

    // The kind named so; None and an error line when no kind has that name.
    [[nodiscard]] static PopType GetPopType(const std::string& strType);

    [[nodiscard]] static DataBool& Pop();
    [[nodiscard]] static DataBool& withdrawalMainPop();

    // Read-only views for the HUD, the probes and tests.
    [[nodiscard]] const std::vector<std::string>& PopNames() const { return popName; }
    [[nodiscard]] const std::map<PopType, PopOther>& WaitPop() const { return waitPop; }
    [[nodiscard]] const std::vector<PopType>& WaitClose() const { return waitClose; }
    [[nodiscard]] bool IsRegistered(PopType popType) const { return PopDic.contains(popType); }
    [[nodiscard]] PopType CurrentPopType() const { return currentPopType; }
    [[nodiscard]] PopUp* CurrentPopUp() const { return currentPopUp.Get(); }
    [[nodiscard]] bool StartPopValue() const { return startPopValue; }

    // Releases parked requests once every blocker has closed.
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseParked();
    // Opens a kind of its own arguments through its registered class.
    void ShowSpecial(PopType popType, const PopArgs& other);
    [[nodiscard]] bool ArgumentsMissing(const PopTypeInfo& info, const PopArgs& other) const;

    std::map<PopType, Ref<PopUp>> PopDic;
    bool startPopValue = false;
    std::vector<std::string> popName;
    std::vector<std::string> nativePopName;
    PopType currentPopType = PopType::None;
    Ref<PopUp> currentPopUp;
    std::vector<PopType> popOrder;
    std::vector<PopType> specialPop;
    std::map<PopType, PopOther> waitPop;
    std::vector<PopType> waitClose;
};

} // namespace lumora
