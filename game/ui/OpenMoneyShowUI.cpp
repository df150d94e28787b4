/*
 * Keeps its object's active state equal to the stored online-earning switch, from waking until
 * destruction.
 */
#include "game/ui/OpenMoneyShowUI.h"

#include "engine/core/Object.h"
#include "game/base/PersistentSingleton.h"
#include "game/data/GameDataMgr.h"

namespace lumora {

void OpenMoneyShowUI::Awake() {
    DataBool& earning = GameDataManager::Instance().OnlineEarningSwitch;
    m_Token = earning.OnValueChanged.Subscribe([this](const bool on) { OnSwitchChanged(on); });
    // The subscription reports changes only, so the value already stored is applied by hand.
    OnSwitchChanged(earning.Value());
}

void OpenMoneyShowUI::OnSwitchChanged(const bool on) { GetObject().SetActive(on); }

// The token is reset after use, so a second call does nothing.
void OpenMoneyShowUI::OnDestroy() {
    if (!m_Token) return;
    if (GameDataManager* const data = PersistentSingleton<GameDataManager>::Existing()) {
        data->OnlineEarningSwitch.OnValueChanged.Unsubscribe(*m_Token);
    }
    m_Token.reset();
}

} // namespace lumora
