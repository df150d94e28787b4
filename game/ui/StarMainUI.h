#pragma once
// The HUD's star panel: stars collected against stars needed and the star
// countdown, which runs on the exchange data's host and outlives the panel.
// Shown only while exchangeSwitch is on (never in play today).
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lumora {

class GaugeX;
class Text;

class StarMainUI : public Component {
public:
    // A countdown routine is running (one for all panels).
    inline static bool countDownTimeStart = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    void OnStarsChanged();
    void OnCountDownChanged(int seconds);
    // Minutes and seconds without leading zeros: 65 s read "1:5".
    [[nodiscard]] static std::string TimeText(int seconds);

private:
    Ref<Text> m_timeText;
    Ref<GaugeX> m_gaugeX;
    Ref<Text> m_gaugeXText;
    Event<int>::Token m_starToken = 0;
    Event<int>::Token m_needToken = 0;
    Event<int>::Token m_timeToken = 0;
    std::optional<Event<bool>::Token> m_switchToken;
};

} // namespace lumora
