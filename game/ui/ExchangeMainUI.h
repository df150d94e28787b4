#pragma once
// The HUD's exchange panel: progress towards the durians that open the
// exchange, then the fragments to claim. Shown only while exchangeSwitch is
// on (never in play today); its bubble blinks on the exchange data's host.
#include <optional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lumora {

class Button;
class GaugeX;
class Text;

class ExchangeMainUI : public Component {
public:
    static constexpr float kGaugeSeconds = 1.0f;
    static constexpr float kBubbleShownSeconds = 2.0f;
    static constexpr float kBubbleHiddenSeconds = 60.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    void OnValueChanged();
    void OnSwitchChanged(bool on);
    // maxFruitNumber / unlock_exchange_max_Durian in integer division (0 for a target of 0).
    [[nodiscard]] static int Ratio(int have, int need) { return need > 0 ? have / need : 0; }

private:
    Routine Bubble(Ref<ExchangeMainUI> self);

    Ref<Button> m_exchangeBtn;
    Ref<GaugeX> m_gaugeX;
    Ref<Text> m_gaugeXText;
    Ref<Text> m_tips;
    Ref<Object> m_exchangeAni;
    Ref<Object> m_BubbleObj;
    RoutineHandle m_bubble;
    Event<int>::Token m_fruitToken = 0;
    Event<int>::Token m_fragmentToken = 0;
    Event<int>::Token m_targetToken = 0;
    std::optional<Event<bool>::Token> m_switchToken;
};

} // namespace lumora
