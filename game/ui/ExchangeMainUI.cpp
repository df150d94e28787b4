/*
 * Keeps one panel in step with two shared sources, GameDataManager and ExchangeData. Awake finds
 * the elements by object name and subscribes to the switch. Start subscribes to the three numbers
 * behind the display, and each change leads to one full repaint in OnValueChanged. OnSwitchChanged
 * shows or hides the panel and starts or stops the blinking bubble, whose routine runs on
 * ExchangeData rather than on the panel. OnDestroy therefore has to stop that routine as well as
 * drop the subscriptions.
 */
#include "game/ui/ExchangeMainUI.h"

#include <string>

#include "engine/core/Object.h"
#include "game/base/PersistentSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ExchangeData.h"
#include "game/data/GameDataMgr.h"
#include "game/ui/widgets/Gauges.h"

namespace lumora {
namespace {

// A missing object or component gives an empty Ref instead of failing, which is why each use below
// tests Get() first. Object is the node itself and not a component on it, so it takes its own
// branch.
template <typename T>
Ref<T> PartOf(Object& root, const char* name) {
    Object* part = root.FindDescendant(name);
    if constexpr (std::is_same_v<T, Object>) return Ref<T>(part);
    else return Ref<T>(part != nullptr ? part->GetComponent<T>() : nullptr);
}

} // namespace

void ExchangeMainUI::Awake() {
    Object& root = GetObject();
    m_exchangeBtn = PartOf<Button>(root, "m_exchangeBtn");
    m_gaugeX = PartOf<GaugeX>(root, "m_gaugeX");
    m_gaugeXText = PartOf<Text>(root, "m_gaugeXText");
    m_tips = PartOf<Text>(root, "m_tips");
    m_exchangeAni = PartOf<Object>(root, "m_exchangeAni");
    m_BubbleObj = PartOf<Object>(root, "m_BubbleObj");
    // Subscribed here, not at start: the panel hides itself while the switch is off.
    DataBool& exchange = ExchangeData::Instance().exchangeSwitch;
    m_switchToken = exchange.OnValueChanged.Subscribe([this](const bool on) { OnSwitchChanged(on); });
    // Comes after the lookups and the subscription, so a panel that starts hidden can still be
    // brought back by a switch event.
    if (!exchange.Value()) root.SetActive(false);
}

void ExchangeMainUI::Start() {
    GameDataManager& data = GameDataManager::Instance();
    ExchangeData& exchange = ExchangeData::Instance();
    if (GaugeX* gauge = m_gaugeX.Get()) {
        gauge->Initialize(static_cast<float>(Ratio(data.maxFruitNumber.Value(), exchange.unlock_exchange_max_Durian.Value())));
    }
    // The handlers drop the value they are given and reread both sources, so it does not matter
    // which of the three numbers changes first.
    m_fruitToken = data.maxFruitNumber.OnValueChanged.Subscribe([this](int) { OnValueChanged(); });
    m_fragmentToken = exchange.collectFragmentTime.OnValueChanged.Subscribe([this](int) { OnValueChanged(); });
    m_targetToken = exchange.unlock_exchange_max_Durian.OnValueChanged.Subscribe([this](int) { OnValueChanged(); });
    OnValueChanged();
    OnSwitchChanged(exchange.exchangeSwitch.Value());
}

void ExchangeMainUI::OnValueChanged() {
    const int have = GameDataManager::Instance().maxFruitNumber.Value();
    const ExchangeData& exchange = ExchangeData::Instance();
    const int need = exchange.unlock_exchange_max_Durian.Value();
    if (GaugeX* gauge = m_gaugeX.Get()) gauge->GaugeAnimation(static_cast<float>(Ratio(have, need)), kGaugeSeconds);
    if (Text* text = m_gaugeXText.Get()) text->SetText(std::to_string(have) + " / " + std::to_string(need));
    // With a target of 10, a count of 9 keeps the gauge visible and the button locked, and 10
    // swaps both. A target of 0 counts as reached at once, even though Ratio gives 0 for it.
    const bool reached = have >= need;
    if (GaugeX* gauge = m_gaugeX.Get()) gauge->GetObject().SetActive(!reached);
    if (Button* button = m_exchangeBtn.Get()) button->SetInteractable(reached);
    if (Text* tips = m_tips.Get()) tips->SetText(reached ? "收集碎片领取奖励" : "需要10个榴莲获得奖励");
    if (exchange.collectFragmentTime.Value() > 0) {
        if (Object* clip = m_exchangeAni.Get()) clip->SetActive(true);
    }
}

void ExchangeMainUI::OnSwitchChanged(const bool on) {
    GetObject().SetActive(on);
    if (on) {
        // Start calls this with the current value even when a switch event has already done so;
        // the running blink has to end before its handle is replaced.
        m_bubble.Stop();
        m_bubble = ExchangeData::Instance().StartRoutine(Bubble(Ref<ExchangeMainUI>(this)));
    } else {
        m_bubble.Stop();
    }
}

// Takes a Ref because the host can outlive the panel while the routine waits. One round lasts 62
// seconds: 2 shown, then 60 hidden.
Routine ExchangeMainUI::Bubble(const Ref<ExchangeMainUI> self) {
    while (true) {
        ExchangeMainUI* panel = self.Get();
        if (panel == nullptr || panel->IsDestroyed()) co_return;
        if (Object* bubble = panel->m_BubbleObj.Get()) bubble->SetActive(true);
        co_await WaitSeconds{kBubbleShownSeconds};
        // Resolved again after the wait, since the pointer taken before it may no longer be valid.
        panel = self.Get();
        if (panel == nullptr || panel->IsDestroyed()) co_return;
        if (Object* bubble = panel->m_BubbleObj.Get()) bubble->SetActive(false);
        co_await WaitSeconds{kBubbleHiddenSeconds};
    }
}

void ExchangeMainUI::OnDestroy() {
    m_bubble.Stop();
    // Existing() may give null when the run ends. The events are members of these two objects, so
    // an owner that is gone leaves nothing to unsubscribe from.
    ExchangeData* exchange = ExchangeData::Existing();
    GameDataManager* data = PersistentSingleton<GameDataManager>::Existing();
    if (exchange != nullptr) {
        if (m_switchToken) exchange->exchangeSwitch.OnValueChanged.Unsubscribe(*m_switchToken);
        exchange->collectFragmentTime.OnValueChanged.Unsubscribe(m_fragmentToken);
        exchange->unlock_exchange_max_Durian.OnValueChanged.Unsubscribe(m_targetToken);
    }
    if (data != nullptr) data->maxFruitNumber.OnValueChanged.Unsubscribe(m_fruitToken);
}

} // namespace lumora
