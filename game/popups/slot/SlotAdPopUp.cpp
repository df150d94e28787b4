/*
 * Offers a rewarded video for slot progress. Show keeps the two callbacks in statics, Awake wires
 * the buttons, OnVideo asks for the video, and AdSuccess pays out when it is granted. A payout
 * also passes through OnClose, so there the close callback runs before the success callback. The
 * text in Awake and the payout read the added amount from the same online parameter.
 */
#include "game/popups/slot/SlotAdPopUp.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/ad/AdMgr.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/slot/SlotGuidePopUp.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {
namespace {

int AddProgress() { return VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::slotAdAddProgress); }

} // namespace

SlotAdPopUp* SlotAdPopUp::Show(PopAction _successAdCallback, PopAction _closeCallBack) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    FinderAndReyunEvent::Instance().FinderDesignEvent("APP_Ads_SlotsUI");
    s_successAdCallback = std::move(_successAdCallback);
    s_closeCallBack = std::move(_closeCallBack);
    return CreateView(kResourcePath);
}

void SlotAdPopUp::RegisterKind() {
    PopKinds::Register(PopType::SlotAdPopUp, PopKind{[] { return BoolPop(); }, [](const PopArgs& args) -> PopUp* {
                                                         return Show(PopArgAction(args, 0), PopArgAction(args, 1));
                                                     }});
}

void SlotAdPopUp::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    view::SetLabel(view::Find<Text>(root, kClassName, "m_Text"), Localization::Format("SlotAdd", AddProgress()));
    view::OnClick(view::Find<Object>(root, kClassName, "m_VideoButton"), [this] { OnVideo(); });
    view::OnClick(view::Find<Object>(root, kClassName, "m_CloseButton"), [this] { OnClose(); });
}

void SlotAdPopUp::OnVideo() {
    FinderAndReyunEvent::Instance().FinderDesignEvent("APP_Ads_Slots");
    const Ref<SlotAdPopUp> self(this);
    AdMgr::Instance().ShowRV(
        "",
        [self] {
            // The video can end after the popup is gone, and then nothing is paid here.
            if (SlotAdPopUp* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) popup->AdSuccess();
        },
        {}, {});
}

void SlotAdPopUp::AdSuccess() {
    Log::Info("给奖励，并且关闭");
    // Copied before OnClose, so that a popup opened by the close callback cannot replace it.
    const PopAction success = s_successAdCallback;
    OnClose();
    const int add = AddProgress();
    if (FruitManager* fruits = GameManager::Instance().M_FruitManager()) fruits->ComboOverEffect(Vec3{}, add);
    if (success) success();
    GameDataManager& data = GameDataManager::Instance();
    // With online earning off the bar stays as it is; the effect and the success callback have
    // already run.
    if (!data.OnlineEarningSwitch.Value()) return;
    const int progress = data.slotProgressCumulative.Value();
    const int max = data.slotProgressMax.Value();
    // Progress 80, an add of 30 and a maximum of 100 give 110, so the next invitation mentions the
    // video. A maximum of 0 or less does not count as filled. The flag is set before the new sum
    // is stored, so code that reacts to the sum finds it ready.
    if (max > 0 && progress + add >= max) {
        FinderAndReyunEvent::Instance().FinderDesignEvent("APP_Ads_SlotsOpen");
        SlotGuidePopUp::showSlotAd = true;
    }
    data.slotProgressCumulative.SetValue(progress + add);
}

void SlotAdPopUp::OnClose() {
    if (ClosedAlready()) return;
    PopUp::OnClose();
    if (s_closeCallBack) {
        const PopAction close = s_closeCallBack;
        close();
    }
}

void SlotAdPopUp::OnDestroy() {
    if (Instance() != this) return;
    ClearInstance();
}

} // namespace lumora
