/*
 * Decides whether the red dot shows by comparing an online number with one stored in plain prefs,
 * and clears it on a click. The button asks the shared manager when enabled; the first ask reads
 * both numbers and later ones reuse the result until Reset. A click reports an event, stores the
 * online number and hides the dot.
 */
#include "game/ui/widgets/MoreGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Browser.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

MoreGameManager& MoreGameManager::Instance() {
    static MoreGameManager manager;
    return manager;
}

void MoreGameManager::InitRedpot() {
    m_Remote = VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::GET_MOREGAMES);
    const int local = Prefs::Plain().GetInt(kFlagKey, 0);
    Log::Info("localflg " + std::to_string(local));
    // Stored 2 and online 3 show the dot; once a click has stored 3, the next comparison is 3 < 3
    // and it stays off.
    showFlg = local < m_Remote;
    Log::Info(std::string(showFlg ? "Show Red  GMG_Flg  " : "Close Red  GMG_Flg  ") + std::to_string(m_Remote) +
              "localflg  " + std::to_string(local));
}

bool MoreGameManager::BoolRedPodShow() {
    if (!initFlg) {
        initFlg = true;
        InitRedpot();
    }
    return showFlg;
}

void MoreGameManager::OnClick(Object* const red) {
    Browser::Open("");
    RedClick();
    if (red != nullptr) red->SetActive(BoolRedPodShow());
}

void MoreGameManager::RedClick() {
    // m_Remote must be read before it is stored below, or a click that comes first would store the
    // initial 0.
    if (!initFlg) static_cast<void>(BoolRedPodShow());
    if (showFlg) {
        VelquinAnalyticsManager::DesignEvent("Behavior", "getmoreskin_click", "red");
        showFlg = false;
    } else {
        VelquinAnalyticsManager::DesignEvent("Behavior", "getmoreskin_click", "initiative");
    }
    Prefs::Plain().SetInt(kFlagKey, m_Remote);
}

void MoreGameManager::Reset() {
    showFlg = false;
    initFlg = false;
    m_Remote = 0;
}

void MoreGameButton::Start() {
    Button* button = GetObject().GetComponent<Button>();
    if (button == nullptr) button = &GetObject().AddComponent<Button>();
    button->OnClick().Subscribe([this] { OnClick(); });
}

void MoreGameButton::OnEnable() {
    GetObject().SetActive(false);
    if (Object* const dot = red.Get()) dot->SetActive(MoreGameManager::Instance().BoolRedPodShow());
}

void MoreGameButton::OnClick() { MoreGameManager::Instance().OnClick(red.Get()); }

} // namespace lumora
