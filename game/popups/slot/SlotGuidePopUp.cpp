/*
 * Shows the invitation to spin, unless online earning is off, and leads its button to the slot
 * popup. SlotAdPopUp::AdSuccess sets showSlotAd when a video's amount reaches the bar's maximum;
 * Awake turns that into a line of text and uses the flag up.
 */
#include "game/popups/slot/SlotGuidePopUp.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

SlotGuidePopUp* SlotGuidePopUp::Show() {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value()) {
        Log::Info("网赚关闭了，不弹出 SlotGuidePopUp ");
        return nullptr;
    }
    return ShowPlainPopUp<SlotGuidePopUp>();
}

void SlotGuidePopUp::RegisterKind() { RegisterPlainPopKind<SlotGuidePopUp>(PopType::SlotGuidePopUp); }

void SlotGuidePopUp::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    const Ref<Text> line = view::Find<Text>(root, kClassName, "m_SlotAdText");
    view::SetActive(line, showSlotAd);
    if (showSlotAd) {
        view::SetLabel(line, Localization::Format("SlotAdd", VelquinUtils::OnlineParametersIntByFirebase(
                                                                 StaticOnlineParams::slotAdAddProgress)));
    }
    // Cleared after both reads above, so a later invitation stays without the line unless another
    // video sets the flag again.
    showSlotAd = false;
    view::OnClick(view::Find<Object>(root, kClassName, "m_SlotButton"), [this] { OnSlot(); });
}

void SlotGuidePopUp::OnSlot() {
    if (ClosedAlready()) return;
    OnClose();
    if (s_callback) {
        // The local copy lets the callback assign s_callback anew while it runs.
        const PopAction callback = s_callback;
        callback();
    }
    PopManager::Instance().ShowLuckTimePopUP(PushSlotType::slots);
}

void SlotGuidePopUp::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
